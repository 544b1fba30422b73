#pragma once
#include "platform/ScreenMetrics.h"

namespace zelvani::win32 {

// The primary display: its size, the design's 15 twips per pixel whatever its DPI, and the work
// area from SystemParametersInfoA.
class Win32ScreenMetrics final : public platform::ScreenMetrics {
public:
    int32_t WidthPixels() const override;
    int32_t HeightPixels() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    std::optional<platform::PixelRect> WorkArea() const override;
};

}  // namespace zelvani::win32
