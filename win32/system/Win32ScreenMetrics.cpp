#include "win32/system/Win32ScreenMetrics.h"

#include <windows.h>

#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

namespace {

double TwipsPerPixel(int capability) {
    const int dotsPerInch = GetDeviceCaps(WindowDc().Get(), capability);
    return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0;
}

}  // namespace

int32_t Win32ScreenMetrics::WidthPixels() const { return GetSystemMetrics(SM_CXSCREEN); }
int32_t Win32ScreenMetrics::HeightPixels() const { return GetSystemMetrics(SM_CYSCREEN); }
double Win32ScreenMetrics::TwipsPerPixelX() const { return TwipsPerPixel(LOGPIXELSX); }
double Win32ScreenMetrics::TwipsPerPixelY() const { return TwipsPerPixel(LOGPIXELSY); }

std::optional<platform::PixelRect> Win32ScreenMetrics::WorkArea() const {
    RECT area{0, 0, 0, 0};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return std::nullopt;
    return platform::PixelRect{area.left, area.top, area.right, area.bottom};
}

}  // namespace zelvani::win32
