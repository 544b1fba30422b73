#pragma once
#include <windows.h>

#include <cstdint>
#include <span>

#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

// An off-screen image whose memory the program writes as well as GDI: a 32-bit DIB section,
// rows top-down, selected into a memory device context of its own. Empty when the system
// cannot make it.
class PixelImage {
public:
    explicit PixelImage(SIZE size);
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;

    explicit operator bool() const { return pixels_ != nullptr; }
    HDC Dc() const { return dc_.Get(); }
    SIZE Size() const { return size_; }
    // Blue, green, red and a zero byte a pixel, as GDI fills a 32-bit bitmap.
    uint32_t* Pixels() const { return pixels_; }

private:
    // In this order: the pixels are known once the bitmap is made, and the bitmap is selected
    // out before either it or the device context is deleted.
    MemoryDc dc_;
    uint32_t* pixels_ = nullptr;
    OwnedBitmap bitmap_;
    SIZE size_;
    Selection selection_;
};

// Paints a picture box's background straight into an image's pixels: the picture (a PNG) from
// the top left corner at its own size, and the colour everywhere else; the pixels GDI gives
// when it draws the decoded picture and fills the rest. An empty PNG is no picture. False when
// the picture is one the PNG decoder refuses or is larger than the image; the pixels are then
// undefined and the caller paints the background with GDI instead.
bool PaintBackgroundPixels(uint32_t* pixels, SIZE size, COLORREF colour, std::span<const uint8_t> png);

}  // namespace zelvani::win32
