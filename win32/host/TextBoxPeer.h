#pragma once
#include "forms/TextBox.h"
#include "win32/host/SystemControlPeer.h"

namespace zelvani::win32 {

// A text box: the system's edit control; what the user types comes back as the new text.
class TextBoxPeer final : public SystemControlPeer {
public:
    TextBoxPeer(PeerHost& host, forms::Control& control);

    bool Create(const CreateArgs& args) override;
    void Command(WORD code) override;

protected:
    void ApplyCaption() override;
    void ApplyAppearance() override;
    forms::Colour ForeColour() const override { return box_.ForeColor(); }
    forms::Colour BackColour() const override { return box_.BackColor(); }
    const forms::Font& TextFont() const override { return box_.GetFont(); }

private:
    forms::TextBox& box_;
};

}  // namespace zelvani::win32
