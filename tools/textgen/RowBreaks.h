#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reader/layout/PageLayout.h"

namespace zelvani::tools {

// A place where the page's grid breaks a paragraph between two rows badly: the next row would
// begin with closing punctuation, or the row would end with opening punctuation (a split "——"
// or "……" is the first case), or an English word (Latin letters and apostrophes) that would fit on
// a row is split between two.
struct BadRowBreak {
    enum class Kind { ClosingStartsRow, OpeningEndsRow, WordSplit };
    Kind kind = Kind::ClosingStartsRow;
    int32_t line = 0;        // the text's line (from 1) that holds the paragraph
    std::u16string before;   // the end of the row above, up to a few characters
    std::u16string after;    // the start of the row below, up to a few characters
};

// Lays the text out page by page with the reading view's own layout, from its first page
// forwards, and returns every bad break in text order.
std::vector<BadRowBreak> FindBadRowBreaks(std::u16string_view text, reader::CharacterWidths& widths);

// A row may not begin with these.
bool IsClosingPunctuation(char16_t ch);
// A row may not end with these.
bool IsOpeningPunctuation(char16_t ch);

}  // namespace zelvani::tools
