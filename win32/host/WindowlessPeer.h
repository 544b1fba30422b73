#pragma once
#include "win32/host/Peer.h"

namespace zelvani::win32 {

// A control without a window of its own (label, image, shape, line): its container paints it,
// and any change to it repaints the container.
class WindowlessPeer : public Peer {
public:
    using Peer::Peer;

    void Apply(forms::Change what) override;
};

}  // namespace zelvani::win32
