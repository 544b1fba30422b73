#pragma once
#include "win32/host/ButtonPeer.h"

namespace zelvani::win32 {

// A push button: a click is the control's Click.
class CommandButtonPeer final : public ButtonPeer {
public:
    using ButtonPeer::ButtonPeer;

protected:
    DWORD ButtonStyle() const override { return BS_PUSHBUTTON; }
    void Clicked() override { control_.FireClick(); }
};

}  // namespace zelvani::win32
