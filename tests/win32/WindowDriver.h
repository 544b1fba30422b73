#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "forms/Container.h"
#include "win32/gdi/GdiOwners.h"
#include "win32/gdi/ImageBackground.h"
#include "win32/host/Win32FormsHost.h"

namespace zelvani::testing {

// A copy of a rectangle of a device context as 32-bit pixels, to look at one by one.
class PixelCopy {
public:
    PixelCopy(HDC source, const RECT& area)
        : width_(area.right - area.left), height_(area.bottom - area.top), image_({width_, height_}) {
        BitBlt(image_.Dc(), 0, 0, width_, height_, source, area.left, area.top, SRCCOPY);
        GdiFlush();
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel at (x, y) of the copy, as a COLORREF.
    COLORREF At(int x, int y) const {
        const uint32_t pixel = image_.Pixels()[static_cast<size_t>(y) * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    int Count(COLORREF colour) const {
        int count = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) count += At(x, y) == colour;
        return count;
    }
    // As a 24-bit BMP file, bottom row first.
    void SaveBmp(const std::filesystem::path& file) const {
        const DWORD stride = ((width_ * 3 + 3) / 4) * 4;
        const DWORD imageSize = stride * height_;
        BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), width_, height_, 1, 24, BI_RGB, imageSize, 0, 0, 0, 0};
        BITMAPFILEHEADER header{0x4D42, static_cast<DWORD>(sizeof header + sizeof info + imageSize), 0, 0,
                                sizeof header + sizeof info};
        std::vector<uint8_t> rows(imageSize, 0);
        for (int y = 0; y < height_; ++y) {
            uint8_t* row = rows.data() + static_cast<size_t>(height_ - 1 - y) * stride;
            for (int x = 0; x < width_; ++x) {
                const COLORREF c = At(x, y);
                row[3 * x] = GetBValue(c);
                row[3 * x + 1] = GetGValue(c);
                row[3 * x + 2] = GetRValue(c);
            }
        }
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(&info), sizeof info);
        out.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
    }

private:
    int width_, height_;
    win32::PixelImage image_;
};

// Drives the windows of a Win32 host from a test: handles their messages until a condition
// holds, clicks controls and presses keys through window messages, and reads their pixels.
class WindowDriver {
public:
    explicit WindowDriver(win32::Win32FormsHost& host) : host_(host) {}

    // Handles window messages until the condition holds; false when it does not within the
    // bound of rounds (each waits at most 10 ms for the next message).
    bool PumpUntil(const std::function<bool()>& done, int rounds = 400) {
        for (int round = 0; round < rounds; ++round) {
            host_.ProcessPending();
            if (done()) return true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return false;
    }

    // The window that shows a control (its own, or its nearest windowed container's) and the
    // middle of the control in that window's client pixels.
    struct Spot {
        HWND window = nullptr;
        POINT point{};
    };
    Spot MiddleOf(const forms::Control& control) const {
        if (control.IsWindowed()) {
            return {host_.WindowOf(control), {host_.Scale().X(control.Width() / 2), host_.Scale().Y(control.Height() / 2)}};
        }
        forms::TwipsRect place = control.Bounds();
        const forms::Container* container = control.Parent();
        while (container && !container->IsWindowed()) {
            place.left += container->Left();
            place.top += container->Top();
            container = container->Parent();
        }
        if (!container) return {};
        return {host_.WindowOf(*container),
                {host_.Scale().X(place.left + place.width / 2), host_.Scale().Y(place.top + place.height / 2)}};
    }

    // Whether the window that shows the control is the one the system finds at its middle.
    bool OnTop(const forms::Control& control) const {
        Spot spot = MiddleOf(control);
        return spot.window && ClientToScreen(spot.window, &spot.point) && WindowFromPoint(spot.point) == spot.window;
    }

    // A left click at the middle of a control, posted to the window that shows it.
    void Click(const forms::Control& control) const {
        const Spot spot = MiddleOf(control);
        ASSERT_NE(spot.window, nullptr) << control.Name() << " has no window";
        ClickAt(spot.window, spot.point);
    }
    static void ClickAt(HWND window, POINT point) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(window, WM_LBUTTONUP, 0, at);
    }
    // A double-click at the middle of a control, as the system reports it to a window whose
    // class asks for double-clicks: a press, a release, the second press, its release.
    void DoubleClick(const forms::Control& control) const {
        const Spot spot = MiddleOf(control);
        ASSERT_NE(spot.window, nullptr) << control.Name() << " has no window";
        const LPARAM at = MAKELPARAM(spot.point.x, spot.point.y);
        PostMessageW(spot.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(spot.window, WM_LBUTTONUP, 0, at);
        PostMessageW(spot.window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageW(spot.window, WM_LBUTTONUP, 0, at);
    }
    // Whether the system reports a double-click's second press to the control's window as such.
    bool TakesDoubleClicks(const forms::Control& control) const {
        const Spot spot = MiddleOf(control);
        return spot.window && (GetClassLongPtrW(spot.window, GCL_STYLE) & CS_DBLCLKS) != 0;
    }

    // A key down, posted to a window.
    static void KeyDown(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 1); }
    // A key down and up, posted to the window that has the keyboard focus.
    static void KeyToFocus(WPARAM key) {
        HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    }
    // A key as the keyboard gives it: to whichever window has the focus.
    static void TypeKey(WORD key) {
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = key;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
    }

    // A window's inner area as the screen shows it.
    static PixelCopy ScreenCopy(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        const win32::WindowDc dc(window);
        return PixelCopy(dc.Get(), client);
    }

private:
    win32::Win32FormsHost& host_;
};

}  // namespace zelvani::testing
