#pragma once
#include <windows.h>

#include "forms/Container.h"
#include "forms/PictureBox.h"
#include "platform/win32/GdiResources.h"

namespace zelvani::platform::win32 {

// Paints what a container shows of itself: its background (colour and picture) and its
// windowless controls in stacking order, bottom first.
class WindowlessPainter {
public:
    WindowlessPainter(const PixelScale& scale, FontCache& fonts, PictureCache& pictures)
        : scale_(scale), fonts_(fonts), pictures_(pictures) {}

    void Background(HDC dc, const forms::PictureBox& box, const RECT& area) const;
    void Controls(HDC dc, const forms::Container& container) const;

private:
    void Label(HDC dc, const forms::Control& control) const;
    void Image(HDC dc, const forms::Control& control) const;
    void Shape(HDC dc, const forms::Control& control) const;
    void Line(HDC dc, const forms::Control& control) const;

    const PixelScale& scale_;
    FontCache& fonts_;
    PictureCache& pictures_;
};

// Draws a bitmap at (x, y), at its own size or stretched to the given size.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, bool stretch);

}  // namespace zelvani::platform::win32
