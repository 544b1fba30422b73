/*
 * Passes the system button's clicks to the check box control and shows the control's value as the
 * button's check state.
 */
#include "win32/host/CheckBoxPeer.h"

namespace zelvani::win32 {

CheckBoxPeer::CheckBoxPeer(PeerHost& host, forms::Control& control)
    : ButtonPeer(host, control), box_(static_cast<forms::CheckBox&>(control)) {}

void CheckBoxPeer::Clicked() { box_.UserToggled(); }

void CheckBoxPeer::ApplyValue() { SendMessageW(hwnd_, BM_SETCHECK, static_cast<WPARAM>(box_.Value()), 0); }

}  // namespace zelvani::win32
