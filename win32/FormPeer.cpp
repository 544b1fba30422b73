/*
 * Peer for a top-level form window. It builds the window with a style taken from the form's border
 * and button properties and sets its icons. On the first showing it can centre the window and
 * bring it forward. After creation, placement, moves and centring it reports the window's outer
 * rectangle and client size back to the form in twips. It extends the picture box peer, calling
 * the base first for placement and last for moves.
 */
#include "win32/FormPeer.h"

#include <utility>

namespace zelvani::win32 {

namespace {

// None makes a borderless popup and skips the minimise and maximise boxes. The two fixed styles
// share one style, and only Sizable adds a resizing frame.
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

}  // namespace

FormPeer::FormPeer(PeerHost& host, forms::Control& control)
    : PictureBoxPeer(host, control), form_(static_cast<forms::Form&>(control)) {}

bool FormPeer::Create(const CreateArgs& args) {
    // A form shown in the taskbar gets an app window; any other becomes a tool window, which the
    // taskbar leaves out.
    const DWORD exStyle = form_.ShowInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    const RECT& r = args.bounds;
    hwnd_ = CreateWindowExW(exStyle, kWindowClass, Wide(form_.Caption()), FormStyle(form_), r.left, r.top,
                            r.right - r.left, r.bottom - r.top, nullptr, nullptr, host_.Instance(), args.createParams);
    if (hwnd_ && !form_.Icon().Empty()) SetIcons();
    return hwnd_ != nullptr;
}

void FormPeer::SetIcons() {
    // Loads the icon resource at the system's large and small icon sizes, skipping a size that
    // fails. The host keeps each handle, because a window does not take ownership of icons sent
    // with WM_SETICON.
    for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const int size = GetSystemMetrics(metric);
        OwnedIcon icon(static_cast<HICON>(
            LoadImageW(host_.Resources(), MAKEINTRESOURCEW(form_.Icon().id), IMAGE_ICON, size, size, 0)));
        if (!icon) continue;
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon.Get()));
        host_.KeepIcon(std::move(icon));
    }
}

// A form's persistent image is made when it is first drawn on, not with the window.
void FormPeer::Created() { ReportPlacement(); }

// Adds the form's icon to the pictures the base class checks.
void FormPeer::CheckPictures() {
    PictureBoxPeer::CheckPictures();
    host_.CheckPicture(form_.Icon());
}

// The form learns its new placement before the base handles the move.
void FormPeer::Moved() {
    ReportPlacement();
    PictureBoxPeer::Moved();
}

void FormPeer::ApplyCaption() { SetWindowTextW(hwnd_, Wide(form_.Caption())); }

void FormPeer::Place() {
    PictureBoxPeer::Place();
    ReportPlacement();
}

// Hiding always hides. Only the first showing centres the window and forces it forward; later
// showings just show it.
void FormPeer::ShowOrHide() {
    if (!form_.Visible()) {
        ShowWindow(hwnd_, SW_HIDE);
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
        // Centres by the outer size: a 400 by 300 window on a 1024 by 768 screen goes to 312, 234.
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        const SIZE screen = host_.ScreenSize();
        SetWindowPos(hwnd_, nullptr, (screen.cx - width) / 2, (screen.cy - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The move changed the placement, so the form is told again.
        ReportPlacement();
    }
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    // Windows takes the first show command of a process from whoever started it; started
    // hidden (as the installer starts the reader), the window would stay hidden.
    if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
    UpdateWindow(hwnd_);
}

// The outer rectangle is in screen pixels. The client's right and bottom are its width and height,
// since its left and top are zero. Both are converted to twips.
void FormPeer::ReportPlacement() {
    RECT outer, inner;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &inner);
    const PixelScale& scale = host_.Scale();
    form_.HostPlaced({scale.TwipsX(outer.left), scale.TwipsY(outer.top), scale.TwipsX(outer.right - outer.left),
                      scale.TwipsY(outer.bottom - outer.top)},
                     {scale.TwipsX(inner.right), scale.TwipsY(inner.bottom)});
}

}  // namespace zelvani::win32
