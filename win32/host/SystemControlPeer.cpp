#include "win32/host/SystemControlPeer.h"

#include <commctrl.h>

namespace zelvani::win32 {

namespace {

// The common controls are loaded with the first of the system's controls a form shows, not at
// start-up: a program that shows none (the reader) never loads them.
void LoadCommonControls() {
    static const bool loaded = [] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)loaded;
}

}  // namespace

bool SystemControlPeer::CreateWindowOf(const wchar_t* windowClass, const std::u16string& text, DWORD exStyle,
                                       DWORD style, const CreateArgs& args) {
    LoadCommonControls();
    const RECT& r = args.bounds;
    hwnd_ = CreateWindowExW(exStyle, windowClass, Wide(text), style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, args.parent, nullptr, host_.Instance(), nullptr);
    return hwnd_ != nullptr;
}

void SystemControlPeer::Created() {
    Apply(forms::Change::Appearance);
    Apply(forms::Change::Value);
    // Later children stand above earlier ones.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HBRUSH SystemControlPeer::Colours(HDC dc) {
    SetTextColor(dc, ToColorRef(ForeColour()));
    SetBkColor(dc, ToColorRef(BackColour()));
    if (!backBrush_) backBrush_.Reset(CreateSolidBrush(ToColorRef(BackColour())));
    return backBrush_.Get();
}

void SystemControlPeer::ApplyAppearance() {
    backBrush_.Reset();
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(host_.Fonts().Get(TextFont())), TRUE);
}

}  // namespace zelvani::win32
