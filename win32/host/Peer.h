#pragma once
#include <windows.h>

#include <span>
#include <string_view>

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
    virtual void CheckPicture(const forms::Picture& picture) = 0;
    virtual Peer* PeerOf(const forms::Control& control) = 0;
    // The window that holds a control: its container's.
    virtual HWND ContainerWindow(const forms::Control& control) const = 0;
    // The control the left button went down on, until it comes up.
    virtual forms::Control*& PressedControl() = 0;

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

// The Win32 side of one forms control. It knows its kind: it makes the control's window (or
// paints it, when it has none), brings it up to date when the control changes, and turns the
// window's notifications into the control's events. The host asks its peers and never the kind.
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
    // The window that paints this control, for a windowless one.
    virtual HWND PaintedBy() const { return nullptr; }

    // Makes the control's window, when it has one; false when the system refused it.
    virtual bool Create(const CreateArgs& args) = 0;
    // The host knows the new window now.
    virtual void Created() {}
    // Checks the pictures the control names, so that missing ones are known when it is made.
    virtual void CheckPictures() {}
    // The controls it holds, for a container.
    virtual const forms::Container* Children() const { return nullptr; }

    // Brings the window (or the container's painting) up to date after a change.
    virtual void Apply(forms::Change what);

    // Window messages, as far as this kind takes them.
    virtual void Moved() {}
    virtual void Paint() {}
    virtual void MouseButton(bool /*down*/, POINT /*at*/) {}
    virtual void MouseMove(WPARAM /*keys*/, POINT /*at*/) {}
    virtual void Command(WORD /*code*/) {}
    // Sets a system control's colours on its device context; the brush for its background.
    virtual HBRUSH Colours(HDC /*dc*/) { return nullptr; }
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
    virtual HDC PersistentImage() const { return nullptr; }

protected:
    // The parts of a change that differ by kind.
    virtual void ApplyCaption() {}
    virtual void ApplyValue() {}
    virtual void ApplyAppearance() {}

    virtual void Place();
    virtual void ShowOrHide();
    void Restack();

    PeerHost& host_;
    forms::Control& control_;
    HWND hwnd_ = nullptr;
};

// The shift keys held now, as the events report them.
int16_t ShiftState();

inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

}  // namespace zelvani::win32
