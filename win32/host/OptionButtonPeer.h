#pragma once
#include "forms/Buttons.h"
#include "win32/host/ButtonPeer.h"

namespace zelvani::win32 {

// An option button: it shows the control's value; a click chooses it.
class OptionButtonPeer final : public ButtonPeer {
public:
    OptionButtonPeer(PeerHost& host, forms::Control& control);

protected:
    DWORD ButtonStyle() const override { return BS_RADIOBUTTON; }
    void Clicked() override;
    void ApplyValue() override;

private:
    forms::OptionButton& option_;
};

}  // namespace zelvani::win32
