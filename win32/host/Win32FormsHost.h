#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "forms/Form.h"
#include "forms/Host.h"
#include "platform/ScreenMetrics.h"
#include "win32/gdi/GdiResources.h"
#include "win32/host/Peer.h"

namespace zelvani::win32 {

// Shows forms as real windows. Every control has a peer of its kind, made when the control is
// added: forms and picture boxes are windows of their own, each with a persistent off-screen
// image once persistent drawing is turned on; labels, images, shapes and lines are windowless
// and painted by their container in stacking order; text boxes, option buttons, check boxes and
// push buttons are the system's controls. A control's window is made (realised) when it first
// shows with its form, is drawn on or is given the focus, its containers' first, and then gets
// the control's whole state through the peer's Apply, the path every later change takes. The
// host routes the windows' messages to the peers: clicks and mouse moves go to the topmost
// control under the mouse that takes it, keys to the form first when it previews them.
class Win32FormsHost final : public forms::Host, private PeerHost {
public:
    // Windows belong to `instance`; pictures come from `resources` (the program itself, or the
    // program's file loaded as data).
    Win32FormsHost(HINSTANCE instance, HINSTANCE resources, const platform::ScreenMetrics& screen);
    // Closes the windows that are left and lets go of the forms that outlive it.
    ~Win32FormsHost() override;
    Win32FormsHost(const Win32FormsHost&) = delete;
    Win32FormsHost& operator=(const Win32FormsHost&) = delete;

    void ControlAdded(forms::Control& control) override;
    void ControlChanged(forms::Control& control, forms::Change what) override;
    void FormGone(forms::Form& form) override;
    forms::TwipsSize MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) override;
    void Clear(forms::PictureBox& box) override;
    void PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) override;
    void DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                     forms::Colour fill) override;
    void SetFocus(forms::Control& control) override;
    void RequestClose(forms::Form& form) override;
    double TwipsPerPixelX() const override { return scale_.twipsPerPixelX; }
    double TwipsPerPixelY() const override { return scale_.twipsPerPixelY; }

    // Runs the message loop until the windows are closed; always returns 0, whatever exit code
    // the quit message carried (a program that ends early ends through its own exit call).
    int Run();
    // Handles the messages that are waiting, without waiting for more.
    void ProcessPending();
    // Whether a closed form ends the message loop (true for the programs).
    void SetQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }

    // The control's window, made now (with its containers') if it was not yet; nothing for a
    // windowless control, or when the system refused the window or its form's has closed.
    HWND WindowOf(const forms::Control& control);
    // Whether the control's window has been made; makes nothing.
    bool HasWindow(const forms::Control& control) const;
    // The persistent image of a form or picture box; nothing until it has one.
    HDC PersistentImage(const forms::Control& box) const;
    const PixelScale& Scale() const override { return scale_; }
    // Pictures the controls name that the resources lack; makes nothing.
    std::vector<forms::Picture> MissingPictures();

private:
    struct CreateParams {
        Win32FormsHost* host;
        Peer* peer;
    };

    // What the peers ask of the host.
    HINSTANCE Instance() const override { return instance_; }
    HINSTANCE Resources() const override { return resources_; }
    SIZE ScreenSize() const override { return screen_; }
    FontCache& Fonts() override { return fonts_; }
    PictureCache& Pictures() override { return pictures_; }
    void NotePicture(const forms::Picture& picture) override;
    Peer* PeerOf(const forms::Control& control) override { return Find(control); }
    HWND ContainerWindow(const forms::Control& control) const override;
    forms::ClickSequence& Clicks() override { return clicks_; }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT Handle(Peer& peer, UINT message, WPARAM wParam, LPARAM lParam);

    // Peers for the control and everything in it.
    void MakePeers(forms::Control& control);
    // Makes the peer's window when it has none yet, its containers' first, and with it the
    // windows inside it that show with their form; false when it has none.
    bool Realise(Peer& peer);
    // Makes the windows that show with their form now, from the peer's down.
    void RealiseShown(Peer& peer);
    // Forgets the peers of a control and of everything in it.
    void Drop(const forms::Control& control);
    Peer* Find(const forms::Control& control) const;
    Peer* Find(HWND hwnd) const;
    void Register(Peer& peer, HWND hwnd);
    // A window is gone: its peer stays, without it.
    void Forget(HWND hwnd);
    bool KeyDown(forms::Control& control, WPARAM key);

    HINSTANCE instance_;
    HINSTANCE resources_;
    PixelScale scale_;
    SIZE screen_;
    FontCache fonts_;
    PictureCache pictures_;
    // Every control of the forms attached, until its form goes.
    std::map<const forms::Control*, std::unique_ptr<Peer>> peers_;
    std::map<HWND, Peer*> byHandle_;
    std::vector<forms::Picture> named_;  // every picture a control has named
    forms::ClickSequence clicks_;
    bool quitWhenClosed_ = true;
    // Windows the host destroys itself (a form gone, the host going): their messages reach no
    // control.
    int quiet_ = 0;
};

}  // namespace zelvani::win32
