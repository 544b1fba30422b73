#include "win32/host/Peer.h"

#include <algorithm>

#include "forms/Container.h"

namespace zelvani::win32 {

int16_t ShiftState() {
    int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= forms::kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= forms::kCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= forms::kAltMask;
    return shift;
}

void Peer::Apply(forms::Change what) {
    switch (what) {
        case forms::Change::Geometry: Place(); break;
        case forms::Change::Visibility: ShowOrHide(); break;
        case forms::Change::ZOrder: Restack(); break;
        case forms::Change::Enabled: EnableWindow(hwnd_, control_.Enabled()); break;
        case forms::Change::Caption: ApplyCaption(); break;
        case forms::Change::Value: ApplyValue(); break;
        case forms::Change::Picture:
        case forms::Change::Appearance:
            ApplyAppearance();
            InvalidateRect(hwnd_, nullptr, FALSE);
            break;
    }
}

void Peer::Place() {
    const RECT r = host_.Scale().Rect(control_.Bounds());
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Peer::WindowVisible() const { return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }

void Peer::ShowOrHide() {
    if (WindowVisible() == control_.Visible()) return;
    ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Peer::Restack() {
    const forms::Container* parent = control_.Parent();
    if (!parent) return;
    // The windows stand in their controls' order: below the first later sibling that has one.
    const auto& siblings = parent->Children();
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &control_; });
    HWND above = HWND_TOP;
    for (at = at == siblings.end() ? at : at + 1; at != siblings.end(); ++at) {
        const Peer* later = host_.PeerOf(**at);
        if (later && later->Handle()) {
            above = later->Handle();
            break;
        }
    }
    SetWindowPos(hwnd_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace zelvani::win32
