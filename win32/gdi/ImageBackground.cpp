#include "win32/gdi/ImageBackground.h"

#include <algorithm>

#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {

namespace {

OwnedBitmap MakeDib(SIZE size, uint32_t*& pixels) {
    void* bits = nullptr;
    OwnedBitmap bitmap(CreateTopDownDib(size, picture::PixelFormat::Bgrx32, &bits));
    pixels = static_cast<uint32_t*>(bits);
    return bitmap;
}

}  // namespace

PixelImage::PixelImage(SIZE size)
    : dc_(nullptr), bitmap_(MakeDib(size, pixels_)), size_(size), selection_(dc_.Get(), bitmap_.Get()) {}

bool PaintBackgroundPixels(uint32_t* pixels, SIZE size, COLORREF colour, std::span<const uint8_t> png) {
    if (!pixels || size.cx <= 0 || size.cy <= 0) return false;
    picture::PngSize drawn;
    if (!png.empty() && !picture::ReadPngSize(png, drawn)) return false;
    if (drawn.width > static_cast<uint32_t>(size.cx) || drawn.height > static_cast<uint32_t>(size.cy)) return false;

    const size_t width = static_cast<size_t>(size.cx);
    if (drawn.width > 0 && !picture::DecodePng(png, reinterpret_cast<uint8_t*>(pixels), width * sizeof(uint32_t),
                                              picture::PixelFormat::Bgrx32)) {
        return false;
    }
    // In memory blue, green, red and a zero byte, as GDI fills a 32-bit bitmap.
    const uint32_t fill =
        uint32_t{GetBValue(colour)} | uint32_t{GetGValue(colour)} << 8 | uint32_t{GetRValue(colour)} << 16;
    for (size_t y = 0; y < static_cast<size_t>(size.cy); ++y) {
        uint32_t* row = pixels + y * width;
        const size_t from = y < drawn.height ? drawn.width : 0;
        std::fill(row + from, row + width, fill);
    }
    return true;
}

}  // namespace zelvani::win32
