#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "forms/Types.h"
#include "platform/ScreenMetrics.h"
#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

using platform::kDesignDotsPerInch;
using platform::kDesignTwipsPerPixel;

// &H00BBGGRR is a COLORREF already; system colours are looked up.
COLORREF ToColorRef(forms::Colour colour);

// Twips to device pixels of the display.
struct PixelScale {
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    int X(forms::Twips twips) const;
    int Y(forms::Twips twips) const;
    forms::Twips TwipsX(int pixels) const;
    forms::Twips TwipsY(int pixels) const;
    // The pixel rectangle of a twips rectangle: both edges rounded, so neighbours meet.
    RECT Rect(const forms::TwipsRect& rect) const;
};

// The fonts the controls ask for, made once and kept for the program's life.
// The fonts of the controls, each made once at the pixel size its points have at 96 DPI,
// whatever DPI the display reports: the programs are laid out at 15 twips per pixel, and a font
// of the display's own DPI would outgrow its place on a scaled screen.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT Get(const forms::Font& font);
    // The height of a line in the font (an empty label's height), asked of the system once.
    int LineHeight(const forms::Font& font);
    // A device context of the screen's kind to measure text in, kept for the cache's life:
    // the screen's own would be asked of the window system for every measurement.
    HDC MeasuringDc() const { return measuring_.Get(); }

private:
    struct Made {
        forms::Font font;
        OwnedFont handle;
        int lineHeight = -1;  // not asked yet
    };
    Made& Find(const forms::Font& font);

    std::vector<Made> fonts_;
    MemoryDc measuring_{nullptr};
};

// The pictures of the program's resources. Each is made when it is first drawn or asked for,
// and then kept for the program's life: a picture nobody shows costs no memory, and one that is
// shown exists once. Bitmaps are stored as PNG and decoded here.
class PictureCache {
public:
    explicit PictureCache(HINSTANCE module) : module_(module) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Nothing for the empty picture or one the resources lack.
    HBITMAP Bitmap(uint16_t id);
    HICON Icon(uint16_t id);
    // Size in pixels, read from the stored picture without making it; 0 × 0 when missing.
    SIZE SizeOf(const forms::Picture& picture);
    // Whether the resources hold the picture in a form it can show; makes nothing.
    bool Has(const forms::Picture& picture);

private:
    HINSTANCE module_;
    std::map<uint16_t, OwnedBitmap> bitmaps_;
    std::map<uint16_t, OwnedIcon> icons_;
};

// Draws a bitmap at (x, y), at its own size or stretched to the given size.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, bool stretch);

}  // namespace zelvani::win32
