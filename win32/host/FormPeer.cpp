#include "win32/host/FormPeer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zelvani::win32 {

namespace {

DWORD FormStyle(const forms::Form& form) {
    DWORD style = WS_CLIPCHILDREN;
    switch (form.BorderStyle()) {
        case forms::BorderStyle::None: return style | WS_POPUP;
        case forms::BorderStyle::FixedSingle:
        case forms::BorderStyle::FixedDialog: style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU; break;
        case forms::BorderStyle::Sizable: style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; break;
    }
    if (form.MinButton()) style |= WS_MINIMIZEBOX;
    if (form.MaxButton()) style |= WS_MAXIMIZEBOX;
    return style;
}

// The icons go to a form's window with its class: the system takes them as the window is made,
// where setting them afterwards would have it take the default icon first and then each of ours
// in turn. A class for each icon (and module), like the host's own class with the icon at both
// of the system's sizes, registered when first needed and kept, icons and all, for the life of
// the process, as every window class is.
std::wstring IconClass(HINSTANCE instance, HMODULE resources, uint16_t id) {
    struct Registered {
        HINSTANCE instance;
        HMODULE resources;
        uint16_t id;
        std::wstring name;
    };
    static std::vector<Registered> registered;
    for (const Registered& r : registered) {
        if (r.instance == instance && r.resources == resources && r.id == id) return r.name;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, FormPeer::kWindowClass, &windowClass)) return FormPeer::kWindowClass;
    // Named after the icon; a second module's icon of the same number gets a number of its own.
    std::wstring name = std::wstring(FormPeer::kWindowClass) + L"." + std::to_wstring(id);
    if (std::any_of(registered.begin(), registered.end(), [&](const Registered& r) { return r.name == name; })) {
        name += L"." + std::to_wstring(registered.size());
    }
    const auto load = [&](int metric) {
        const int size = GetSystemMetrics(metric);
        return static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
    };
    windowClass.cbSize = sizeof windowClass;
    windowClass.hIcon = load(SM_CXICON);
    windowClass.hIconSm = load(SM_CXSMICON);
    windowClass.lpszClassName = name.c_str();
    if (!RegisterClassExW(&windowClass)) {
        if (windowClass.hIcon) DestroyIcon(windowClass.hIcon);
        if (windowClass.hIconSm) DestroyIcon(windowClass.hIconSm);
        return FormPeer::kWindowClass;
    }
    registered.push_back({instance, resources, id, name});
    return name;
}

}  // namespace

FormPeer::FormPeer(PeerHost& host, forms::Control& control)
    : PictureBoxPeer(host, control), form_(static_cast<forms::Form&>(control)) {}

bool FormPeer::MakeWindow(const CreateArgs& args) {
    const DWORD exStyle = form_.ShowInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    const RECT& r = args.bounds;
    const std::wstring windowClass = ClassWithIcons();
    // Made hidden: a form shows when it is shown, the first time centred when it asks to be.
    hwnd_ = CreateWindowExW(exStyle, windowClass.c_str(), nullptr, FormStyle(form_), r.left, r.top, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, host_.Instance(), args.createParams);
    return hwnd_ != nullptr;
}

std::wstring FormPeer::ClassWithIcons() {
    const uint16_t id = form_.Icon().Empty() ? 0 : form_.Icon().id;
    return id == 0 ? std::wstring(kWindowClass) : IconClass(host_.Instance(), host_.Resources(), id);
}

void FormPeer::WindowGone() {
    PictureBoxPeer::WindowGone();
    closed_ = true;
}

void FormPeer::NotePictures() {
    PictureBoxPeer::NotePictures();
    host_.NotePicture(form_.Icon());
}

void FormPeer::Moved() {
    ReportPlacement();
    PictureBoxPeer::Moved();
}

bool FormPeer::RestoreFocus() {
    // Where the user left it, as the form knows it: a dialog or a message box that closes, or
    // another program left, gives the focus back there rather than to the window itself.
    forms::Control* active = form_.ActiveControl();
    if (!active || active == &form_ || !active->IsShown() || !active->Enabled()) return false;
    const Peer* peer = host_.PeerOf(*active);
    if (!peer || !peer->Handle()) return false;
    ::SetFocus(peer->Handle());
    return true;
}

void FormPeer::ApplyCaption() { SetWindowTextW(hwnd_, Wide(form_.Caption())); }

void FormPeer::Place() {
    PictureBoxPeer::Place();
    ReportPlacement();
}

void FormPeer::ShowOrHide() {
    if (!form_.Visible()) {
        if (WindowVisible()) ShowWindow(hwnd_, SW_HIDE);
        return;
    }
    if (shownOnce_) {
        ShowWindow(hwnd_, SW_SHOW);
        return;
    }
    shownOnce_ = true;
    if (form_.StartUpPosition() == forms::StartUpPosition::CentreScreen) {
        RECT outer;
        GetWindowRect(hwnd_, &outer);
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        const SIZE screen = host_.ScreenSize();
        SetWindowPos(hwnd_, nullptr, (screen.cx - width) / 2, (screen.cy - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ReportPlacement();
    }
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    // Windows takes the first show command of a process from whoever started it; started
    // hidden (as the installer starts the reader), the window would stay hidden.
    if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    UpdateWindow(hwnd_);
}

void FormPeer::ReportPlacement() {
    RECT outer, inner;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &inner);
    POINT innerOrigin{0, 0};
    ClientToScreen(hwnd_, &innerOrigin);
    const PixelScale& scale = host_.Scale();
    form_.HostPlaced({scale.TwipsX(outer.left), scale.TwipsY(outer.top), scale.TwipsX(outer.right - outer.left),
                      scale.TwipsY(outer.bottom - outer.top)},
                     {scale.TwipsX(innerOrigin.x - outer.left), scale.TwipsY(innerOrigin.y - outer.top),
                      scale.TwipsX(inner.right), scale.TwipsY(inner.bottom)});
}

}  // namespace zelvani::win32
