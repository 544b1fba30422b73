#pragma once
#include <memory>

#include "win32/host/Peer.h"

namespace zelvani::win32 {

// The peer for a control of any kind: the one place where the kinds are told apart.
std::unique_ptr<Peer> MakePeer(PeerHost& host, forms::Control& control);

}  // namespace zelvani::win32
