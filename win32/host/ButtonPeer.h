#pragma once
#include "forms/Buttons.h"
#include "win32/host/SystemControlPeer.h"

namespace zelvani::win32 {

// What the three button kinds share: the system's button control with the control's caption,
// font and colours. Each kind gives its button style and what a click means.
class ButtonPeer : public SystemControlPeer {
public:
    ButtonPeer(PeerHost& host, forms::Control& control);

    bool MakeWindow(const CreateArgs& args) override;
    void Command(WORD code) override;
    bool SecondPress() override;

protected:
    virtual DWORD ButtonStyle() const = 0;
    // The user clicked the button.
    virtual void Clicked() = 0;

    void ApplyCaption() override;
    forms::Colour ForeColour() const override { return button_.ForeColor(); }
    forms::Colour BackColour() const override { return button_.BackColor(); }
    const forms::Font& TextFont() const override { return button_.GetFont(); }

private:
    forms::ButtonControl& button_;
};

}  // namespace zelvani::win32
