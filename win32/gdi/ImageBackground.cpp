/*
 * Makes a 32-bit top-down bitmap for an image and writes a picture box's background straight into
 * its memory: the PNG is decoded into the top left, then each row's remainder is set to the
 * colour. The painting relies on rows lying exactly width times four bytes apart.
 */
#include "win32/gdi/ImageBackground.h"

#include <algorithm>

#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {

ImageBitmap CreateImageBitmap(SIZE size) {
    void* bits = nullptr;
    ImageBitmap image;
    image.bitmap.Reset(CreateTopDownDib(size, PixelFormat::Bgrx32, &bits));
    // When the DIB cannot be made, pixels stays null along with the bitmap.
    if (image.bitmap) image.pixels = static_cast<uint32_t*>(bits);
    return image;
}

bool PaintBackgroundPixels(uint32_t* pixels, SIZE size, COLORREF colour, std::span<const uint8_t> png) {
    if (!pixels || size.cx <= 0 || size.cy <= 0) return false;
    PngSize picture;
    // An empty PNG leaves the picture at 0 by 0, so every row is filled wholly with the colour.
    if (!png.empty() && !ReadPngSize(png, picture)) return false;
    // Checked before decoding, so the decoder never writes past a row's end or below the last row.
    if (picture.width > static_cast<uint32_t>(size.cx) || picture.height > static_cast<uint32_t>(size.cy)) return false;

    const size_t width = static_cast<size_t>(size.cx);
    // The stride is the image width in 32-bit pixels; 32-bit DIB rows need no padding, so this
    // matches the bitmap.
    if (picture.width > 0 &&
        !DecodePng(png, reinterpret_cast<uint8_t*>(pixels), width * sizeof(uint32_t), PixelFormat::Bgrx32)) {
        return false;
    }
    // In memory blue, green, red and a zero byte, as GDI fills a 32-bit bitmap.
    const uint32_t fill =
        uint32_t{GetBValue(colour)} | uint32_t{GetGValue(colour)} << 8 | uint32_t{GetRValue(colour)} << 16;
    for (size_t y = 0; y < static_cast<size_t>(size.cy); ++y) {
        uint32_t* row = pixels + y * width;
        // For a 100×40 picture in a 300×200 image, rows 0 to 39 are filled from column 100 and
        // rows 40 to 199 from column 0.
        const size_t from = y < picture.height ? picture.width : 0;
        std::fill(row + from, row + width, fill);
    }
    return true;
}

}  // namespace zelvani::win32
