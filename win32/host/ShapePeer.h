#pragma once
#include "forms/Shape.h"
#include "win32/host/WindowlessPeer.h"

namespace zelvani::win32 {

// A shape: its outline in the border's pen, over its back (when opaque) and its fill.
class ShapePeer final : public WindowlessPeer {
public:
    ShapePeer(PeerHost& host, forms::Control& control);
    void PaintOn(HDC dc) const override;
    RECT PaintedArea() const override;

private:
    const forms::Shape& shape_;
};

}  // namespace zelvani::win32
