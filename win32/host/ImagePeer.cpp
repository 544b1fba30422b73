/*
 * Paints an Image control's bitmap or icon from the host's picture cache within its scaled bounds,
 * and reports the rectangle that painting can touch. PaintOn and PaintedArea follow the same
 * stretch rule, so the area reported matches what is drawn.
 */
#include "win32/host/ImagePeer.h"

#include <algorithm>

namespace zelvani::win32 {

ImagePeer::ImagePeer(PeerHost& host, forms::Control& control)
    : WindowlessPeer(host, control), image_(static_cast<const forms::Image&>(control)) {}

void ImagePeer::PaintOn(HDC dc) const {
    const forms::Picture& picture = image_.Picture();
    if (picture.Empty()) return;
    const RECT r = host_.Scale().Rect(image_.Bounds());
    const int width = r.right - r.left, height = r.bottom - r.top;
    PictureCache& pictures = host_.Pictures();
    if (picture.kind == forms::Picture::Kind::Bitmap) {
        DrawBitmap(dc, pictures.Bitmap(picture.id), r.left, r.top, width, height, image_.Stretch());
        return;
    }
    // An icon missing from the cache draws nothing. An unstretched icon is drawn at the cache's
    // size and may spill past the bounds.
    if (HICON icon = pictures.Icon(picture.id)) {
        const SIZE own = pictures.SizeOf(picture);
        DrawIconEx(dc, r.left, r.top, icon, image_.Stretch() ? width : own.cx, image_.Stretch() ? height : own.cy, 0,
                   nullptr, DI_NORMAL);
    }
}

RECT ImagePeer::PaintedArea() const {
    const forms::Picture& picture = image_.Picture();
    if (picture.Empty()) return {};
    RECT area = host_.Scale().Rect(image_.Bounds());
    // A bitmap is stretched to the rectangle or cut at it; an icon not stretched keeps its own size.
    if (picture.kind == forms::Picture::Kind::Icon && !image_.Stretch()) {
        const SIZE own = host_.Pictures().SizeOf(picture);
        // A 32×32 icon in a 20×20 control at 10,10 widens the area to reach 42,42.
        area.right = std::max(area.right, area.left + own.cx);
        area.bottom = std::max(area.bottom, area.top + own.cy);
    }
    return area;
}

}  // namespace zelvani::win32
