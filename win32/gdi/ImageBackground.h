#pragma once
#include <windows.h>

#include <cstdint>
#include <span>

#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

// A bitmap for a persistent image: 32 bits a pixel, rows top-down, its memory at `pixels`.
struct ImageBitmap {
    OwnedBitmap bitmap;
    uint32_t* pixels = nullptr;
};
// Nothing (a null bitmap) when the system cannot make it.
ImageBitmap CreateImageBitmap(SIZE size);

// Paints a picture box's background straight into an image's pixels: the picture (a PNG) from
// the top left corner at its own size, and the colour everywhere else; the pixels GDI gives
// when it draws the decoded picture and fills the rest. An empty PNG is no picture. False when
// the picture is one the PNG decoder refuses or is larger than the image; the pixels are then
// undefined and the caller paints the background with GDI instead.
bool PaintBackgroundPixels(uint32_t* pixels, SIZE size, COLORREF colour, std::span<const uint8_t> png);

}  // namespace zelvani::win32
