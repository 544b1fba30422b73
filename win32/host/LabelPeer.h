#pragma once
#include "forms/Label.h"
#include "win32/host/WindowlessPeer.h"

namespace zelvani::win32 {

// A label: its back (when opaque) and its caption, aligned and broken into lines as it asks.
class LabelPeer final : public WindowlessPeer {
public:
    LabelPeer(PeerHost& host, forms::Control& control);
    void PaintOn(HDC dc) const override;
    RECT PaintedArea() const override;

private:
    UINT Format() const;

    const forms::Label& label_;
};

}  // namespace zelvani::win32
