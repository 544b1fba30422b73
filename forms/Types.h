#pragma once
#include <cstdint>
#include <string>

namespace zelvani::forms {

// Positions and sizes: twips (1/1440 inch), relative to the inner area of the parent. Thirty-two
// bits wide so that screens beyond 32767 twips (2184 pixels at 96 dpi) lay out like any other.
using Twips = int32_t;

struct TwipsRect {
    Twips left = 0, top = 0, width = 0, height = 0;

    Twips Right() const { return left + width; }
    Twips Bottom() const { return top + height; }
    bool Contains(Twips x, Twips y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct TwipsSize {
    Twips width = 0, height = 0;
    friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// Device pixels, for the few drawing calls that take them.
struct PixelPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Colours are &H00BBGGRR: red in the low byte. A value with the high bit set names a system
// colour by its index (the default "window text" colour of a line, for example).
using Colour = uint32_t;
inline constexpr Colour kSystemColourFlag = 0x80000000u;
constexpr Colour SystemColour(uint32_t index) { return kSystemColourFlag | index; }
inline constexpr Colour kWindowTextColour = SystemColour(8);
inline constexpr Colour kButtonFaceColour = SystemColour(15);
inline constexpr Colour kWindowBackgroundColour = SystemColour(5);

inline constexpr uint8_t kGb2312Charset = 134;

struct Font {
    std::u16string name = u"宋体";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    uint8_t charset = kGb2312Charset;

    friend bool operator==(const Font&, const Font&) = default;
};

// A picture from the program's resources: a bitmap or an icon, by resource id. Id 0 is the
// empty picture.
struct Picture {
    enum class Kind : uint8_t { Bitmap, Icon };
    uint16_t id = 0;
    Kind kind = Kind::Bitmap;

    bool Empty() const { return id == 0; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

constexpr Picture BitmapPicture(uint16_t id) { return {id, Picture::Kind::Bitmap}; }
constexpr Picture IconPicture(uint16_t id) { return {id, Picture::Kind::Icon}; }

}  // namespace zelvani::forms
