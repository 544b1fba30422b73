#pragma once
#include "forms/Image.h"
#include "win32/host/WindowlessPeer.h"

namespace zelvani::win32 {

// An image: its bitmap or icon, at its own size or stretched to the control.
class ImagePeer final : public WindowlessPeer {
public:
    ImagePeer(PeerHost& host, forms::Control& control);
    void CheckPictures() override { host_.CheckPicture(image_.Picture()); }
    void PaintOn(HDC dc) const override;
    RECT PaintedArea() const override;

private:
    const forms::Image& image_;
};

}  // namespace zelvani::win32
