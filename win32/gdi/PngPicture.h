#pragma once
#include <windows.h>

#include <cstdint>
#include <span>

#include "picture/PngDecoder.h"

namespace zelvani::win32 {

// The resource type under which the programs store their pictures as PNG.
inline constexpr const wchar_t* kPngResourceType = L"PNG";

// A PNG decoded into the same pixels LoadImage gives for the same picture as a 24-bit BMP: a
// 24-bit DIB section, rows top-down, each row padded to four bytes. Nothing for a PNG the
// decoder refuses.
HBITMAP CreateBitmapFromPng(std::span<const uint8_t> png);

// The bytes of the picture ID of type "PNG" in MODULE's resources; empty when it is missing.
std::span<const uint8_t> FindPngResource(HMODULE module, uint16_t id);

// The picture ID of type "PNG" in MODULE's resources; nullptr when it is missing or undecodable.
HBITMAP LoadPngResource(HMODULE module, uint16_t id);

// A DIB section of SIZE in FORMAT, rows top-down (24-bit rows padded to four bytes), its memory
// at *BITS; nullptr when the system cannot make it.
HBITMAP CreateTopDownDib(SIZE size, picture::PixelFormat format, void** bits);

}  // namespace zelvani::win32
