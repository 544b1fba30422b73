#pragma once
#include <cstdint>
#include <optional>

namespace zelvani::platform {

// The display the programs are laid out for: 96 dots per inch, 15 twips per pixel. They keep to
// it on every display; a scaled screen is the system's to scale (see the manifests).
inline constexpr int kDesignDotsPerInch = 96;
inline constexpr double kDesignTwipsPerPixel = 1440.0 / kDesignDotsPerInch;

// A rectangle of device pixels as the system reports it: left, top, right, bottom.
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The display the programs run on.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int32_t WidthPixels() const = 0;
    virtual int32_t HeightPixels() const = 0;
    // Twips per device pixel: the programs are laid out at 15 (96 dots per inch) on every display.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // The work area: the screen less the task bar and other bars docked at its edges. Nothing
    // when the system cannot tell.
    virtual std::optional<PixelRect> WorkArea() const = 0;
};

}  // namespace zelvani::platform
