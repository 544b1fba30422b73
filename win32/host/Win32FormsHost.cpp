/*
 * Keeps a peer for every control of the attached forms, found by control and, once it has a
 * window, by window handle. Windows are made only as needed through Realise, which makes the
 * containers first, applies the control's whole state, realises the children that show with the
 * form and applies visibility last. Windows of the host's own classes are registered in WindowProc
 * at WM_NCCREATE; the system's controls are registered after creation and subclassed, so that
 * keys, double-clicks and focus also pass through ControlProc. Both procedures forget the handle
 * at WM_NCDESTROY and leave the peer without a window, and while quiet_ is raised no message
 * reaches form code.
 */
#include "win32/host/Win32FormsHost.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "win32/host/FormPeer.h"
#include "win32/host/PeerFactory.h"
#include "win32/host/PictureBoxPeer.h"

namespace zelvani::win32 {

namespace {

void RegisterClasses(HINSTANCE instance, WNDPROC procedure) {
    // GetClassInfoExW finds a class already registered for the instance, as it is for a second
    // host, and that class is left as it is.
    for (const wchar_t* name : {FormPeer::kWindowClass, PictureBoxPeer::kWindowClass}) {
        WNDCLASSEXW windowClass{};
        if (GetClassInfoExW(instance, name, &windowClass)) continue;
        windowClass.cbSize = sizeof windowClass;
        // A double-click's second press arrives as such, so that it is never a second click.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
}

// A control's window took the keyboard focus (by a click, a key or the system): its form learns
// it, so that the focus can go back there after a question or another window.
void FocusTaken(forms::Control& control) {
    if (!control.Parent()) return;  // the form's own window: the control it knows of stays
    if (forms::Form* form = control.RootForm()) form->NoteFocus(control);
}

// The halves are signed: a point left of or above the client area comes out negative, so that a
// LOWORD of 0xFFFB gives -5 rather than 65531.
POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

// A new window gets all of its control's state through Apply; its visibility comes last, once
// the windows inside it that show with it are made.
constexpr std::array kStateOfANewWindow{forms::Change::Geometry, forms::Change::Caption, forms::Change::Value,
                                        forms::Change::Appearance, forms::Change::Enabled, forms::Change::ZOrder};

}  // namespace

// The scale and the screen size are read once here; the classes are registered before any window
// can be made.
Win32FormsHost::Win32FormsHost(HINSTANCE instance, HINSTANCE resources, const platform::ScreenMetrics& screen)
    : instance_(instance),
      resources_(resources),
      scale_{screen.TwipsPerPixelX(), screen.TwipsPerPixelY()},
      screen_{screen.WidthPixels(), screen.HeightPixels()},
      pictures_(resources) {
    RegisterClasses(instance_, WindowProc);
}

// The quit flag is cleared and quiet_ raised first, so that destroying the windows posts no quit
// and runs no form code. Only a top-level peer (no Parent) destroys its window, and the system
// destroys the child windows with it; each top-level peer is then told HostGone.
Win32FormsHost::~Win32FormsHost() {
    quitWhenClosed_ = false;
    ++quiet_;
    for (const auto& [control, peer] : peers_) {
        if (control->Parent()) continue;
        if (HWND hwnd = peer->Handle()) DestroyWindow(hwnd);
        peer->HostGone();
    }
}

// --- the tree ------------------------------------------------------------------------------

void Win32FormsHost::ControlAdded(forms::Control& control) {
    // Peers for the whole subtree come first, so that any window made below finds the peers of its
    // container and its children; a control that got no peer gets nothing more.
    MakePeers(control);
    Peer* peer = Find(control);
    if (!peer) return;
    if (!control.Parent()) {
        // A form's window is made as it is attached: the form learns its inner area from it
        // before it loads.
        Realise(*peer);
    } else if (!control.IsWindowed()) {
        for (forms::Change what : kStateOfANewWindow) peer->Apply(what);  // its container paints it
    } else if (ContainerWindow(control) && control.ShowsWithItsForm()) {
        // A windowed child gets its window now only when its container has one and it shows with
        // its form; any other windowed child waits for its container's Realise, for RealiseShown
        // or for a drawing or focus call.
        Realise(*peer);
    }
}

// The descent goes on through a control that already has a peer, so that calling it again fills in
// peers for controls added inside it. A control for which MakePeer returns nothing ends the
// descent there, and its children get no peers.
void Win32FormsHost::MakePeers(forms::Control& control) {
    if (!Find(control)) {
        std::unique_ptr<Peer> made = MakePeer(*this, control);
        if (!made) return;
        made->NotePictures();
        peers_[&control] = std::move(made);
    }
    if (const forms::Container* children = Find(control)->Children()) {
        for (const auto& child : children->Children()) MakePeers(*child);
    }
}

// Recursion runs up the tree: a container without a window is realised first, and when that fails
// this call fails too.
bool Win32FormsHost::Realise(Peer& peer) {
    if (peer.Handle()) return true;
    forms::Control& control = peer.Control();
    // A windowless control, or a peer that refuses a window, gives false, so that WindowOf and the
    // drawing calls get no handle.
    if (!control.IsWindowed() || !peer.MayMakeWindow()) return false;
    CreateArgs args;
    if (const forms::Container* container = control.Parent()) {
        Peer* holder = Find(*container);
        if (!holder || !Realise(*holder)) return false;
        args.parent = holder->Handle();
    }
    // params lives on this stack frame; WindowProc reads it at WM_NCCREATE, inside MakeWindow,
    // which returns before the frame ends.
    CreateParams params{this, &peer};
    args.bounds = scale_.Rect(control.Bounds());
    args.childStyle = WS_CHILD | WS_CLIPSIBLINGS | (control.Visible() ? WS_VISIBLE : 0);
    args.createParams = &params;
    if (!peer.MakeWindow(args)) return false;
    HWND hwnd = peer.Handle();
    if (!Find(hwnd)) {  // the system's controls: known by their handle, keys previewed through a subclass
        // Windows of the host's classes are already in byHandle_ from WM_NCCREATE, so Find(hwnd)
        // tells the two kinds apart. ControlProc receives id 1 and removes the subclass with it.
        Register(peer, hwnd);
        SetWindowSubclass(hwnd, ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    for (forms::Change what : kStateOfANewWindow) peer.Apply(what);
    if (const forms::Container* children = peer.Children()) {
        for (const auto& child : children->Children()) {
            // A hidden child, or one that does not show with its form, stays without a window for
            // now.
            if (!child->IsWindowed() || !child->ShowsWithItsForm()) continue;
            if (Peer* inside = Find(*child)) Realise(*inside);
        }
    }
    peer.Apply(forms::Change::Visibility);
    return true;
}

// Runs when a control's visibility changes. A windowed control without a window is realised when
// it is a form or its container has a window, and that brings in its shown children. One that
// already has a window passes the walk on to its visible children, so that windows they lack are
// made.
void Win32FormsHost::RealiseShown(Peer& peer) {
    const forms::Control& control = peer.Control();
    if (!control.IsWindowed()) return;
    if (!peer.Handle()) {
        if (!control.Parent() || ContainerWindow(control)) Realise(peer);
        return;
    }
    if (const forms::Container* children = peer.Children()) {
        for (const auto& child : children->Children()) {
            if (!child->Visible()) continue;
            if (Peer* inside = Find(*child)) RealiseShown(*inside);
        }
    }
}

// The window is destroyed before Drop because WM_NCDESTROY still finds the peer through byHandle_
// and calls WindowGone on it; dropping first would leave those entries pointing at freed peers.
// quiet_ keeps that closing from ending the loop or reaching the form.
void Win32FormsHost::FormGone(forms::Form& form) {
    if (HWND hwnd = Find(form) ? Find(form)->Handle() : nullptr) {
        ++quiet_;
        DestroyWindow(hwnd);
        --quiet_;
    }
    Drop(form);
}

// Children are dropped before their container, and each is forgotten by the click sequence too.
// byHandle_ is left as it is; in FormGone the windows, and with them their handles, are gone
// before this runs.
void Win32FormsHost::Drop(const forms::Control& control) {
    const auto found = peers_.find(&control);
    if (found == peers_.end()) return;
    if (const forms::Container* children = found->second->Children()) {
        for (const auto& child : children->Children()) Drop(*child);
    }
    clicks_.Forget(control);
    peers_.erase(found);
}

void Win32FormsHost::NotePicture(const forms::Picture& picture) {
    // Only noted: looking every control's picture up in the resources would cost the start-up
    // a few milliseconds for a question only MissingPictures asks.
    if (!picture.Empty() && std::find(named_.begin(), named_.end(), picture) == named_.end()) named_.push_back(picture);
}

// Each noted picture is looked up in the cache only now, when the question is asked.
std::vector<forms::Picture> Win32FormsHost::MissingPictures() {
    std::vector<forms::Picture> missing;
    for (const forms::Picture& picture : named_) {
        if (!pictures_.Has(picture)) missing.push_back(picture);
    }
    return missing;
}

// --- changes and drawing -------------------------------------------------------------------

void Win32FormsHost::ControlChanged(forms::Control& control, forms::Change what) {
    Peer* peer = Find(control);
    if (!peer) return;
    if (what == forms::Change::Picture || what == forms::Change::Appearance) peer->NotePictures();
    // A window not made yet gets the whole state when it is.
    if (peer->Handle() || !control.IsWindowed()) peer->Apply(what);
    // This comes after Apply, so that a control made visible here gets its window through Realise,
    // with its whole state and visibility.
    if (what == forms::Change::Visibility && control.ShowsWithItsForm()) RealiseShown(*peer);
}

forms::TwipsSize Win32FormsHost::MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) {
    // Empty text still measures one line high in the font, so an empty caption keeps its height.
    if (text.empty()) return {0, scale_.TwipsY(fonts_.LineHeight(font))};
    const HDC dc = fonts_.MeasuringDc();
    const Selection selected(dc, fonts_.Get(font));
    // A positive wrap width becomes the right edge and turns on word breaks; zero or less measures
    // a single line however long. DT_CALCRECT only fills r with the size in pixels, which is then
    // turned back into twips.
    RECT r{0, 0, wrapWidth > 0 ? scale_.X(wrapWidth) : 0, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &r, format);
    return {scale_.TwipsX(r.right - r.left), scale_.TwipsY(r.bottom - r.top)};
}

void Win32FormsHost::Clear(forms::PictureBox& box) {
    // The box's window, and its form's, is made first, so that drawing before the form shows still
    // lands; a box that gets no window is skipped. PrintText and DrawPolygon do the same.
    if (Peer* peer = Find(box); peer && Realise(*peer)) peer->Clear();
}

void Win32FormsHost::PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) {
    if (Peer* peer = Find(box); peer && Realise(*peer)) peer->PrintText(x, y, text);
}

void Win32FormsHost::DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                                 forms::Colour fill) {
    if (Peer* peer = Find(box); peer && Realise(*peer)) peer->DrawPolygon(points, pen, fill);
}

// --- focus, closing, the loop --------------------------------------------------------------

void Win32FormsHost::SetFocus(forms::Control& control) {
    // WindowOf can make the window, so the focus can be given to a control whose window does not
    // exist yet.
    if (HWND hwnd = WindowOf(control)) ::SetFocus(hwnd);
}

void Win32FormsHost::RequestClose(forms::Form& form) {
    // Posted, so that the question comes after the click that asked for it has been handled.
    if (const Peer* peer = Find(form); peer && peer->Handle()) PostMessageW(peer->Handle(), WM_CLOSE, 0, 0);
}

int Win32FormsHost::Run() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void Win32FormsHost::ProcessPending() {
    MSG message;
    // Dispatching here can run form code from inside the caller's own operation.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The system hands it out only once the queue is empty; put back, it still ends
            // the message loop that runs when the present operation returns.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// --- lookup --------------------------------------------------------------------------------

Peer* Win32FormsHost::Find(const forms::Control& control) const {
    const auto found = peers_.find(&control);
    return found == peers_.end() ? nullptr : found->second.get();
}

Peer* Win32FormsHost::Find(HWND hwnd) const {
    const auto found = byHandle_.find(hwnd);
    return found == byHandle_.end() ? nullptr : found->second;
}

HWND Win32FormsHost::WindowOf(const forms::Control& control) {
    Peer* peer = Find(control);
    return peer && Realise(*peer) ? peer->Handle() : nullptr;
}

bool Win32FormsHost::HasWindow(const forms::Control& control) const {
    const Peer* peer = Find(control);
    return peer && peer->Handle();
}

HDC Win32FormsHost::PersistentImage(const forms::Control& box) const {
    Peer* peer = Find(box);
    return peer ? peer->PersistentImage() : nullptr;
}

// A form has no parent and gets nothing, as does a control whose container has no peer or no
// window yet.
HWND Win32FormsHost::ContainerWindow(const forms::Control& control) const {
    const forms::Container* parent = control.Parent();
    const Peer* holder = parent ? Find(*parent) : nullptr;
    return holder ? holder->Handle() : nullptr;
}

void Win32FormsHost::Register(Peer& peer, HWND hwnd) {
    // WindowProc calls this at WM_NCCREATE, before CreateWindow returns, so every later message of
    // the window finds its peer by handle.
    peer.Attach(hwnd);
    byHandle_[hwnd] = &peer;
}

void Win32FormsHost::Forget(HWND hwnd) {
    const auto found = byHandle_.find(hwnd);
    // A handle that is not in the map is ignored, so a second call for the same window does
    // nothing.
    if (found == byHandle_.end()) return;
    Peer* peer = found->second;
    byHandle_.erase(found);
    peer->WindowGone();
}

// --- messages ------------------------------------------------------------------------------

LRESULT CALLBACK Win32FormsHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the create parameters; the host pointer goes
    // into the window's user data so that every later message can find it.
    if (message == WM_NCCREATE) {
        const auto* params = static_cast<const CreateParams*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(params->host));
        params->host->Register(*params->peer, hwnd);
    }
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no host here and take the
    // default path.
    auto* host = reinterpret_cast<Win32FormsHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    Peer* peer = host ? host->Find(hwnd) : nullptr;
    if (!peer) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // This is read before Forget takes the window from the peer. A window whose peer ends the
        // loop posts the quit when the user closes it, but not when the host destroys it under
        // quiet_ or the quit flag is off.
        const bool endsLoop = peer->EndsMessageLoop() && host->quitWhenClosed_ && !host->quiet_;
        host->Forget(hwnd);
        if (endsLoop) PostQuitMessage(0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (host->quiet_) return DefWindowProcW(hwnd, message, wParam, lParam);
    return host->Handle(*peer, message, wParam, lParam);
}

// Runs in front of the system control's own procedure. A key is swallowed with 0 when the form's
// dispatch gives 0, and a double-click is swallowed when the peer takes it as a second press;
// everything else reaches the control through DefSubclassProc.
LRESULT CALLBACK Win32FormsHost::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data) {
    auto* host = reinterpret_cast<Win32FormsHost*>(data);
    // Under quiet_ the peer is not looked up, so no form code runs, yet WM_NCDESTROY still removes
    // the subclass and forgets the handle below.
    Peer* peer = host->quiet_ ? nullptr : host->Find(hwnd);
    if (peer) {
        switch (message) {
            case WM_KEYDOWN:
                if (!host->KeyDown(peer->Control(), wParam)) return 0;
                break;
            case WM_LBUTTONDBLCLK:
                if (peer->SecondPress()) return 0;
                break;
            case WM_SETFOCUS: FocusTaken(peer->Control()); break;
            default: break;
        }
    }
    // The subclass goes at the window's last message; the peer stays and can make a new window
    // through a later Realise.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, ControlProc, id);
        host->Forget(hwnd);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// A case that returns 0 has fully handled the message; a case that breaks still lets
// DefWindowProcW run, as WM_WINDOWPOSCHANGED needs so that WM_SIZE and WM_MOVE are still sent.
LRESULT Win32FormsHost::Handle(Peer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = peer.Handle();
    switch (message) {
        // Returning 1 reports the background as erased and leaves all drawing to Paint, so there
        // is no separate erase before each paint.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: peer.Paint(); return 0;
        case WM_WINDOWPOSCHANGED: peer.Moved(); break;
        case WM_LBUTTONDOWN: peer.MouseButton(Peer::Button::Down, PointOf(lParam)); return 0;
        case WM_LBUTTONDBLCLK: peer.MouseButton(Peer::Button::SecondDown, PointOf(lParam)); return 0;
        case WM_LBUTTONUP: peer.MouseButton(Peer::Button::Up, PointOf(lParam)); return 0;
        case WM_MOUSEMOVE: peer.MouseMove(wParam, PointOf(lParam)); return 0;
        case WM_KEYDOWN: KeyDown(peer.Control(), wParam); return 0;
        case WM_SETFOCUS: FocusTaken(peer.Control()); break;
        case WM_ACTIVATE:
            // Only on activation while not minimised (HIWORD 0): when the peer puts the focus back
            // on the control it noted, the default step, which would focus the window itself, is
            // skipped.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && peer.RestoreFocus()) return 0;
            break;
        case WM_COMMAND:
            // A child control's notification carries its handle in lParam and the code in the high
            // word of wParam; menu and accelerator commands have lParam 0 and are dropped.
            if (lParam) {
                if (Peer* child = Find(reinterpret_cast<HWND>(lParam))) child->Command(HIWORD(wParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            // Without a peer, or without a brush from it, DefWindowProcW supplies the system's
            // colours.
            if (Peer* child = Find(reinterpret_cast<HWND>(lParam))) {
                if (HBRUSH brush = child->Colours(reinterpret_cast<HDC>(wParam))) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        case WM_CLOSE:
            // Returning 0 keeps DefWindowProcW from destroying the window anyway when the form
            // refuses to close.
            if (peer.CloseRequested()) DestroyWindow(hwnd);
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// True lets the key through; a control outside any form always passes it on. The key code is
// narrowed to 16 bits, which holds every virtual-key code.
bool Win32FormsHost::KeyDown(forms::Control& control, WPARAM key) {
    forms::Form* form = control.RootForm();
    if (!form) return true;
    return form->DispatchKeyDown(&control, static_cast<int16_t>(key), ShiftState()) != 0;
}

}  // namespace zelvani::win32
