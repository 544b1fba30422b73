/*
 * Paints a container's background and its visible children on a device context, handing each child
 * to its own peer.
 */
#include "win32/ContainerPainter.h"

namespace zelvani::win32 {

void ContainerPainter::Background(HDC dc, const forms::PictureBox& box, const RECT& area) const {
    const OwnedBrush brush(CreateSolidBrush(ToColorRef(box.BackColor())));
    FillRect(dc, &area, brush.Get());
    // The picture is drawn from the top-left corner, with the area's right and bottom as its width
    // and height, unstretched.
    if (HBITMAP picture = host_.Pictures().Bitmap(box.Picture().id); picture && !box.Picture().Empty()) {
        DrawBitmap(dc, picture, 0, 0, area.right, area.bottom, false);
    }
}

void ContainerPainter::Controls(HDC dc, const forms::Container& container) const {
    for (const auto& child : container.Children()) {
        if (!child->Visible()) continue;
        if (const Peer* peer = host_.PeerOf(*child)) peer->PaintOn(dc);
    }
}

}  // namespace zelvani::win32
