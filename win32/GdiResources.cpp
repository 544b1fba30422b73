/*
 * GDI helpers for the Win32 host: colour conversion, twips-to-pixel scaling, and caches for fonts,
 * bitmaps and icons. Each cache creates a handle on first use and frees all of its handles in its
 * destructor. Cached handles stay owned by the cache, and callers use them without deleting them.
 */
#include "platform/win32/GdiResources.h"

#include <cmath>
#include <cwchar>

namespace zelvani::platform::win32 {

COLORREF ToColorRef(forms::Colour colour) {
    // A colour with the system flag names a system colour by its low byte; otherwise only the low
    // 24 bits are taken as the RGB value.
    if (colour & forms::kSystemColourFlag) return GetSysColor(static_cast<int>(colour & 0xFF));
    return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

// Rounds to the nearest pixel: at 15 twips per pixel, 1440 twips gives 96 pixels and 22 twips
// gives 1.
int PixelScale::X(forms::Twips twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelX)); }
int PixelScale::Y(forms::Twips twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelY)); }
forms::Twips PixelScale::TwipsX(int pixels) const {
    return static_cast<forms::Twips>(std::lround(pixels * twipsPerPixelX));
}
forms::Twips PixelScale::TwipsY(int pixels) const {
    return static_cast<forms::Twips>(std::lround(pixels * twipsPerPixelY));
}
// Right and bottom are scaled on their own rather than as left plus a scaled width, so rectangles
// that share an edge in twips share it in pixels.
RECT PixelScale::Rect(const forms::TwipsRect& rect) const {
    return {X(rect.left), Y(rect.top), X(rect.Right()), Y(rect.Bottom())};
}

FontCache::~FontCache() {
    for (auto& [font, handle] : fonts_) DeleteObject(handle);
}

// A linear search over the fonts made so far; each distinct font is created once and kept until
// the cache is destroyed.
HFONT FontCache::Get(const forms::Font& font) {
    for (auto& [known, handle] : fonts_) {
        if (known == font) return handle;
    }
    LOGFONTW description{};
    // A negative height asks for the character height, with points converted to pixels: 9 points
    // at 96 dots per inch gives -12.
    description.lfHeight = -static_cast<LONG>(std::lround(font.size * dotsPerInchY_ / 72.0));
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic;
    description.lfUnderline = font.underline;
    description.lfCharSet = font.charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // At most LF_FACESIZE minus one characters are copied, so the zeroed structure keeps the name
    // terminated.
    const size_t length = std::min<size_t>(font.name.size(), LF_FACESIZE - 1);
    std::wmemcpy(description.lfFaceName, reinterpret_cast<const wchar_t*>(font.name.data()), length);
    HFONT handle = CreateFontIndirectW(&description);
    fonts_.emplace_back(font, handle);
    return handle;
}

PictureCache::~PictureCache() {
    for (auto& [id, bitmap] : bitmaps_) DeleteObject(bitmap);
    for (auto& [id, icon] : icons_) DestroyIcon(icon);
}

bool PictureCache::Load(const forms::Picture& picture) {
    if (picture.Empty()) return true;
    // An empty picture counts as loaded; otherwise loaded means a handle could be obtained.
    return picture.kind == forms::Picture::Kind::Bitmap ? Bitmap(picture.id) != nullptr : Icon(picture.id) != nullptr;
}

HBITMAP PictureCache::Bitmap(uint16_t id) {
    // Id 0 names no resource and is never looked up.
    if (id == 0) return nullptr;
    auto found = bitmaps_.find(id);
    if (found != bitmaps_.end()) return found->second;
    auto bitmap = static_cast<HBITMAP>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Failed loads are not cached, so each later request tries again.
    if (bitmap) bitmaps_[id] = bitmap;
    return bitmap;
}

HICON PictureCache::Icon(uint16_t id) {
    if (id == 0) return nullptr;
    auto found = icons_.find(id);
    if (found != icons_.end()) return found->second;
    // At the size of the resource's first image, not the system's icon size.
    auto icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, 0));
    if (icon) icons_[id] = icon;
    return icon;
}

SIZE PictureCache::SizeOf(const forms::Picture& picture) {
    if (picture.kind == forms::Picture::Kind::Bitmap) {
        BITMAP info{};
        if (HBITMAP bitmap = Bitmap(picture.id); bitmap && GetObjectW(bitmap, sizeof info, &info)) {
            return {info.bmWidth, info.bmHeight};
        }
        return {0, 0};
    }
    ICONINFO info{};
    HICON icon = Icon(picture.id);
    // GetIconInfo hands back copies of the icon's bitmaps, which are deleted below.
    if (!icon || !GetIconInfo(icon, &info)) return {0, 0};
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    // A monochrome icon has no colour bitmap, and its mask stacks two halves, so its height is
    // half the mask's.
    const SIZE size{mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

}  // namespace zelvani::platform::win32
