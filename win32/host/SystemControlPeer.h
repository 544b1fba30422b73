#pragma once
#include "win32/host/Peer.h"

namespace zelvani::win32 {

// A control the system draws (an edit box or a button): made from the system's window class,
// given the control's font, and painted in its colours when its parent asks for them.
class SystemControlPeer : public Peer {
public:
    using Peer::Peer;

    void Created() override;
    HBRUSH Colours(HDC dc) override;

protected:
    // Makes the window of a system class; false when the system refused it.
    bool CreateWindowOf(const wchar_t* windowClass, const std::u16string& text, DWORD exStyle, DWORD style,
                        const CreateArgs& args);
    void ApplyAppearance() override;

    virtual forms::Colour ForeColour() const = 0;
    virtual forms::Colour BackColour() const = 0;
    virtual const forms::Font& TextFont() const = 0;

private:
    OwnedBrush backBrush_;
};

}  // namespace zelvani::win32
