/*
 * Carries a control's changes to its window: Apply routes each kind of change to a step, placing,
 * showing, stacking and enabling done here for every kind and the rest left to overrides.
 * ShiftState reads the modifier keys for events.
 */
#include "win32/host/Peer.h"

#include "forms/Container.h"

namespace zelvani::win32 {

int16_t ShiftState() {
    int16_t shift = 0;
    // A held key sets the high bit of the returned short, so it reads negative.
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

void Peer::ShowOrHide() { ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE); }

void Peer::Restack() {
    const forms::Container* parent = control_.Parent();
    if (!parent) return;
    const auto& siblings = parent->Children();
    // The last of the parent's children is taken as frontmost; any other control is sent to the
    // bottom.
    const bool front = !siblings.empty() && siblings.back().get() == &control_;
    SetWindowPos(hwnd_, front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace zelvani::win32
