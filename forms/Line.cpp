/*
 * Keeps a line as its two ends; every change of them is reported as geometry.
 */
#include "forms/Line.h"

#include <algorithm>
#include <cstdlib>

namespace zelvani::forms {

void Line::SetEnds(Twips x1, Twips y1, Twips x2, Twips y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Changed(Change::Geometry);
}

void Line::SetBorderColor(Colour colour) {
    borderColor_ = colour;
    Changed(Change::Appearance);
}

void Line::SetBorderWidth(int16_t width) {
    borderWidth_ = width;
    Changed(Change::Appearance);
}

TwipsRect Line::Bounds() const {
    return {std::min(x1_, x2_), std::min(y1_, y2_), std::abs(x2_ - x1_), std::abs(y2_ - y1_)};
}

// Width and height are ignored: ends (300, 200)–(100, 500) have bounds at (100, 200), so Move(0,
// 0, …) shifts by (−100, −200) to (200, 0)–(0, 300).
void Line::Move(Twips left, Twips top, Twips, Twips) {
    const TwipsRect bounds = Bounds();
    const Twips dx = left - bounds.left, dy = top - bounds.top;
    SetEnds(x1_ + dx, y1_ + dy, x2_ + dx, y2_ + dy);
}

}  // namespace zelvani::forms
