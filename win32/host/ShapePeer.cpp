/*
 * Paints a shape control on its container's device context: the outline is drawn with the border's
 * pen over the back brush when the back is opaque, then again over the fill brush or a hollow one.
 * Blackness mode turns pen, fill and drawing black, and square kinds are fitted into the largest
 * centred square. PaintedArea widens the bounds by the pen width.
 */
#include "win32/host/ShapePeer.h"

#include <algorithm>

namespace zelvani::win32 {

namespace {

// Any style not listed draws solid.
int PenStyle(forms::LineStyle style) {
    switch (style) {
        case forms::LineStyle::Transparent: return PS_NULL;
        case forms::LineStyle::Dash: return PS_DASH;
        case forms::LineStyle::Dot: return PS_DOT;
        case forms::LineStyle::DashDot: return PS_DASHDOT;
        case forms::LineStyle::DashDotDot: return PS_DASHDOTDOT;
        case forms::LineStyle::InsideSolid: return PS_INSIDEFRAME;
        default: return PS_SOLID;
    }
}

OwnedBrush FillBrush(const forms::Shape::Look& look) {
    // In Blackness mode the fill colour is ignored and black is used.
    const COLORREF colour = look.drawMode == forms::DrawMode::Blackness ? RGB(0, 0, 0) : ToColorRef(look.fillColor);
    switch (look.fillStyle) {
        case forms::FillStyle::Solid: return OwnedBrush(CreateSolidBrush(colour));
        // An empty brush: PaintOn then draws with the stock hollow brush.
        case forms::FillStyle::Transparent: return OwnedBrush();
        case forms::FillStyle::HorizontalLine: return OwnedBrush(CreateHatchBrush(HS_HORIZONTAL, colour));
        case forms::FillStyle::VerticalLine: return OwnedBrush(CreateHatchBrush(HS_VERTICAL, colour));
        case forms::FillStyle::UpwardDiagonal: return OwnedBrush(CreateHatchBrush(HS_BDIAGONAL, colour));
        case forms::FillStyle::DownwardDiagonal: return OwnedBrush(CreateHatchBrush(HS_FDIAGONAL, colour));
        case forms::FillStyle::Cross: return OwnedBrush(CreateHatchBrush(HS_CROSS, colour));
        case forms::FillStyle::DiagonalCross: return OwnedBrush(CreateHatchBrush(HS_DIAGCROSS, colour));
    }
    // Reached only for a fill style outside the cases above, which is drawn as transparent.
    return OwnedBrush();
}

// Circles and squares are the largest that fit the control, centred in it.
RECT SquareIn(RECT r) {
    const int side = std::min(r.right - r.left, r.bottom - r.top);
    // A 100x60 rectangle at (0,0) gives side 60, left (100-60)/2 = 20 and top 0, so {20,0,80,60}.
    const int left = r.left + (r.right - r.left - side) / 2;
    const int top = r.top + (r.bottom - r.top - side) / 2;
    return {left, top, left + side, top + side};
}

}  // namespace

ShapePeer::ShapePeer(PeerHost& host, forms::Control& control)
    : WindowlessPeer(host, control), shape_(static_cast<const forms::Shape&>(control)) {}

void ShapePeer::PaintOn(HDC dc) const {
    const forms::Shape::Look& look = shape_.GetLook();
    RECT r = host_.Scale().Rect(shape_.Bounds());
    const bool square = look.kind == forms::ShapeKind::Square || look.kind == forms::ShapeKind::Circle ||
                        look.kind == forms::ShapeKind::RoundedSquare;
    if (square) r = SquareIn(r);

    // The old raster and background modes are put back at the end, as the same device context goes
    // on to other drawing.
    const int oldRop = SetROP2(dc, look.drawMode == forms::DrawMode::Blackness ? R2_BLACK : R2_COPYPEN);
    const int oldBackMode = SetBkMode(dc, TRANSPARENT);  // between hatch lines the back shows
    {
        const COLORREF penColour =
            look.drawMode == forms::DrawMode::Blackness ? RGB(0, 0, 0) : ToColorRef(look.borderColor);
        const OwnedPen pen(CreatePen(PenStyle(look.borderStyle), std::max<int>(1, look.borderWidth), penColour));
        const OwnedBrush fill = FillBrush(look);
        const Selection penSelected(dc, pen.Get());

        auto outline = [&](HGDIOBJ brush) {
            const Selection brushSelected(dc, brush);
            switch (look.kind) {
                case forms::ShapeKind::Oval:
                case forms::ShapeKind::Circle: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
                case forms::ShapeKind::RoundedRectangle:
                case forms::ShapeKind::RoundedSquare: {
                    // Corners round by a quarter of the shorter side: an 80x40 shape gets 10-pixel
                    // corner ellipses.
                    const int corner = std::min(r.right - r.left, r.bottom - r.top) / 4;
                    RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
                    break;
                }
                default: Rectangle(dc, r.left, r.top, r.right, r.bottom); break;
            }
        };
        if (look.backStyle == forms::BackStyle::Opaque) {
            const OwnedBrush back(CreateSolidBrush(ToColorRef(look.backColor)));
            // The back is drawn as a full shape first, so a hatched or transparent fill drawn
            // after it shows the back between its lines.
            outline(back.Get());
        }
        outline(fill ? static_cast<HGDIOBJ>(fill.Get()) : GetStockObject(NULL_BRUSH));
    }
    SetBkMode(dc, oldBackMode);
    SetROP2(dc, oldRop);
}

RECT ShapePeer::PaintedArea() const {
    // The pen stands on the outline, half of it outside.
    RECT area = host_.Scale().Rect(shape_.Bounds());
    // Inflating by the whole pen width rather than half leaves spare, which the area allows: more,
    // never less.
    const int pen = std::max<int>(1, shape_.GetLook().borderWidth);
    InflateRect(&area, pen, pen);
    return area;
}

}  // namespace zelvani::win32
