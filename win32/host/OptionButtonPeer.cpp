/*
 * Shows an option button as a plain system radio button checked from the control's value; a click
 * goes to UserChose.
 */
#include "win32/host/OptionButtonPeer.h"

namespace zelvani::win32 {

OptionButtonPeer::OptionButtonPeer(PeerHost& host, forms::Control& control)
    : ButtonPeer(host, control), option_(static_cast<forms::OptionButton&>(control)) {}

void OptionButtonPeer::Clicked() { option_.UserChose(); }

void OptionButtonPeer::ApplyValue() { SendMessageW(hwnd_, BM_SETCHECK, option_.Value(), 0); }

}  // namespace zelvani::win32
