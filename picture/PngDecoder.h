#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace zelvani::picture {

// The largest side accepted, so that a damaged header cannot ask for gigabytes.
inline constexpr uint32_t kPngMaxSide = 8192;

// Pictures are stored as PNG (lossless, a fraction of a BMP's size) and decoded into the pixels
// of a bitmap: rows top-down, each pixel blue, green, red, and in 32-bit pixels a zero byte after
// them (as GDI fills a 32-bit bitmap).
//
// Only the form the art pipeline writes is accepted: 8 bits per channel, RGB, not interlaced.
// Anything else, or a file that is damaged (bad CRC, bad compressed data) or cut short, is
// refused.
struct PngSize {
    uint32_t width = 0, height = 0;
};
enum class PixelFormat : uint8_t { Bgr24, Bgrx32 };
constexpr size_t BytesPerPixel(PixelFormat format) { return format == PixelFormat::Bgr24 ? 3 : 4; }

// The picture's size from its header; false when the PNG is not one this decodes.
bool ReadPngSize(std::span<const uint8_t> png, PngSize& size);
// Decodes PNG into PIXELS: HEIGHT rows of WIDTH pixels, each row STRIDE bytes after the one
// above it, first row on top. False when the PNG is not one this decodes or the stride is too
// short for a row; PIXELS may then hold part of the picture.
bool DecodePng(std::span<const uint8_t> png, uint8_t* pixels, size_t stride, PixelFormat format);

}  // namespace zelvani::picture
