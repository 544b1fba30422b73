#include "win32/gdi/PngPicture.h"

#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

HBITMAP CreateTopDownDib(SIZE size, picture::PixelFormat format, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(picture::BytesPerPixel(format) * 8);
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
    return *bits ? bitmap.Release() : nullptr;
}

HBITMAP CreateBitmapFromPng(std::span<const uint8_t> png) {
    picture::PngSize size;
    if (!picture::ReadPngSize(png, size)) return nullptr;
    void* bits = nullptr;
    OwnedBitmap bitmap(CreateTopDownDib({static_cast<LONG>(size.width), static_cast<LONG>(size.height)},
                                        picture::PixelFormat::Bgr24, &bits));
    if (!bitmap) return nullptr;
    const size_t stride = (size_t{size.width} * 3 + 3) & ~size_t{3};
    if (!picture::DecodePng(png, static_cast<uint8_t*>(bits), stride, picture::PixelFormat::Bgr24)) return nullptr;
    return bitmap.Release();
}

std::span<const uint8_t> FindPngResource(HMODULE module, uint16_t id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), kPngResourceType);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return {};
    return {bytes, SizeofResource(module, found)};
}

HBITMAP LoadPngResource(HMODULE module, uint16_t id) {
    const std::span<const uint8_t> png = FindPngResource(module, id);
    return png.empty() ? nullptr : CreateBitmapFromPng(png);
}

}  // namespace zelvani::win32
