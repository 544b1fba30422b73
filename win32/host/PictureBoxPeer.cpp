#include "win32/host/PictureBoxPeer.h"

#include <algorithm>

#include "win32/host/ContainerPainter.h"
#include "win32/gdi/GdiPolygon.h"
#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {

PictureBoxPeer::PictureBoxPeer(PeerHost& host, forms::Control& control)
    : Peer(host, control), box_(static_cast<forms::PictureBox&>(control)) {}

bool PictureBoxPeer::MakeWindow(const CreateArgs& args) {
    const DWORD border = box_.BorderStyle() == forms::BorderStyle::None ? 0 : WS_BORDER;
    const RECT& r = args.bounds;
    hwnd_ = CreateWindowExW(0, kWindowClass, nullptr, args.childStyle | WS_CLIPCHILDREN | border, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, args.parent, nullptr, host_.Instance(),
                            args.createParams);
    return hwnd_ != nullptr;
}

void PictureBoxPeer::WindowGone() {
    Peer::WindowGone();
    image_.reset();
}

void PictureBoxPeer::NotePictures() { host_.NotePicture(box_.Picture()); }

void PictureBoxPeer::Moved() {
    if (image_) Image(Keep::Drawing);
}

HDC PictureBoxPeer::Image(Keep keep) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    const SIZE screen = host_.ScreenSize();
    const SIZE current = image_ ? image_->Size() : SIZE{0, 0};
    // As large as the screen, so that the window can grow without losing what was drawn.
    const SIZE wanted{std::max<LONG>({client.right, screen.cx, current.cx}),
                      std::max<LONG>({client.bottom, screen.cy, current.cy})};
    // A new background colour or picture clears the image, as Cls does. A box gets no image
    // before it is first shown or drawn on: a hidden box costs no screen-sized bitmap.
    if (image_ && (box_.BackColor() != imageBack_ || box_.Picture() != imagePicture_)) keep = Keep::Nothing;
    if (image_ && wanted.cx == current.cx && wanted.cy == current.cy) {
        if (keep == Keep::Nothing) PaintImageBackground(*image_);
        return image_->Dc();
    }
    auto made = std::make_unique<PixelImage>(wanted);
    if (!*made) return image_ ? image_->Dc() : nullptr;
    PaintImageBackground(*made);
    if (image_ && keep == Keep::Drawing) BitBlt(made->Dc(), 0, 0, current.cx, current.cy, image_->Dc(), 0, 0, SRCCOPY);
    image_ = std::move(made);
    return image_->Dc();
}

void PictureBoxPeer::PaintImageBackground(PixelImage& image) {
    const SIZE size = image.Size();
    // The picture decoded straight into the image when it can be: no decoded copy of it is
    // kept, and none is copied across.
    const forms::Picture& picture = box_.Picture();
    std::span<const uint8_t> png;
    if (picture.kind == forms::Picture::Kind::Bitmap && picture.id != 0) png = FindPngResource(host_.Resources(), picture.id);
    GdiFlush();  // drawing the system may still hold back must not land on the new background
    if (!PaintBackgroundPixels(image.Pixels(), size, ToColorRef(box_.BackColor()), png)) {
        ContainerPainter(host_).Background(image.Dc(), box_, {0, 0, size.cx, size.cy});
    }
    imageBack_ = box_.BackColor();
    imagePicture_ = box_.Picture();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

HDC PictureBoxPeer::PersistentImage() { return image_ ? Image(Keep::Drawing) : nullptr; }

void PictureBoxPeer::Paint() {
    if (box_.AutoRedraw() || image_) Image(Keep::Drawing);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    RECT client;
    GetClientRect(hwnd_, &client);
    const ContainerPainter painter(host_);
    // Every pixel reaches the screen once, in its final colour: where windowless controls paint
    // the picture is composed off the screen and shown at once, and the rest of the background
    // goes straight to the screen around it. The composed area is the controls' whole area even
    // when less needs painting: cut where the client area does not cut it, a stretched picture
    // would come out different.
    RECT composed = painter.ControlsArea(box_);
    IntersectRect(&composed, &composed, &client);
    {
        const int saved = SaveDC(dc);
        ExcludeClipRect(dc, composed.left, composed.top, composed.right, composed.bottom);
        PaintBackground(dc, painter, client);
        RestoreDC(dc, saved);
    }
    if (!IsRectEmpty(&composed)) {
        const int width = composed.right - composed.left, height = composed.bottom - composed.top;
        const MemoryImage back(dc, {width, height});
        // Drawn in the window's coordinates: the buffer's corner stands at the composed area's,
        // and patterns line up with the window's as if the buffer covered all of it.
        SetViewportOrgEx(back.Dc(), -composed.left, -composed.top, nullptr);
        SetBrushOrgEx(back.Dc(), (8 - composed.left % 8) % 8, (8 - composed.top % 8) % 8, nullptr);
        PaintBackground(back.Dc(), painter, composed);
        painter.Controls(back.Dc(), box_);
        BitBlt(dc, composed.left, composed.top, width, height, back.Dc(), composed.left, composed.top, SRCCOPY);
    }
    EndPaint(hwnd_, &paint);
}

void PictureBoxPeer::PaintBackground(HDC dc, const ContainerPainter& painter, const RECT& area) const {
    if (image_) {
        BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, image_->Dc(), area.left,
               area.top, SRCCOPY);
    } else {
        RECT client;
        GetClientRect(hwnd_, &client);
        painter.Background(dc, box_, client);
    }
}

void PictureBoxPeer::Clear() {
    if (box_.AutoRedraw()) Image(Keep::Nothing);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureBoxPeer::PrintText(forms::Twips x, forms::Twips y, std::u16string_view text) {
    const auto print = [&](HDC dc) {
        const Selection font(dc, host_.Fonts().Get(box_.GetFont()));
        SetTextColor(dc, ToColorRef(box_.ForeColor()));
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, host_.Scale().X(x), host_.Scale().Y(y), reinterpret_cast<const wchar_t*>(text.data()),
                 static_cast<int>(text.size()));
    };
    if (box_.AutoRedraw()) {
        print(Image(Keep::Drawing));
        InvalidateRect(hwnd_, nullptr, FALSE);
    } else {
        print(WindowDc(hwnd_).Get());
    }
}

void PictureBoxPeer::DrawPolygon(std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) {
    if (box_.AutoRedraw()) {
        FillPolygon(Image(Keep::Drawing), points, pen, fill);
        InvalidateRect(hwnd_, nullptr, FALSE);
    } else {
        FillPolygon(WindowDc(hwnd_).Get(), points, pen, fill);
    }
}

void PictureBoxPeer::MouseButton(Button what, POINT at) {
    const forms::Twips x = host_.Scale().TwipsX(at.x), y = host_.Scale().TwipsY(at.y);
    forms::Control* hit = box_.WindowlessAt(x, y);
    forms::Control& target = hit ? *hit : box_;
    forms::ClickSequence& clicks = host_.Clicks();
    if (what == Button::Up) {
        if (GetCapture() == hwnd_) ReleaseCapture();
        clicks.ButtonUp(target);
        return;
    }
    SetCapture(hwnd_);
    if (FocusOnPress()) ::SetFocus(hwnd_);
    clicks.ButtonDown(target, what == Button::SecondDown ? forms::ClickSequence::Press::SecondOfDouble
                                                          : forms::ClickSequence::Press::Single);
}

void PictureBoxPeer::MouseMove(WPARAM keys, POINT at) {
    const forms::Twips x = host_.Scale().TwipsX(at.x), y = host_.Scale().TwipsY(at.y);
    int16_t buttons = 0;
    if (keys & MK_LBUTTON) buttons |= forms::kLeftButton;
    if (keys & MK_RBUTTON) buttons |= forms::kRightButton;
    if (keys & MK_MBUTTON) buttons |= forms::kMiddleButton;
    if (forms::Control* hit = box_.WindowlessAt(x, y)) {
        hit->FireMouseMove(buttons, ShiftState(), x - hit->Left(), y - hit->Top());
    } else {
        box_.FireMouseMove(buttons, ShiftState(), x, y);
    }
}

}  // namespace zelvani::win32
