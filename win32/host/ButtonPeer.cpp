#include "win32/host/ButtonPeer.h"

namespace zelvani::win32 {

ButtonPeer::ButtonPeer(PeerHost& host, forms::Control& control)
    : SystemControlPeer(host, control), button_(static_cast<forms::ButtonControl&>(control)) {}

bool ButtonPeer::MakeWindow(const CreateArgs& args) {
    return MakeWindowOf(L"BUTTON", 0, args.childStyle | WS_TABSTOP | ButtonStyle(), args);
}

void ButtonPeer::ApplyCaption() { SetWindowTextW(hwnd_, Wide(button_.Caption())); }

void ButtonPeer::Command(WORD code) {
    if (code == BN_CLICKED) Clicked();
}

bool ButtonPeer::SecondPress() {
    // The system's button takes the second press of a double-click as a new press, and its
    // release as a second click (a check box would turn over twice): the button stays up and
    // the control has its DblClick instead.
    control_.FireDblClick();
    return true;
}

}  // namespace zelvani::win32
