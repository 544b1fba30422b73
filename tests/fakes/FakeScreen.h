#pragma once
#include <optional>

#include "platform/ScreenMetrics.h"

namespace zelvani::testing {

// A screen of a given pixel size at 15 twips per pixel, with a work area that tests set (or
// make unknown).
class FakeScreen final : public platform::ScreenMetrics {
public:
    FakeScreen(int32_t width, int32_t height) : width_(width), height_(height), workArea_({0, 0, width, height}) {}

    int32_t WidthPixels() const override { return width_; }
    int32_t HeightPixels() const override { return height_; }
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }
    std::optional<platform::PixelRect> WorkArea() const override { return workArea_; }

    void SetWorkArea(std::optional<platform::PixelRect> area) { workArea_ = area; }

private:
    int32_t width_, height_;
    std::optional<platform::PixelRect> workArea_;
};

}  // namespace zelvani::testing
