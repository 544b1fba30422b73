#pragma once
#include <cstdint>
#include <vector>

#include "reader/layout/CatalogueTable.h"

namespace zelvani::art {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kCatalogueWidth = 1023;
inline constexpr int kCatalogueHeight = 738;
// A highlight picture is shown unstretched in its topic button: the button's size in pixels.
inline constexpr int kHighlightWidth = reader::kTopicButtonWidth / kTwipsPerPixel;
inline constexpr int kHighlightHeight = reader::kTopicButtonHeight / kTwipsPerPixel;

struct PixelRect {
    double x, y, w, h;

    double CentreX() const { return x + w / 2; }
    double Bottom() const { return y + h; }
};

// A control's rectangle in whole pixels, the way the window host places it.
PixelRect SnapToPixels(reader::TwipsRect twips);

// Where the button of topic n (1 .. 17) is painted: one pixel inside its control on every
// side, so that its highlight picture covers it whether the host rounds the control's place
// up or down.
PixelRect PaintedButton(int16_t n);

// The arrows of the chart, each from the buttons above to the buttons below: one to one, one
// branching to several, or several joining into one.
struct ChartLink {
    std::vector<int16_t> from;
    std::vector<int16_t> to;
};
const std::vector<ChartLink>& ChartLinks();

// The entry panel's painted outline: two pixels wide around Picture2, its left edge open
// between these rows, where the pointer to the selected topic joins the panel (the pointer's
// fixed corners and Line1, which closes the rest of the gap, lie there).
inline constexpr int kOutlineWidth = 2;
inline constexpr int kOutlineGapTop = 139;
inline constexpr int kOutlineGapBottom = 240;  // Line1 ends at 3600 twips

}  // namespace zelvani::art
