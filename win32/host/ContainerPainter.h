#pragma once
#include <windows.h>

#include "forms/Container.h"
#include "forms/PictureBox.h"
#include "win32/host/Peer.h"

namespace zelvani::win32 {

// Paints what a container shows of itself: its background (colour and picture), and its
// windowless controls in stacking order, bottom first, each by its own peer.
class ContainerPainter {
public:
    explicit ContainerPainter(PeerHost& host) : host_(host) {}

    void Background(HDC dc, const forms::PictureBox& box, const RECT& area) const;
    void Controls(HDC dc, const forms::Container& container) const;
    // Where the container's visible windowless controls may paint: the smallest rectangle that
    // holds all their painted areas; empty when none paints.
    RECT ControlsArea(const forms::Container& container) const;

private:
    PeerHost& host_;
};

}  // namespace zelvani::win32
