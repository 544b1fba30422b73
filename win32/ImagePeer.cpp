/*
 * Paints an Image control, which has no window of its own. An empty picture paints nothing. A
 * bitmap is drawn into the control's pixel bounds. An icon is drawn at its own size unless the
 * image stretches.
 */
#include "win32/ImagePeer.h"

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
    if (HICON icon = pictures.Icon(picture.id)) {
        // An unstretched icon keeps the size of the resource's image rather than the control's
        // bounds.
        const SIZE own = pictures.SizeOf(picture);
        DrawIconEx(dc, r.left, r.top, icon, image_.Stretch() ? width : own.cx, image_.Stretch() ? height : own.cy, 0,
                   nullptr, DI_NORMAL);
    }
}

}  // namespace zelvani::win32
