#include "win32/system/Win32ScreenMetrics.h"

#include <windows.h>

namespace zelvani::win32 {

int32_t Win32ScreenMetrics::WidthPixels() const { return GetSystemMetrics(SM_CXSCREEN); }
int32_t Win32ScreenMetrics::HeightPixels() const { return GetSystemMetrics(SM_CYSCREEN); }
// The design's, not the display's: a program that is not DPI-aware gets pixels of 96 DPI from
// Windows 8 on, and Windows 7 at 125 % and Wine at any DPI report theirs but scale nothing.
double Win32ScreenMetrics::TwipsPerPixelX() const { return platform::kDesignTwipsPerPixel; }
double Win32ScreenMetrics::TwipsPerPixelY() const { return platform::kDesignTwipsPerPixel; }

std::optional<platform::PixelRect> Win32ScreenMetrics::WorkArea() const {
    RECT area{0, 0, 0, 0};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return std::nullopt;
    return platform::PixelRect{area.left, area.top, area.right, area.bottom};
}

}  // namespace zelvani::win32
