#include "win32/host/ButtonPeer.h"

namespace zelvani::win32 {

ButtonPeer::ButtonPeer(PeerHost& host, forms::Control& control)
    : SystemControlPeer(host, control), button_(static_cast<forms::ButtonControl&>(control)) {}

bool ButtonPeer::Create(const CreateArgs& args) {
    return CreateWindowOf(L"BUTTON", button_.Caption(), 0, args.childStyle | WS_TABSTOP | ButtonStyle(), args);
}

void ButtonPeer::ApplyCaption() { SetWindowTextW(hwnd_, Wide(button_.Caption())); }

void ButtonPeer::Command(WORD code) {
    if (code == BN_CLICKED) Clicked();
}

}  // namespace zelvani::win32
