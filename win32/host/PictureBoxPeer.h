#pragma once
#include <cstdint>
#include <memory>

#include "forms/PictureBox.h"
#include "win32/gdi/ImageBackground.h"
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

    bool MakeWindow(const CreateArgs& args) override;
    void WindowGone() override;
    void NotePictures() override;
    const forms::Container* Children() const override { return &box_; }
    void Moved() override;
    void Paint() override;
    void MouseButton(Button what, POINT at) override;
    void MouseMove(WPARAM keys, POINT at) override;
    void Clear() override;
    void PrintText(forms::Twips x, forms::Twips y, std::u16string_view text) override;
    void DrawPolygon(std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) override;
    HDC PersistentImage() override;

protected:
    // Whether a press of the mouse gives the window the keyboard focus.
    virtual bool FocusOnPress() const { return true; }

private:
    enum class Keep : uint8_t { Drawing, Nothing };
    // The persistent image, made or grown to the window's and the screen's size. Its background
    // is painted once wherever it is new: all of it when it is made, when the box's colour or
    // picture changed since, or when nothing drawn is to be kept (Cls); the part it grew by.
    HDC Image(Keep keep);
    void PaintImageBackground(PixelImage& image);
    // The persistent image, or without one the colour and picture, over AREA of the window.
    void PaintBackground(HDC dc, const ContainerPainter& painter, const RECT& area) const;

    forms::PictureBox& box_;
    std::unique_ptr<PixelImage> image_;
    // What the image's background was painted with.
    forms::Colour imageBack_ = 0;
    forms::Picture imagePicture_;
};

}  // namespace zelvani::win32
