#pragma once
#include "forms/Buttons.h"
#include "win32/host/ButtonPeer.h"

namespace zelvani::win32 {

// A check box: it shows the control's state; a click turns the tick over.
class CheckBoxPeer final : public ButtonPeer {
public:
    CheckBoxPeer(PeerHost& host, forms::Control& control);

protected:
    DWORD ButtonStyle() const override { return BS_CHECKBOX; }
    void Clicked() override;
    void ApplyValue() override;

private:
    forms::CheckBox& box_;
};

}  // namespace zelvani::win32
