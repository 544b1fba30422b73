#pragma once
#include "forms/Line.h"
#include "win32/host/WindowlessPeer.h"

namespace zelvani::win32 {

// A line: a solid pen from one end to the other.
class LinePeer final : public WindowlessPeer {
public:
    LinePeer(PeerHost& host, forms::Control& control);
    void PaintOn(HDC dc) const override;
    RECT PaintedArea() const override;

private:
    const forms::Line& line_;
};

}  // namespace zelvani::win32
