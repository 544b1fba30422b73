/*
 * Converts program colours and twips to GDI values and keeps the fonts and resource pictures that
 * drawing uses. PixelScale turns twips into display pixels and back by rounding. FontCache makes
 * each distinct font on first request and measures its line height lazily on a memory DC of its
 * own. PictureCache loads PNG bitmaps and icons from the module's resources on first use and keeps
 * them by id. DrawBitmap copies a bitmap onto a target DC through a temporary memory DC.
 */
#include "win32/gdi/GdiResources.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {

COLORREF ToColorRef(forms::Colour colour) {
    // With the system flag set, the low byte is a system colour index; otherwise the low three
    // bytes are already in COLORREF order.
    if (colour & forms::kSystemColourFlag) return GetSysColor(static_cast<int>(colour & 0xFF));
    return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

// Example: 1440 twips at 15 per pixel gives 96 pixels; lround rounds halves away from zero.
int PixelScale::X(forms::Twips twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelX)); }
int PixelScale::Y(forms::Twips twips) const { return static_cast<int>(std::lround(twips / twipsPerPixelY)); }
forms::Twips PixelScale::TwipsX(int pixels) const {
    return static_cast<forms::Twips>(std::lround(pixels * twipsPerPixelX));
}
forms::Twips PixelScale::TwipsY(int pixels) const {
    return static_cast<forms::Twips>(std::lround(pixels * twipsPerPixelY));
}
RECT PixelScale::Rect(const forms::TwipsRect& rect) const {
    // Right and bottom are rounded themselves, rather than a rounded width being added to the
    // rounded left.
    return {X(rect.left), Y(rect.top), X(rect.Right()), Y(rect.Bottom())};
}

HFONT FontCache::Get(const forms::Font& font) { return Find(font).handle.Get(); }

int FontCache::LineHeight(const forms::Font& font) {
    Made& made = Find(font);
    // A negative value means not measured yet; the font is selected into the measuring DC only for
    // the metrics call.
    if (made.lineHeight < 0) {
        const Selection selected(MeasuringDc(), made.handle.Get());
        TEXTMETRICW metrics{};
        GetTextMetricsW(MeasuringDc(), &metrics);
        made.lineHeight = metrics.tmHeight;
    }
    return made.lineHeight;
}

FontCache::Made& FontCache::Find(const forms::Font& font) {
    // Linear search by font equality. fonts_ is a vector, so a returned reference is valid only
    // until the next new font is appended.
    for (Made& made : fonts_) {
        if (made.font == font) return made;
    }
    LOGFONTW description{};
    // A negative height asks for the character height rather than the cell height; at 96 design
    // dots per inch, 12 points gives -16.
    description.lfHeight = -static_cast<LONG>(std::lround(font.size * kDesignDotsPerInch / 72.0));
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic;
    description.lfUnderline = font.underline;
    description.lfCharSet = font.charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The face name is cut to LF_FACESIZE - 1 characters, and the zeroed struct supplies the
    // terminator.
    const size_t length = std::min<size_t>(font.name.size(), LF_FACESIZE - 1);
    std::wmemcpy(description.lfFaceName, reinterpret_cast<const wchar_t*>(font.name.data()), length);
    fonts_.push_back({font, OwnedFont(CreateFontIndirectW(&description))});
    return fonts_.back();
}

bool PictureCache::Has(const forms::Picture& picture) {
    // The empty picture counts as present because nothing needs to be shown.
    if (picture.Empty()) return true;
    if (picture.kind == forms::Picture::Kind::Bitmap) {
        picture::PngSize size;
        // A bitmap counts as present once cached or when its PNG header yields a size; nothing is
        // decoded.
        return bitmaps_.contains(picture.id) || picture::ReadPngSize(FindPngResource(module_, picture.id), size);
    }
    return icons_.contains(picture.id) || FindResourceW(module_, MAKEINTRESOURCEW(picture.id), RT_GROUP_ICON);
}

HBITMAP PictureCache::Bitmap(uint16_t id) {
    if (id == 0) return nullptr;
    auto found = bitmaps_.find(id);
    if (found != bitmaps_.end()) return found->second.Get();
    HBITMAP bitmap = LoadPngResource(module_, id);
    // A failed load is not cached, so a missing id is tried again on each call.
    if (bitmap) bitmaps_.emplace(id, OwnedBitmap(bitmap));
    return bitmap;
}

HICON PictureCache::Icon(uint16_t id) {
    if (id == 0) return nullptr;
    auto found = icons_.find(id);
    if (found != icons_.end()) return found->second.Get();
    // At the size of the resource's first image, not the system's icon size.
    auto icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, 0));
    if (icon) icons_.emplace(id, OwnedIcon(icon));
    return icon;
}

SIZE PictureCache::SizeOf(const forms::Picture& picture) {
    if (picture.kind == forms::Picture::Kind::Bitmap) {
        picture::PngSize size;
        if (picture.id == 0 || !picture::ReadPngSize(FindPngResource(module_, picture.id), size)) return {0, 0};
        return {static_cast<LONG>(size.width), static_cast<LONG>(size.height)};
    }
    ICONINFO info{};
    HICON icon = Icon(picture.id);
    if (!icon || !GetIconInfo(icon, &info)) return {0, 0};
    // The icon's bitmaps are copies made for the caller.
    const OwnedBitmap colour(info.hbmColor), mask(info.hbmMask);
    BITMAP maskInfo{};
    GetObjectW(mask.Get(), sizeof maskInfo, &maskInfo);
    // An icon without a colour bitmap stacks its AND and XOR masks in the mask, so the height is
    // halved; a 32 × 64 mask gives 32 × 32.
    return {maskInfo.bmWidth, colour ? maskInfo.bmHeight : maskInfo.bmHeight / 2};
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, bool stretch) {
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    const MemoryDc source(dc);
    // Declared after the MemoryDc, the Selection is undone first, so the bitmap is selected out
    // before the DC is deleted.
    const Selection selected(source.Get(), bitmap);
    if (stretch) {
        SetStretchBltMode(dc, HALFTONE);
        // Halftoning wants the brush origin set again after the mode; the painter's stays.
        POINT origin{};
        GetBrushOrgEx(dc, &origin);
        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
        StretchBlt(dc, x, y, width, height, source.Get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    } else {
        // Without stretching, the copy is clipped to the smaller of the target and bitmap sizes,
        // so nothing past the bitmap's edge is copied.
        BitBlt(dc, x, y, std::min<int>(width, info.bmWidth), std::min<int>(height, info.bmHeight), source.Get(), 0, 0,
               SRCCOPY);
    }
}

}  // namespace zelvani::win32
