/*
 * Paints a container's background and its windowless labels, images, shapes and lines with GDI
 * onto a device context the caller supplies. Each drawing method converts twips bounds to pixels
 * through the shared PixelScale and takes fonts and pictures from the caches it was given. Pens
 * and brushes are made for one drawing and deleted at its end. Any pen, brush, font or raster mode
 * a method selects is selected back before it returns.
 */
#include "platform/win32/WindowlessPainter.h"

#include <algorithm>

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Shape.h"

namespace zelvani::platform::win32 {

namespace {

// Maps a line style to a GDI pen style; Solid and any style not listed become PS_SOLID.
int PenStyle(forms::LineStyle style) {
    switch (style) {
        case forms::LineStyle::Transparent: return PS_NULL;
        case forms::LineStyle::Dash: return PS_DASH;
        case forms::LineStyle::Dot: return PS_DOT;
        case forms::LineStyle::DashDot: return PS_DASHDOT;
        case forms::LineStyle::DashDotDot: return PS_DASHDOTDOT;
        // An inside-frame pen keeps a thick border within the figure's bounding rectangle.
        case forms::LineStyle::InsideSolid: return PS_INSIDEFRAME;
        default: return PS_SOLID;
    }
}

// Returns a new brush that the caller must delete, or nullptr for a transparent fill; in Blackness
// mode the fill is black whatever its colour.
HBRUSH FillBrush(const forms::Shape::Look& look) {
    const COLORREF colour = look.drawMode == forms::DrawMode::Blackness ? RGB(0, 0, 0) : ToColorRef(look.fillColor);
    switch (look.fillStyle) {
        case forms::FillStyle::Solid: return CreateSolidBrush(colour);
        case forms::FillStyle::Transparent: return nullptr;
        case forms::FillStyle::HorizontalLine: return CreateHatchBrush(HS_HORIZONTAL, colour);
        case forms::FillStyle::VerticalLine: return CreateHatchBrush(HS_VERTICAL, colour);
        case forms::FillStyle::UpwardDiagonal: return CreateHatchBrush(HS_BDIAGONAL, colour);
        case forms::FillStyle::DownwardDiagonal: return CreateHatchBrush(HS_FDIAGONAL, colour);
        case forms::FillStyle::Cross: return CreateHatchBrush(HS_CROSS, colour);
        case forms::FillStyle::DiagonalCross: return CreateHatchBrush(HS_DIAGCROSS, colour);
    }
    // Reached only for a fill style outside the cases above, which is then drawn as transparent.
    return nullptr;
}

// Circles and squares are the largest that fit the control, centred in it.
RECT SquareIn(RECT r) {
    // Example: a 200 × 120 rectangle at (0,0) gives side 120, left 40 and top 0, so the square
    // spans 40..160 by 0..120.
    const int side = std::min(r.right - r.left, r.bottom - r.top);
    const int left = r.left + (r.right - r.left - side) / 2;
    const int top = r.top + (r.bottom - r.top - side) / 2;
    return {left, top, left + side, top + side};
}

}  // namespace

// Copies the bitmap through a temporary memory DC that holds it.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, bool stretch) {
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    if (stretch) {
        // HALFTONE averages source pixels when scaling, and GDI wants the brush origin set again
        // after this mode is chosen.
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    } else {
        // Without stretching, the copy is clipped to the smaller of the target and bitmap sizes,
        // so nothing past the bitmap's edge is drawn.
        BitBlt(dc, x, y, std::min<int>(width, info.bmWidth), std::min<int>(height, info.bmHeight), source, 0, 0, SRCCOPY);
    }
    // The bitmap is selected out before the DC is deleted, so the cached bitmap stays usable.
    SelectObject(source, old);
    DeleteDC(source);
}

// Fills the whole area with the back colour first. The picture is then drawn at its own size from
// the DC's origin, so the area's left and top are ignored for it.
void WindowlessPainter::Background(HDC dc, const forms::PictureBox& box, const RECT& area) const {
    HBRUSH brush = CreateSolidBrush(ToColorRef(box.BackColor()));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    // The cache gives null for id 0 or a missing resource, so both checks must pass before
    // anything is drawn.
    if (HBITMAP picture = pictures_.Bitmap(box.Picture().id); picture && !box.Picture().Empty()) {
        DrawBitmap(dc, picture, 0, 0, area.right, area.bottom, false);
    }
}

void WindowlessPainter::Controls(HDC dc, const forms::Container& container) const {
    for (const auto& child : container.Children()) {
        // Windowed children paint themselves, so only visible windowless ones are drawn here, in
        // the order Children() gives; later ones cover earlier ones.
        if (child->IsWindowed() || !child->Visible()) continue;
        switch (child->Kind()) {
            case forms::ControlKind::Label: Label(dc, *child); break;
            case forms::ControlKind::Image: Image(dc, *child); break;
            case forms::ControlKind::Shape: Shape(dc, *child); break;
            case forms::ControlKind::Line: Line(dc, *child); break;
            default: break;
        }
    }
}

// The caller must pass a control whose kind is Label, because it is cast without a check.
void WindowlessPainter::Label(HDC dc, const forms::Control& control) const {
    const auto& label = static_cast<const forms::Label&>(control);
    RECT r = scale_.Rect(label.Bounds());
    if (label.BackStyle() == forms::BackStyle::Opaque) {
        HBRUSH brush = CreateSolidBrush(ToColorRef(label.BackColor()));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    // An opaque back is filled even when the caption is empty.
    if (label.Caption().empty()) return;
    HGDIOBJ oldFont = SelectObject(dc, fonts_.Get(label.GetFont()));
    SetTextColor(dc, ToColorRef(label.ForeColor()));
    // The glyphs are drawn without a box, so the filled back or the container shows around them.
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX draws '&' as itself rather than as an underline marker, and DT_NOCLIP lets text
    // run past the bounds.
    UINT format = DT_NOPREFIX | DT_NOCLIP;
    // A fixed-size label always wraps; an autosized one wraps only when WordWrap is set.
    if (!label.AutoSize() || label.WordWrap()) format |= DT_WORDBREAK;
    if (label.Alignment() == forms::Alignment::Centre) format |= DT_CENTER;
    if (label.Alignment() == forms::Alignment::Right) format |= DT_RIGHT;
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(label.Caption().c_str()), static_cast<int>(label.Caption().size()),
              &r, format);
    SelectObject(dc, oldFont);
}

// A bitmap is drawn clipped or stretched to the bounds. An icon is drawn at its resource size
// unless Stretch asks for the control's size.
void WindowlessPainter::Image(HDC dc, const forms::Control& control) const {
    const auto& image = static_cast<const forms::Image&>(control);
    const forms::Picture& picture = image.Picture();
    if (picture.Empty()) return;
    const RECT r = scale_.Rect(image.Bounds());
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (picture.kind == forms::Picture::Kind::Bitmap) {
        DrawBitmap(dc, pictures_.Bitmap(picture.id), r.left, r.top, width, height, image.Stretch());
        return;
    }
    if (HICON icon = pictures_.Icon(picture.id)) {
        const SIZE own = pictures_.SizeOf(picture);
        DrawIconEx(dc, r.left, r.top, icon, image.Stretch() ? width : own.cx, image.Stretch() ? height : own.cy, 0,
                   nullptr, DI_NORMAL);
    }
}

void WindowlessPainter::Shape(HDC dc, const forms::Control& control) const {
    const auto& shape = static_cast<const forms::Shape&>(control);
    const forms::Shape::Look& look = shape.GetLook();
    RECT r = scale_.Rect(shape.Bounds());
    // Square, Circle and RoundedSquare are fitted into the largest centred square; the other kinds
    // use the full bounds.
    const bool square = look.kind == forms::ShapeKind::Square || look.kind == forms::ShapeKind::Circle ||
                        look.kind == forms::ShapeKind::RoundedSquare;
    if (square) r = SquareIn(r);

    // R2_BLACK turns every pen and brush stroke black, whatever its colour.
    const int oldRop = SetROP2(dc, look.drawMode == forms::DrawMode::Blackness ? R2_BLACK : R2_COPYPEN);
    const int oldBackMode = SetBkMode(dc, TRANSPARENT);  // between hatch lines the back shows
    const COLORREF penColour =
        look.drawMode == forms::DrawMode::Blackness ? RGB(0, 0, 0) : ToColorRef(look.borderColor);
    // A border width of zero or less becomes one pixel.
    HPEN pen = CreatePen(PenStyle(look.borderStyle), std::max<int>(1, look.borderWidth), penColour);
    HBRUSH fill = FillBrush(look);
    HGDIOBJ oldPen = SelectObject(dc, pen);

    // Draws the figure once with the shared pen and the given brush, then selects the previous
    // brush back.
    auto outline = [&](HGDIOBJ brush) {
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        switch (look.kind) {
            case forms::ShapeKind::Oval:
            case forms::ShapeKind::Circle: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
            case forms::ShapeKind::RoundedRectangle:
            case forms::ShapeKind::RoundedSquare: {
                // The corner ellipse is a quarter of the shorter side; for example, 80 × 40 gives
                // 10.
                const int corner = std::min(r.right - r.left, r.bottom - r.top) / 4;
                RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
                break;
            }
            default: Rectangle(dc, r.left, r.top, r.right, r.bottom); break;
        }
        SelectObject(dc, oldBrush);
    };
    // The opaque back is drawn first as a solid figure, and the fill, hatched or not, goes over
    // it, so the gaps between hatch lines show the back colour.
    if (look.backStyle == forms::BackStyle::Opaque) {
        HBRUSH back = CreateSolidBrush(ToColorRef(look.backColor));
        outline(back);
        DeleteObject(back);
    }
    // With no fill brush, the stock NULL brush draws the outline only.
    outline(fill ? static_cast<HGDIOBJ>(fill) : GetStockObject(NULL_BRUSH));

    // The pen is selected out before it is deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (fill) DeleteObject(fill);
    SetBkMode(dc, oldBackMode);
    SetROP2(dc, oldRop);
}

// Each end point is converted through X and Y, and the line is always drawn with a solid pen,
// whatever its style.
void WindowlessPainter::Line(HDC dc, const forms::Control& control) const {
    const auto& line = static_cast<const forms::Line&>(control);
    HPEN pen = CreatePen(PS_SOLID, std::max<int>(1, line.BorderWidth()), ToColorRef(line.BorderColor()));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, scale_.X(line.X1()), scale_.Y(line.Y1()), nullptr);
    LineTo(dc, scale_.X(line.X2()), scale_.Y(line.Y2()));
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace zelvani::platform::win32
