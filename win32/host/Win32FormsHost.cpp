#include "win32/host/Win32FormsHost.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/host/FormPeer.h"
#include "win32/host/PeerFactory.h"
#include "win32/host/PictureBoxPeer.h"

namespace zelvani::win32 {

namespace {

void RegisterClasses(HINSTANCE instance, WNDPROC procedure) {
    for (const wchar_t* name : {FormPeer::kWindowClass, PictureBoxPeer::kWindowClass}) {
        WNDCLASSEXW windowClass{};
        if (GetClassInfoExW(instance, name, &windowClass)) continue;
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
}

POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

}  // namespace

Win32FormsHost::Win32FormsHost(HINSTANCE instance, HINSTANCE resources, const platform::ScreenMetrics& screen)
    : instance_(instance),
      resources_(resources),
      scale_{screen.TwipsPerPixelX(), screen.TwipsPerPixelY()},
      screen_{screen.WidthPixels(), screen.HeightPixels()},
      pictures_(resources) {
    RegisterClasses(instance_, WindowProc);
}

Win32FormsHost::~Win32FormsHost() {
    // The forms may already be gone: from here on no message reaches a control, and the
    // top-level windows are told by their style, not by asking their controls.
    quitWhenClosed_ = false;
    shuttingDown_ = true;
    std::vector<HWND> topLevel;
    for (const auto& [hwnd, peer] : byHandle_) {
        if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)) topLevel.push_back(hwnd);
    }
    for (HWND hwnd : topLevel) DestroyWindow(hwnd);
}

// --- the tree ------------------------------------------------------------------------------

void Win32FormsHost::ControlAdded(forms::Control& control) {
    // Controls added to a container that has no window yet are made with it.
    if (control.Parent() && !ContainerWindow(control)) return;
    CreateTree(control);
}

void Win32FormsHost::CreateTree(forms::Control& control, bool insideNew, bool putOffAnew) {
    if (Find(control)) return;
    // A window inside a form that does not show with it (a page not opened yet) is made when it
    // first shows or is drawn on, and everything in it with it: the first of the system's
    // controls loads their library and an edit box its fonts and text services, and every
    // window of a hidden page costs the start-up its share of the window system's work.
    if (putOffAnew && control.Parent() && control.IsWindowed() && !control.ShowsWithItsForm()) {
        if (!IsPutOff(control)) deferred_.push_back({&control, control.RootForm()});
        return;
    }
    std::unique_ptr<Peer> made = MakePeer(*this, control);
    if (!made) return;
    Peer& peer = *made;
    peers_[&control] = std::move(made);
    peer.CheckPictures();

    CreateParams params{this, &peer};
    CreateArgs args;
    args.parent = ContainerWindow(control);
    // Windowless controls are placed when they are painted: asking a label's bounds here would
    // measure its text before anyone needs it.
    if (control.IsWindowed()) args.bounds = scale_.Rect(control.Bounds());
    args.childStyle = WS_CHILD | WS_CLIPSIBLINGS | (control.Visible() ? WS_VISIBLE : 0);
    args.createParams = &params;
    if (!peer.Create(args)) {
        peers_.erase(&control);
        return;
    }
    if (HWND hwnd = peer.Handle()) {
        if (!Find(hwnd)) {  // the system's controls: known by their handle, keys previewed through a subclass
            Register(peer, hwnd);
            SetWindowSubclass(hwnd, ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
        }
        if (!control.Enabled()) EnableWindow(hwnd, FALSE);  // disabled before its window was made
        peer.Created();
    }
    const forms::Container* children = peer.Children();
    if (!children) {
        if (args.parent && !insideNew) InvalidateRect(args.parent, nullptr, FALSE);
        return;
    }
    for (const auto& child : children->Children()) CreateTree(*child, true);
}

void Win32FormsHost::CheckPicture(const forms::Picture& picture) {
    // Only noted: looking every control's picture up in the resources would cost the start-up
    // a few milliseconds for a question only MissingPictures asks.
    if (!picture.Empty() && std::find(named_.begin(), named_.end(), picture) == named_.end()) named_.push_back(picture);
}

std::vector<forms::Picture> Win32FormsHost::MissingPictures() {
    // The windows put off name their pictures when they are made.
    while (!deferred_.empty()) CreateDeferred(*deferred_.front().control);
    std::vector<forms::Picture> missing;
    for (const forms::Picture& picture : named_) {
        if (!pictures_.Has(picture)) missing.push_back(picture);
    }
    return missing;
}

// --- changes and drawing -------------------------------------------------------------------

void Win32FormsHost::ControlChanged(forms::Control& control, forms::Change what) {
    if (Peer* peer = Find(control)) peer->Apply(what);
    if (what == forms::Change::Visibility && control.Visible() && !deferred_.empty()) CreateDeferredShown();
}

void Win32FormsHost::CreateDeferredShown() {
    std::vector<forms::Control*> shown;
    for (const Deferred& d : deferred_) {
        if (d.control->ShowsWithItsForm()) shown.push_back(d.control);
    }
    for (forms::Control* control : shown) CreateDeferred(*control);
}

bool Win32FormsHost::IsPutOff(const forms::Control& control) const {
    return std::any_of(deferred_.begin(), deferred_.end(), [&](const Deferred& d) { return d.control == &control; });
}

void Win32FormsHost::CreateDeferred(forms::Control& control) {
    std::erase_if(deferred_, [&](const Deferred& d) { return d.control == &control; });
    if (!ContainerWindow(control)) return;
    CreateTree(control, false, false);
    HWND hwnd = WindowOf(control);
    if (!hwnd) return;
    // In the stacking order of its siblings: below the first later one that has a window.
    const auto& siblings = control.Parent()->Children();
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &control; });
    for (++at; at != siblings.end(); ++at) {
        if (HWND above = WindowOf(**at)) {
            SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        }
    }
}

Peer* Win32FormsHost::Made(forms::Control& control) {
    // The control, or a container it is in, was put off: made now that something needs it. The
    // nearest put-off one has a container with a window; made hidden, it may put off windows
    // inside it again, which the next round makes, down to the control.
    for (;;) {
        if (Peer* peer = Find(control)) return peer;
        forms::Control* putOff = nullptr;
        for (forms::Control* c = &control; c && !putOff; c = c->Parent()) {
            if (IsPutOff(*c)) putOff = c;
        }
        if (!putOff) return nullptr;
        CreateDeferred(*putOff);
    }
}

forms::TwipsSize Win32FormsHost::MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) {
    if (text.empty()) return {0, scale_.TwipsY(fonts_.LineHeight(font))};
    const HDC dc = fonts_.MeasuringDc();
    const Selection selected(dc, fonts_.Get(font));
    RECT r{0, 0, wrapWidth > 0 ? scale_.X(wrapWidth) : 0, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &r, format);
    return {scale_.TwipsX(r.right - r.left), scale_.TwipsY(r.bottom - r.top)};
}

void Win32FormsHost::Clear(forms::PictureBox& box) {
    if (Peer* peer = Made(box)) peer->Clear();
}

void Win32FormsHost::PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) {
    if (Peer* peer = Made(box)) peer->PrintText(x, y, text);
}

void Win32FormsHost::DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                                 forms::Colour fill) {
    if (Peer* peer = Made(box)) peer->DrawPolygon(points, pen, fill);
}

// --- focus, closing, the loop --------------------------------------------------------------

void Win32FormsHost::SetFocus(forms::Control& control) {
    Made(control);
    if (HWND hwnd = WindowOf(control)) ::SetFocus(hwnd);
}

void Win32FormsHost::RequestClose(forms::Form& form) {
    // Posted, so that the question comes after the click that asked for it has been handled.
    if (HWND hwnd = WindowOf(form)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

int Win32FormsHost::Run() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void Win32FormsHost::ProcessPending() {
    MSG message;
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

HWND Win32FormsHost::WindowOf(const forms::Control& control) const {
    const Peer* peer = Find(control);
    return peer ? peer->Handle() : nullptr;
}

HDC Win32FormsHost::PersistentImage(const forms::Control& box) const {
    const Peer* peer = Find(box);
    return peer ? peer->PersistentImage() : nullptr;
}

HWND Win32FormsHost::ContainerWindow(const forms::Control& control) const {
    const forms::Container* parent = control.Parent();
    return parent ? WindowOf(*parent) : nullptr;
}

void Win32FormsHost::Register(Peer& peer, HWND hwnd) {
    peer.Attach(hwnd);
    byHandle_[hwnd] = &peer;
}

void Win32FormsHost::Forget(HWND hwnd) {
    const auto found = byHandle_.find(hwnd);
    if (found == byHandle_.end()) return;
    const Peer* gone = found->second;
    byHandle_.erase(found);
    // Only addresses are compared: the controls themselves may be gone already.
    const forms::Control* goneControl = nullptr;
    for (auto entry = peers_.begin(); entry != peers_.end();) {
        const Peer& peer = *entry->second;
        if (&peer != gone && peer.PaintedBy() != hwnd) {
            ++entry;
            continue;
        }
        if (&peer == gone) goneControl = entry->first;
        if (pressed_ == entry->first) pressed_ = nullptr;
        entry = peers_.erase(entry);
    }
    // A form's window gone: its controls that never showed are forgotten with it.
    std::erase_if(deferred_, [&](const Deferred& d) { return d.form == goneControl; });
}

// --- messages ------------------------------------------------------------------------------

LRESULT CALLBACK Win32FormsHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* params = static_cast<const CreateParams*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(params->host));
        params->host->Register(*params->peer, hwnd);
    }
    auto* host = reinterpret_cast<Win32FormsHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    Peer* peer = host ? host->Find(hwnd) : nullptr;
    if (!peer) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (host->shuttingDown_) {
        if (message == WM_NCDESTROY) host->Forget(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        const bool endsLoop = peer->EndsMessageLoop();
        host->Forget(hwnd);
        if (endsLoop && host->quitWhenClosed_) PostQuitMessage(0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return host->Handle(*peer, message, wParam, lParam);
}

LRESULT CALLBACK Win32FormsHost::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data) {
    auto* host = reinterpret_cast<Win32FormsHost*>(data);
    if (message == WM_KEYDOWN && !host->shuttingDown_) {
        if (Peer* peer = host->Find(hwnd)) {
            if (!host->KeyDown(peer->Control(), wParam)) return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, ControlProc, id);
        host->Forget(hwnd);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT Win32FormsHost::Handle(Peer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = peer.Handle();
    switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: peer.Paint(); return 0;
        case WM_WINDOWPOSCHANGED: peer.Moved(); break;
        case WM_LBUTTONDOWN: peer.MouseButton(true, PointOf(lParam)); return 0;
        case WM_LBUTTONUP: peer.MouseButton(false, PointOf(lParam)); return 0;
        case WM_MOUSEMOVE: peer.MouseMove(wParam, PointOf(lParam)); return 0;
        case WM_KEYDOWN: KeyDown(peer.Control(), wParam); return 0;
        case WM_COMMAND:
            if (lParam) {
                if (Peer* child = Find(reinterpret_cast<HWND>(lParam))) child->Command(HIWORD(wParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            if (Peer* child = Find(reinterpret_cast<HWND>(lParam))) {
                if (HBRUSH brush = child->Colours(reinterpret_cast<HDC>(wParam))) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        case WM_CLOSE:
            if (peer.CloseRequested()) DestroyWindow(hwnd);
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool Win32FormsHost::KeyDown(forms::Control& control, WPARAM key) {
    forms::Form* form = control.RootForm();
    if (!form) return true;
    return form->DispatchKeyDown(&control, static_cast<int16_t>(key), ShiftState()) != 0;
}

}  // namespace zelvani::win32
