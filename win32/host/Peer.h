#pragma once
#include <windows.h>

#include <span>
#include <string_view>

#include "forms/ClickSequence.h"
#include "forms/Control.h"
#include "win32/gdi/GdiResources.h"

namespace zelvani::win32 {

class Peer;

// What the peers share of the host: the module, the display's scale, the caches of fonts and
// pictures, and the other peers.
class PeerHost {
public:
    virtual HINSTANCE Instance() const = 0;
    // Where pictures and icons come from (the program itself, or its file loaded as data).
    virtual HINSTANCE Resources() const = 0;
    virtual const PixelScale& Scale() const = 0;
    // The screen's size in pixels.
    virtual SIZE ScreenSize() const = 0;
    virtual FontCache& Fonts() = 0;
    virtual PictureCache& Pictures() = 0;
    // Notes a picture a control names; the picture itself is made when first drawn.
    virtual void NotePicture(const forms::Picture& picture) = 0;
    virtual Peer* PeerOf(const forms::Control& control) = 0;
    // The window that holds a control: its container's, once that is made.
    virtual HWND ContainerWindow(const forms::Control& control) const = 0;
    // The left button's presses and releases, turned into clicks and double-clicks.
    virtual forms::ClickSequence& Clicks() = 0;

protected:
    ~PeerHost() = default;
};

// Where a windowed control's window goes.
struct CreateArgs {
    HWND parent = nullptr;     // nothing for a top-level form
    RECT bounds{};             // windowed controls: pixels, in the parent's inner area (on the screen for a form)
    DWORD childStyle = 0;      // a child window's common style, visibility included
    void* createParams = nullptr;  // for the host's own window classes: reaches WM_NCCREATE
};

// The Win32 side of one forms control, made when the control is added and kept as long as the
// control's form. It knows its kind: it makes the control's window when the host realises it (or
// paints the control, when it has none), brings the window up to date when the control changes,
// and turns the window's notifications into the control's events. The host asks its peers and
// never the kind.
class Peer {
public:
    Peer(PeerHost& host, forms::Control& control) : host_(host), control_(control) {}
    virtual ~Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    forms::Control& Control() const { return control_; }
    // The control's window; nothing for a windowless control or before it is made.
    HWND Handle() const { return hwnd_; }
    void Attach(HWND hwnd) { hwnd_ = hwnd; }

    // Makes the control's window, at the control's place and with its visibility, and nothing
    // else of its state: the host then replays that through Apply. False when the control has no
    // window of its own, or the system refused it.
    virtual bool MakeWindow(const CreateArgs& /*args*/) { return false; }
    // Whether the window may be made (again): not once a form's window has closed.
    virtual bool MayMakeWindow() const { return true; }
    // The window is gone; the control stays until its form goes.
    virtual void WindowGone() { hwnd_ = nullptr; }
    // The host is going before the control: the control is let go of.
    virtual void HostGone() {}
    // Notes the pictures the control names with the host.
    virtual void NotePictures() {}
    // The controls it holds, for a container.
    virtual const forms::Container* Children() const { return nullptr; }

    // Brings the window (or the container's painting) up to date after a change. A new window
    // gets the control's whole state through here too.
    virtual void Apply(forms::Change what);

    // Window messages, as far as this kind takes them.
    virtual void Moved() {}
    virtual void Paint() {}
    enum class Button : uint8_t { Down, SecondDown, Up };
    // The left button, its second press of a double-click told apart.
    virtual void MouseButton(Button /*what*/, POINT /*at*/) {}
    virtual void MouseMove(WPARAM /*keys*/, POINT /*at*/) {}
    // The second press of a double-click on a system control: raises the control's DblClick;
    // true when the control's own window is not to see the press.
    virtual bool SecondPress() {
        control_.FireDblClick();
        return false;
    }
    virtual void Command(WORD /*code*/) {}
    // Sets a system control's colours on its device context; the brush for its background.
    virtual HBRUSH Colours(HDC /*dc*/) { return nullptr; }
    // The window became the active one: gives the focus back to the control that had it; false
    // when there is none to give it to (the system then focuses the window itself).
    virtual bool RestoreFocus() { return false; }
    // The window was asked to close: true when it may.
    virtual bool CloseRequested() { return false; }
    // Whether the message loop ends when this window is gone.
    virtual bool EndsMessageLoop() const { return false; }

    // Painting a windowless control onto its container.
    virtual void PaintOn(HDC /*dc*/) const {}
    // The part of its container, in the container's pixels, that PaintOn may touch (or more,
    // never less); empty when it paints nothing.
    virtual RECT PaintedArea() const { return {}; }

    // Drawing on a form or picture box.
    virtual void Clear() {}
    virtual void PrintText(forms::Twips /*x*/, forms::Twips /*y*/, std::u16string_view /*text*/) {}
    virtual void DrawPolygon(std::span<const forms::PixelPoint> /*points*/, forms::Colour /*pen*/,
                             forms::Colour /*fill*/) {}
    // The persistent image, up to date; nothing until there is one.
    virtual HDC PersistentImage() { return nullptr; }

protected:
    // The parts of a change that differ by kind.
    virtual void ApplyCaption() {}
    virtual void ApplyValue() {}
    virtual void ApplyAppearance() {}

    virtual void Place();
    virtual void ShowOrHide();
    void Restack();
    // Whether the window is shown by its own style (its containers aside).
    bool WindowVisible() const;

    PeerHost& host_;
    forms::Control& control_;
    HWND hwnd_ = nullptr;
};

// The shift keys held now, as the events report them.
int16_t ShiftState();

inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

}  // namespace zelvani::win32
