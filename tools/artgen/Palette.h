#pragma once
#include <cstdint>
#include <string>

namespace zelvani::art {

struct Rgb {
    uint8_t r, g, b;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// "#rrggbb", as SVG wants it.
std::string HexColour(Rgb c);

// The colours the chart is painted in. The ground is the catalogue's own background colour
// (&H00FF9965), so that the picture and the picture box meet without a seam.
inline constexpr Rgb kGround{0x65, 0x99, 0xFF};
inline constexpr Rgb kGroundShade{0x4E, 0x83, 0xEA};  // soft shadow under the buttons
inline constexpr Rgb kTopicRed{0xD9, 0x43, 0x4B};
inline constexpr Rgb kTopicGrey{0x8F, 0x95, 0x9C};
inline constexpr Rgb kProductBox{0x23, 0x47, 0x9E};
inline constexpr Rgb kProductSubtitle{0xFF, 0xD1, 0x66};
inline constexpr Rgb kSideButton{0xFF, 0xD1, 0x66};  // the painted help and return buttons
inline constexpr Rgb kNavyInk{0x1F, 0x3B, 0x73};
inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
// The entry panel's outline meets Line1, which is drawn in the default window text colour.
inline constexpr Rgb kPanelOutline{0x00, 0x00, 0x00};

}  // namespace zelvani::art
