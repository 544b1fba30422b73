#pragma once
#include <cstdint>
#include <memory>

#include "forms/PictureBox.h"
#include "win32/host/Peer.h"

namespace zelvani::win32 {

class ContainerPainter;

// A picture box: a window of the host's own class that paints its background and its windowless
// controls, keeps a persistent image of what is drawn on it while AutoRedraw is on, and turns
// mouse input into the events of the control under the mouse. A form is one too.
class PictureBoxPeer : public Peer {
public:
    // The class of the host's picture-box windows.
    static constexpr wchar_t kWindowClass[] = L"ZelvaniPictureBox";

    PictureBoxPeer(PeerHost& host, forms::Control& control);

    bool Create(const CreateArgs& args) override;
    void Created() override;
    void CheckPictures() override;
    const forms::Container* Children() const override { return &box_; }
    void Moved() override;
    void Paint() override;
    void MouseButton(bool down, POINT at) override;
    void MouseMove(WPARAM keys, POINT at) override;
    void Clear() override;
    void PrintText(forms::Twips x, forms::Twips y, std::u16string_view text) override;
    void DrawPolygon(std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) override;
    HDC PersistentImage() const override;

protected:
    void ApplyAppearance() override;
    // Whether a press of the mouse gives the window the keyboard focus.
    virtual bool FocusOnPress() const { return true; }
    // The persistent image, made or grown to the window's and the screen's size.
    HDC EnsureImage();
    bool HasImage() const { return image_ != nullptr; }

private:
    void PaintImageBackground();
    // The persistent image, or without one the colour and picture, over AREA of the window.
    void PaintBackground(HDC dc, const ContainerPainter& painter, const RECT& area) const;

    forms::PictureBox& box_;
    std::unique_ptr<MemoryImage> image_;
    uint32_t* pixels_ = nullptr;  // the image's memory: 32-bit pixels, rows top-down
    // What the image's background was painted with.
    forms::Colour imageBack_ = 0;
    forms::Picture imagePicture_;
};

}  // namespace zelvani::win32
