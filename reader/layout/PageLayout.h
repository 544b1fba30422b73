#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/Types.h"
#include "platform/AnsiCodePage.h"
#include "reader/layout/ReadingState.h"

namespace zelvani::reader {

// The page grid: 21 rows of 34 full-width cells. A full-width character takes one column of 290
// twips, a half-width one half a column; a row ends once its last character reaches column 34.5.
inline constexpr int16_t kPageRows = 21;
inline constexpr float kRowEnd = 34.5f;
inline constexpr forms::Twips kColumnWidth = 290, kRowHeight = 440;

inline constexpr forms::Colour kInkBlack = 0x00000000;
inline constexpr forms::Colour kInkRed = 0x000000FF;

// Top left corner of the cell at a column (from 1.0 in half steps) and a row (from 1).
constexpr forms::Twips CellX(float column) { return static_cast<forms::Twips>(kColumnWidth * column) + 260; }
constexpr forms::Twips CellY(int16_t row, int16_t rowExtra) { return (kRowHeight + rowExtra) * row + 320; }

// The extra space between rows that lets 21 rows fill a window of this inner height (twips),
// to the nearest twip with halves to the even one; nothing when the window is no taller than
// the grid needs, and the spacing stays as it was.
std::optional<int16_t> RowExtraFor(forms::Twips innerHeight);

// Where a page's characters go: a drawing surface with an ink.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual forms::Colour Ink() const = 0;
    virtual void SetInk(forms::Colour ink) = 0;
    // Draws one character in the ink, background showing through, its top left corner at (x, y).
    virtual void DrawChar(char16_t ch, forms::Twips x, forms::Twips y) = 0;
};

// Full or half width of a character, from its code in the ANSI code page read as a signed
// 16-bit number: double-byte characters (negative) and the character of code 0 are full width;
// single-byte ones, and characters the code page lacks (they become "?"), half width. Each
// character is converted once and remembered, so that laying out a page costs no conversions.
class CharacterWidths {
public:
    explicit CharacterWidths(const platform::AnsiCodePage& codePage);
    bool IsFullWidth(char16_t ch);

private:
    enum : uint8_t { kUnknown, kHalf, kFull };
    const platform::AnsiCodePage& codePage_;
    std::vector<uint8_t> known_;
};

// Lays a text out on the grid, one page at a time, with the layout cursor and page table of the
// reading state.
class PageLayout {
public:
    PageLayout(ReadingState& state, CharacterWidths& widths, PageSurface& surface)
        : state_(state), widths_(widths), surface_(surface) {}

    // Draws the page of CurText that begins at position start (1-based) on a cleared surface and
    // records in PageStart where the page after PageNo begins. TextPos then stands there.
    void LayoutPage(int32_t start);
    // Draws one character at the cursor and moves the cursor on, to the next row when the
    // character fills its row.
    void PrintChar(char16_t ch);

private:
    ReadingState& state_;
    CharacterWidths& widths_;
    PageSurface& surface_;
};

}  // namespace zelvani::reader
