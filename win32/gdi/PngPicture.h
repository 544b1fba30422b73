#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace zelvani::win32 {

// The resource type under which the programs store their pictures as PNG.
inline constexpr const wchar_t* kPngResourceType = L"PNG";

// The largest side accepted, so that a damaged header cannot ask for gigabytes.
inline constexpr uint32_t kPngMaxSide = 8192;

// Pictures are stored as PNG (lossless, a fraction of a BMP's size) and decoded when loaded
// into the same pixels LoadImage gives for the same picture as a 24-bit BMP: a 24-bit DIB
// section, rows top-down, each row padded to four bytes.
//
// Only the form the art pipeline writes is accepted: 8 bits per channel, RGB, not interlaced.
// Anything else, or a file that is damaged (bad CRC, bad compressed data) or cut short, gives
// nullptr and no bitmap.
HBITMAP CreateBitmapFromPng(std::span<const uint8_t> png);

// The bytes of the picture ID of type "PNG" in MODULE's resources; empty when it is missing.
std::span<const uint8_t> FindPngResource(HMODULE module, uint16_t id);

// The picture ID of type "PNG" in MODULE's resources; nullptr when it is missing or undecodable.
HBITMAP LoadPngResource(HMODULE module, uint16_t id);

// Decodes PNG into PIXELS: HEIGHT rows of WIDTH pixels, each row STRIDE bytes after the one
// above it, first row on top. A pixel is blue, green, red, and in 32-bit pixels a zero byte
// after them (as GDI fills a 32-bit bitmap). False when the PNG is not one this decodes; PIXELS
// may then hold part of the picture.
struct PngSize {
    uint32_t width = 0, height = 0;
};
enum class PixelFormat : uint8_t { Bgr24, Bgrx32 };
constexpr size_t BytesPerPixel(PixelFormat format) { return format == PixelFormat::Bgr24 ? 3 : 4; }
bool ReadPngSize(std::span<const uint8_t> png, PngSize& size);
bool DecodePng(std::span<const uint8_t> png, uint8_t* pixels, size_t stride, PixelFormat format);

// A DIB section of SIZE in FORMAT, rows top-down (24-bit rows padded to four bytes), its memory
// at *BITS; nullptr when the system cannot make it.
HBITMAP CreateTopDownDib(SIZE size, PixelFormat format, void** bits);

}  // namespace zelvani::win32
