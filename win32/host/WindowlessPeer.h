#pragma once
#include "win32/host/Peer.h"

namespace zelvani::win32 {

// A control without a window of its own (label, image, shape, line): its container paints it,
// and any change to it repaints the container.
class WindowlessPeer : public Peer {
public:
    using Peer::Peer;

    bool Create(const CreateArgs& args) override;
    HWND PaintedBy() const override { return container_; }
    void Apply(forms::Change what) override;

private:
    HWND container_ = nullptr;
};

}  // namespace zelvani::win32
