#include "win32/host/PictureBoxPeer.h"

#include <algorithm>

#include "win32/host/ContainerPainter.h"
#include "win32/gdi/GdiPolygon.h"
#include "win32/gdi/ImageBackground.h"
#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {

PictureBoxPeer::PictureBoxPeer(PeerHost& host, forms::Control& control)
    : Peer(host, control), box_(static_cast<forms::PictureBox&>(control)) {}

bool PictureBoxPeer::Create(const CreateArgs& args) {
    const DWORD border = box_.BorderStyle() == forms::BorderStyle::None ? 0 : WS_BORDER;
    const RECT& r = args.bounds;
    hwnd_ = CreateWindowExW(0, kWindowClass, nullptr, args.childStyle | WS_CLIPCHILDREN | border, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, args.parent, nullptr, host_.Instance(),
                            args.createParams);
    return hwnd_ != nullptr;
}

void PictureBoxPeer::Created() {
    // Later children stand above earlier ones.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void PictureBoxPeer::CheckPictures() { host_.CheckPicture(box_.Picture()); }

void PictureBoxPeer::ApplyAppearance() {
    CheckPictures();
    // A new background colour or picture clears the persistent image, as Cls does. A box that
    // has none yet gets it when it is first shown or drawn on (EnsureImage): a hidden box costs
    // no screen-sized bitmap, and the image starts with the background it would have been
    // cleared to.
    if (image_ && (box_.BackColor() != imageBack_ || box_.Picture() != imagePicture_)) PaintImageBackground();
}

void PictureBoxPeer::Moved() {
    if (image_) EnsureImage();
}

HDC PictureBoxPeer::EnsureImage() {
    RECT client;
    GetClientRect(hwnd_, &client);
    const SIZE screen = host_.ScreenSize();
    const SIZE current = image_ ? image_->Size() : SIZE{0, 0};
    // As large as the screen, so that the window can grow without losing what was drawn.
    const SIZE wanted{std::max<LONG>({client.right, screen.cx, current.cx}),
                      std::max<LONG>({client.bottom, screen.cy, current.cy})};
    if (image_ && wanted.cx == current.cx && wanted.cy == current.cy) return image_->Dc();

    ImageBitmap bitmap = CreateImageBitmap(wanted);
    pixels_ = bitmap.pixels;
    auto image = std::make_unique<MemoryImage>(WindowDc().Get(), std::move(bitmap.bitmap), wanted);
    const bool had = image_ != nullptr;
    if (had) BitBlt(image->Dc(), 0, 0, current.cx, current.cy, image_->Dc(), 0, 0, SRCCOPY);
    image_ = std::move(image);
    if (!had) PaintImageBackground();
    return image_->Dc();
}

void PictureBoxPeer::PaintImageBackground() {
    const SIZE size = image_->Size();
    // The picture decoded straight into the image when it can be: no decoded copy of it is
    // kept, and none is copied across.
    const forms::Picture& picture = box_.Picture();
    std::span<const uint8_t> png;
    if (picture.kind == forms::Picture::Kind::Bitmap && picture.id != 0) png = FindPngResource(host_.Resources(), picture.id);
    GdiFlush();  // drawing the system may still hold back must not land on the new background
    if (!PaintBackgroundPixels(pixels_, size, ToColorRef(box_.BackColor()), png)) {
        ContainerPainter(host_).Background(image_->Dc(), box_, {0, 0, size.cx, size.cy});
    }
    imageBack_ = box_.BackColor();
    imagePicture_ = box_.Picture();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

HDC PictureBoxPeer::PersistentImage() const { return image_ ? image_->Dc() : nullptr; }

void PictureBoxPeer::Paint() {
    if (box_.AutoRedraw() && !image_) EnsureImage();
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
    if (box_.AutoRedraw()) {
        EnsureImage();
        PaintImageBackground();
    }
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
        print(EnsureImage());
        InvalidateRect(hwnd_, nullptr, FALSE);
    } else {
        print(WindowDc(hwnd_).Get());
    }
}

void PictureBoxPeer::DrawPolygon(std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) {
    if (box_.AutoRedraw()) {
        FillPolygon(EnsureImage(), points, pen, fill);
        InvalidateRect(hwnd_, nullptr, FALSE);
    } else {
        FillPolygon(WindowDc(hwnd_).Get(), points, pen, fill);
    }
}

void PictureBoxPeer::MouseButton(bool down, POINT at) {
    const forms::Twips x = host_.Scale().TwipsX(at.x), y = host_.Scale().TwipsY(at.y);
    forms::Control* hit = box_.WindowlessAt(x, y);
    forms::Control* target = hit ? hit : &box_;
    forms::Control*& pressed = host_.PressedControl();
    if (down) {
        pressed = target;
        SetCapture(hwnd_);
        if (FocusOnPress()) ::SetFocus(hwnd_);
        return;
    }
    if (GetCapture() == hwnd_) ReleaseCapture();
    forms::Control* wasPressed = pressed;
    pressed = nullptr;
    // A click is a press and a release on the same control.
    if (wasPressed == target) target->FireClick();
}

void PictureBoxPeer::MouseMove(WPARAM keys, POINT at) {
    const forms::Twips x = host_.Scale().TwipsX(at.x), y = host_.Scale().TwipsY(at.y);
    int16_t buttons = 0;
    if (keys & MK_LBUTTON) buttons |= forms::kLeftButton;
    if (keys & MK_RBUTTON) buttons |= 2;
    if (keys & MK_MBUTTON) buttons |= 4;
    if (forms::Control* hit = box_.WindowlessAt(x, y)) {
        hit->FireMouseMove(buttons, ShiftState(), x - hit->Left(), y - hit->Top());
    } else {
        box_.FireMouseMove(buttons, ShiftState(), x, y);
    }
}

}  // namespace zelvani::win32
