/*
 * Paints a form line as one pen stroke between its two scaled end points, and reports the pixels
 * that stroke may touch.
 */
#include "win32/host/LinePeer.h"

#include <algorithm>

namespace zelvani::win32 {

LinePeer::LinePeer(PeerHost& host, forms::Control& control)
    : WindowlessPeer(host, control), line_(static_cast<const forms::Line&>(control)) {}

void LinePeer::PaintOn(HDC dc) const {
    const PixelScale& scale = host_.Scale();
    const OwnedPen pen(CreatePen(PS_SOLID, std::max<int>(1, line_.BorderWidth()), ToColorRef(line_.BorderColor())));
    const Selection selected(dc, pen.Get());
    MoveToEx(dc, scale.X(line_.X1()), scale.Y(line_.Y1()), nullptr);
    LineTo(dc, scale.X(line_.X2()), scale.Y(line_.Y2()));
}

RECT LinePeer::PaintedArea() const {
    const PixelScale& scale = host_.Scale();
    const int x1 = scale.X(line_.X1()), y1 = scale.Y(line_.Y1()), x2 = scale.X(line_.X2()), y2 = scale.Y(line_.Y2());
    // Right and bottom are exclusive, hence the +1: a pen of width 2 from (10,5) to (3,20) gives
    // {3,5,11,21}, inflated to {1,3,13,23}.
    RECT area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    const int pen = std::max<int>(1, line_.BorderWidth());
    InflateRect(&area, pen, pen);
    return area;
}

}  // namespace zelvani::win32
