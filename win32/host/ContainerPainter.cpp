/*
 * Paints a container's background and its visible windowless controls into a device context, and
 * works out the area those controls cover. Each control is found through the host's peers, and the
 * picture comes from the host's picture cache. Background draws the picture first and then fills
 * only what it leaves uncovered, so the colour does not overdraw it.
 */
#include "win32/host/ContainerPainter.h"

#include <algorithm>

namespace zelvani::win32 {

void ContainerPainter::Background(HDC dc, const forms::PictureBox& box, const RECT& area) const {
    const OwnedBrush brush(CreateSolidBrush(ToColorRef(box.BackColor())));
    HBITMAP picture = box.Picture().Empty() ? nullptr : host_.Pictures().Bitmap(box.Picture().id);
    BITMAP info{};
    // No picture, or one whose size cannot be read, leaves the whole area to the colour.
    if (!picture || !GetObjectW(picture, sizeof info, &info)) {
        FillRect(dc, &area, brush.Get());
        return;
    }
    // The picture, at its own size from the corner, covers what it covers; the colour fills
    // only the rest (right of it, and below it).
    DrawBitmap(dc, picture, 0, 0, area.right, area.bottom, false);
    // For a 120×80 picture in a 300×200 area at 0,0: right spans 120 to 300 at full height, and
    // below spans 0 to 120 across and 80 to 200 down. Empty pieces are skipped.
    const RECT right{std::max<LONG>(area.left, info.bmWidth), area.top, area.right, area.bottom};
    const RECT below{area.left, std::max<LONG>(area.top, info.bmHeight), std::min<LONG>(area.right, info.bmWidth),
                     area.bottom};
    for (const RECT& rest : {right, below}) {
        if (rest.left < rest.right && rest.top < rest.bottom) FillRect(dc, &rest, brush.Get());
    }
}

void ContainerPainter::Controls(HDC dc, const forms::Container& container) const {
    for (const auto& child : container.Children()) {
        // Hidden children, and children without a peer, paint nothing here.
        if (!child->Visible()) continue;
        if (const Peer* peer = host_.PeerOf(*child)) peer->PaintOn(dc);
    }
}

RECT ContainerPainter::ControlsArea(const forms::Container& container) const {
    RECT area{};
    for (const auto& child : container.Children()) {
        if (!child->Visible()) continue;
        const Peer* peer = host_.PeerOf(*child);
        if (!peer) continue;
        const RECT painted = peer->PaintedArea();
        // Joining an empty rectangle with another gives the other, so the all-zero start adds
        // nothing.
        UnionRect(&area, &area, &painted);
    }
    return area;
}

}  // namespace zelvani::win32
