#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

namespace zelvani::testing {

// The design's pixels: 15 twips each, whatever the display's DPI.
inline constexpr int kDesignTwipsPerPixel = 15;
inline int DesignPixels(int twips) { return twips / kDesignTwipsPerPixel; }

// The display's DPI as the system reports it to the program.
inline int ReportedDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// A run on a scaled display (scripts/wine-dpi.sh) names the DPI it set: the test must see it,
// or it proves nothing about that display.
inline void ExpectTheDisplaysDpi() {
    if (const char* expected = std::getenv("ZELVANI_EXPECT_DPI")) {
        EXPECT_EQ(ReportedDpi(), std::atoi(expected)) << "the prefix does not report the DPI it was made for";
    }
}

}  // namespace zelvani::testing
