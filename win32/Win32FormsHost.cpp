/*
 * Hosts the forms model on Win32. Forms and picture boxes get windows of two classes of their own,
 * driven by WindowProc and Handle. Text boxes and buttons are system EDIT and BUTTON controls,
 * subclassed through ControlProc so the form can preview their keys. Windowless controls have no
 * window and are painted by WindowlessPainter onto their container's client area. Two maps tie the
 * tree to the windows: windows_ from control to its Window record, and byHandle_ from handle to
 * control, both filled at creation and emptied in Forget. A picture box with AutoRedraw draws into
 * a memory image that painting copies out.
 */
#include "platform/win32/Win32FormsHost.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "forms/Buttons.h"
#include "forms/Image.h"
#include "forms/TextBox.h"
#include "platform/win32/GdiPolygon.h"
#include "platform/win32/WindowlessPainter.h"

namespace zelvani::platform::win32 {

namespace {

// Registered once per instance; both classes share the one window procedure.
constexpr wchar_t kFormClass[] = L"ZelvaniForm";
constexpr wchar_t kBoxClass[] = L"ZelvaniPictureBox";

// Relies on wchar_t and char16_t having the same size on Windows; the pointer is valid only while
// the string lives unchanged.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

int DotsPerInchY() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Falls back to 96 when the screen reports no vertical resolution.
    return dpi > 0 ? dpi : 96;
}

void RegisterClasses(HINSTANCE instance, WNDPROC procedure) {
    for (const wchar_t* name : {kFormClass, kBoxClass}) {
        WNDCLASSEXW windowClass{};
        // A class already registered for this instance is left as it is.
        if (GetClassInfoExW(instance, name, &windowClass)) continue;
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
}

// Forms and picture boxes are the containers, and the only controls with windows of this host's
// own classes.
bool IsBox(const forms::Control& control) {
    return control.Kind() == forms::ControlKind::Form || control.Kind() == forms::ControlKind::PictureBox;
}

// GetKeyState is negative while a key is down; the bits are the forms model's shift masks.
int16_t ShiftState() {
    int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= forms::kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= forms::kCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= forms::kAltMask;
    return shift;
}

// Text and back colours of the system's controls.
forms::Colour ForeColourOf(const forms::Control& control) {
    // Any control that is neither a text box nor a container is taken to be a button control.
    if (control.Kind() == forms::ControlKind::TextBox) return static_cast<const forms::TextBox&>(control).ForeColor();
    if (!IsBox(control)) return static_cast<const forms::ButtonControl&>(control).ForeColor();
    return forms::kWindowTextColour;
}

forms::Colour BackColourOf(const forms::Control& control) {
    if (control.Kind() == forms::ControlKind::TextBox) return static_cast<const forms::TextBox&>(control).BackColor();
    if (!IsBox(control)) return static_cast<const forms::ButtonControl&>(control).BackColor();
    return forms::kButtonFaceColour;
}

// Borderless forms are popups with no minimise or maximise box. The two fixed styles share one
// style, and only Sizable gets a resizing frame.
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

// Pixel scale and screen size are fixed at construction. The font cache uses the screen's vertical
// resolution, and the picture cache loads from the resource module.
Win32FormsHost::Win32FormsHost(HINSTANCE instance, HINSTANCE resources, const platform::ScreenMetrics& screen)
    : instance_(instance),
      resources_(resources),
      scale_{screen.TwipsPerPixelX(), screen.TwipsPerPixelY()},
      screenWidth_(screen.WidthPixels()),
      screenHeight_(screen.HeightPixels()),
      fonts_(DotsPerInchY()),
      pictures_(resources) {
    // Registers the standard control classes behind the EDIT and BUTTON windows made below.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterClasses(instance_, WindowProc);
}

Win32FormsHost::~Win32FormsHost() {
    // The forms may already be gone: from here on no message reaches a control, and the
    // top-level windows are told by their style, not by asking their controls.
    quitWhenClosed_ = false;
    shuttingDown_ = true;
    std::vector<HWND> topLevel;
    // The handles are collected first because destroying a window erases its entry from windows_.
    // Only top-level windows are destroyed; their children go with them, and each is forgotten at
    // WM_NCDESTROY.
    for (const auto& [control, window] : windows_) {
        if (!(GetWindowLongPtrW(window.hwnd, GWL_STYLE) & WS_CHILD)) topLevel.push_back(window.hwnd);
    }
    for (HWND hwnd : topLevel) DestroyWindow(hwnd);
    // Form icons were kept here because the windows they were sent to do not own them.
    for (HICON icon : windowIcons_) DestroyIcon(icon);
}

// --- the tree ------------------------------------------------------------------------------

void Win32FormsHost::ControlAdded(forms::Control& control) {
    // Controls added to a container that has no window yet are made with it.
    if (control.Kind() != forms::ControlKind::Form && !ContainerWindow(control)) return;
    CreateTree(control);
}

// Loads the control's pictures and makes its window if it has one. A container then recurses into
// its children, so each child is created after its parent's window exists. A windowless control
// only marks its container for repainting.
void Win32FormsHost::CreateTree(forms::Control& control) {
    LoadPictures(control);
    if (control.IsWindowed()) CreateWindowFor(control);
    if (!IsBox(control)) {
        if (HWND container = ContainerWindow(control)) InvalidateRect(container, nullptr, FALSE);
        return;
    }
    for (const auto& child : static_cast<forms::Container&>(control).Children()) CreateTree(*child);
}

void Win32FormsHost::LoadPictures(const forms::Control& control) {
    forms::Picture picture;
    if (control.Kind() == forms::ControlKind::Image) picture = static_cast<const forms::Image&>(control).Picture();
    // Other controls keep an empty picture, which the cache counts as loaded.
    if (IsBox(control)) picture = static_cast<const forms::PictureBox&>(control).Picture();
    // Pictures that fail to load are gathered in missing_.
    if (!pictures_.Load(picture)) missing_.push_back(picture);
    if (control.Kind() == forms::ControlKind::Form) {
        const forms::Picture icon = static_cast<const forms::Form&>(control).Icon();
        if (!pictures_.Load(icon)) missing_.push_back(icon);
    }
}

void Win32FormsHost::CreateWindowFor(forms::Control& control) {
    // Reaches WindowProc through the creation structure; the window's record is made there at
    // WM_NCCREATE, before later messages of that window need it.
    CreateParams params{this, &control};
    const RECT r = scale_.Rect(control.Bounds());
    const int width = r.right - r.left, height = r.bottom - r.top;
    // Forms are created without WS_VISIBLE whatever Visible says; ShowOrHide shows them.
    const DWORD visible = control.Visible() ? WS_VISIBLE : 0;
    HWND hwnd = nullptr;

    if (control.Kind() == forms::ControlKind::Form) {
        auto& form = static_cast<forms::Form&>(control);
        const DWORD exStyle = form.ShowInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
        hwnd = CreateWindowExW(exStyle, kFormClass, Wide(form.Caption()), FormStyle(form), r.left, r.top, width, height,
                               nullptr, nullptr, instance_, &params);
        if (hwnd && !form.Icon().Empty()) {
            for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
                const int size = GetSystemMetrics(metric);
                auto icon = static_cast<HICON>(
                    LoadImageW(resources_, MAKEINTRESOURCEW(form.Icon().id), IMAGE_ICON, size, size, 0));
                if (!icon) continue;
                // Kept so that the destructor can destroy them.
                windowIcons_.push_back(icon);
                SendMessageW(hwnd, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
            }
        }
        // The record already exists from WM_NCCREATE, so the form learns its real outer and client
        // size at once.
        if (hwnd) ReportPlacement(*Find(hwnd));
        return;
    }

    HWND parent = ContainerWindow(control);
    // Every child clips its siblings; picture boxes also clip their own children.
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS | visible;
    switch (control.Kind()) {
        case forms::ControlKind::PictureBox: {
            const auto& box = static_cast<const forms::PictureBox&>(control);
            const DWORD border = box.BorderStyle() == forms::BorderStyle::None ? 0 : WS_BORDER;
            hwnd = CreateWindowExW(0, kBoxClass, nullptr, child | WS_CLIPCHILDREN | border, r.left, r.top, width, height,
                                   parent, nullptr, instance_, &params);
            break;
        }
        case forms::ControlKind::TextBox: {
            const auto& box = static_cast<const forms::TextBox&>(control);
            DWORD style = child | WS_TABSTOP | ES_AUTOHSCROLL;
            // A multi-line box scrolls vertically instead of horizontally and keeps Enter as a new
            // line.
            if (box.MultiLine()) style = (style & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
            if (box.ScrollBars() == forms::ScrollBars::Vertical || box.ScrollBars() == forms::ScrollBars::Both) {
                style |= WS_VSCROLL;
            }
            if (box.ScrollBars() == forms::ScrollBars::Horizontal || box.ScrollBars() == forms::ScrollBars::Both) {
                style |= WS_HSCROLL;
            }
            if (box.Locked()) style |= ES_READONLY;
            // System controls get no creation parameters and never pass through WindowProc, so
            // they are recorded below.
            hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(box.Text()), style, r.left, r.top, width, height,
                                   parent, nullptr, instance_, nullptr);
            break;
        }
        case forms::ControlKind::OptionButton:
        case forms::ControlKind::CheckBox:
        case forms::ControlKind::CommandButton: {
            const auto& button = static_cast<const forms::ButtonControl&>(control);
            DWORD style = child | WS_TABSTOP;
            if (control.Kind() == forms::ControlKind::OptionButton) style |= BS_RADIOBUTTON;
            if (control.Kind() == forms::ControlKind::CheckBox) style |= BS_CHECKBOX;
            if (control.Kind() == forms::ControlKind::CommandButton) style |= BS_PUSHBUTTON;
            hwnd = CreateWindowExW(0, L"BUTTON", Wide(button.Caption()), style, r.left, r.top, width, height, parent,
                                   nullptr, instance_, nullptr);
            break;
        }
        // Any other kind gets no window here.
        default: return;
    }
    if (!hwnd) return;
    if (!Find(hwnd)) {  // the system's controls: known by their handle, keys previewed through a subclass
        Window& window = windows_[&control];
        window.control = &control;
        window.hwnd = hwnd;
        byHandle_[hwnd] = &control;
        SetWindowSubclass(hwnd, ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
        // Once the record exists, applies font, read-only state and check state just as a later
        // change would.
        ControlChanged(control, forms::Change::Appearance);
        ControlChanged(control, forms::Change::Value);
    }
    // Later children stand above earlier ones.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // A picture box that draws persistently gets its image at once.
    if (IsBox(control) && static_cast<forms::PictureBox&>(control).AutoRedraw()) EnsureImage(*Find(hwnd));
}

// --- changes -------------------------------------------------------------------------------

void Win32FormsHost::ControlChanged(forms::Control& control, forms::Change what) {
    // A windowless control has no window to update, so its container repaints it.
    if (!control.IsWindowed()) {
        if (HWND container = ContainerWindow(control)) InvalidateRect(container, nullptr, FALSE);
        return;
    }
    Window* window = Find(control);
    if (!window) return;
    switch (what) {
        case forms::Change::Geometry: Place(*window); break;
        case forms::Change::Visibility: ShowOrHide(*window); break;
        case forms::Change::ZOrder: Restack(*window); break;
        case forms::Change::Enabled: EnableWindow(window->hwnd, control.Enabled()); break;
        case forms::Change::Caption:
            if (control.Kind() == forms::ControlKind::Form) {
                SetWindowTextW(window->hwnd, Wide(static_cast<forms::Form&>(control).Caption()));
            } else if (control.Kind() == forms::ControlKind::TextBox) {
                SetWindowTextW(window->hwnd, Wide(static_cast<forms::TextBox&>(control).Text()));
            } else if (!IsBox(control)) {
                SetWindowTextW(window->hwnd, Wide(static_cast<forms::ButtonControl&>(control).Caption()));
            }
            break;
        case forms::Change::Value:
            if (control.Kind() == forms::ControlKind::OptionButton) {
                SendMessageW(window->hwnd, BM_SETCHECK, static_cast<forms::OptionButton&>(control).Value(), 0);
            } else if (control.Kind() == forms::ControlKind::CheckBox) {
                SendMessageW(window->hwnd, BM_SETCHECK,
                             static_cast<WPARAM>(static_cast<forms::CheckBox&>(control).Value()), 0);
            }
            break;
        case forms::Change::Picture:
        case forms::Change::Appearance:
            if (IsBox(control)) {
                LoadPictures(control);
                const auto& box = static_cast<forms::PictureBox&>(control);
                if (box.AutoRedraw()) EnsureImage(*window);
                // A new background colour or picture clears the persistent image, as Cls does.
                if (window->image && (box.BackColor() != window->imageBack || box.Picture() != window->imagePicture)) {
                    PaintImageBackground(*window);
                }
            } else {
                // The cached brush is dropped so that the next colour message makes one in the new
                // back colour.
                if (window->backBrush) {
                    DeleteObject(window->backBrush);
                    window->backBrush = nullptr;
                }
                const forms::Font* font = nullptr;
                if (control.Kind() == forms::ControlKind::TextBox) {
                    font = &static_cast<forms::TextBox&>(control).GetFont();
                    SendMessageW(window->hwnd, EM_SETREADONLY, static_cast<forms::TextBox&>(control).Locked(), 0);
                } else {
                    font = &static_cast<forms::ButtonControl&>(control).GetFont();
                }
                // The font handle stays owned by the cache; TRUE redraws the control at once.
                SendMessageW(window->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(*font)), TRUE);
            }
            // No erase, since this host paints each client area whole.
            InvalidateRect(window->hwnd, nullptr, FALSE);
            break;
    }
}

void Win32FormsHost::Place(Window& window) {
    const RECT r = scale_.Rect(window.control->Bounds());
    SetWindowPos(window.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A form reports its new placement back to the model.
    if (window.control->Kind() == forms::ControlKind::Form) ReportPlacement(window);
}

void Win32FormsHost::ShowOrHide(Window& window) {
    forms::Control& control = *window.control;
    if (!control.Visible()) {
        ShowWindow(window.hwnd, SW_HIDE);
        return;
    }
    // Only a form's first showing centres it and brings it forward.
    if (control.Kind() == forms::ControlKind::Form && !window.shownOnce) {
        window.shownOnce = true;
        const auto& form = static_cast<forms::Form&>(control);
        if (form.StartUpPosition() == forms::StartUpPosition::CentreScreen) {
            RECT outer;
            GetWindowRect(window.hwnd, &outer);
            const int width = outer.right - outer.left, height = outer.bottom - outer.top;
            // Centred by the outer size: a 640 by 480 window on a 1920 by 1080 screen goes to 640,
            // 300.
            SetWindowPos(window.hwnd, nullptr, (screenWidth_ - width) / 2, (screenHeight_ - height) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ReportPlacement(window);
        }
        ShowWindow(window.hwnd, SW_SHOWNORMAL);
        // Windows takes the first show command of a process from whoever started it; started
        // hidden (as the installer starts the reader), the window would stay hidden.
        if (!IsWindowVisible(window.hwnd)) ShowWindow(window.hwnd, SW_SHOWNORMAL);
        SetForegroundWindow(window.hwnd);
        UpdateWindow(window.hwnd);
        return;
    }
    // A later showing may activate a form; a child is shown without being activated.
    ShowWindow(window.hwnd, control.Kind() == forms::ControlKind::Form ? SW_SHOW : SW_SHOWNA);
}

void Win32FormsHost::Restack(Window& window) {
    const forms::Container* parent = window.control->Parent();
    if (!parent) return;
    const auto& siblings = parent->Children();
    // The parent's last child is the frontmost. Any other change of order sends the window to the
    // bottom, so only moves to the front or the back come out exact.
    const bool front = !siblings.empty() && siblings.back().get() == window.control;
    SetWindowPos(window.hwnd, front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormsHost::ReportPlacement(Window& window) {
    if (window.control->Kind() != forms::ControlKind::Form) return;
    RECT outer, inner;
    GetWindowRect(window.hwnd, &outer);
    GetClientRect(window.hwnd, &inner);
    // The client's right and bottom equal its size, since its origin is zero.
    static_cast<forms::Form&>(*window.control)
        .HostPlaced({scale_.TwipsX(outer.left), scale_.TwipsY(outer.top), scale_.TwipsX(outer.right - outer.left),
                     scale_.TwipsY(outer.bottom - outer.top)},
                    {scale_.TwipsX(inner.right), scale_.TwipsY(inner.bottom)});
}

// --- measuring and drawing -----------------------------------------------------------------

forms::TwipsSize Win32FormsHost::MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) {
    // Measured on a screen DC with the cached font, then converted to twips.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, fonts_.Get(font));
    SIZE size{0, 0};
    // Empty text measures zero wide and one line of the font high.
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        size.cy = metrics.tmHeight;
    } else {
        // With a wrap width, DT_CALCRECT keeps that width and extends the bottom for the wrapped
        // lines; without one, the text is measured as a single line.
        RECT r{0, 0, wrapWidth > 0 ? scale_.X(wrapWidth) : 0, 0};
        const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
        DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &r, format);
        size = {r.right - r.left, r.bottom - r.top};
    }
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {scale_.TwipsX(size.cx), scale_.TwipsY(size.cy)};
}

// The image only grows, to the largest of client area, screen and earlier size on each axis. For
// example, a 300 by 200 client on a 1024 by 768 screen gives 1024 by 768.
HDC Win32FormsHost::EnsureImage(Window& window) {
    RECT client;
    GetClientRect(window.hwnd, &client);
    // As large as the screen, so that the window can grow without losing what was drawn.
    const SIZE wanted{std::max<LONG>({client.right, screenWidth_, window.imageSize.cx}),
                      std::max<LONG>({client.bottom, screenHeight_, window.imageSize.cy})};
    // An image of the wanted size is reused as it is.
    if (window.image && wanted.cx == window.imageSize.cx && wanted.cy == window.imageSize.cy) return window.image;

    HDC screen = GetDC(nullptr);
    HDC image = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, wanted.cx, wanted.cy);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(image, bitmap);
    const bool had = window.image != nullptr;
    if (had) {
        // A regrown image takes over what was drawn. Then the old DC, its bitmap and its original
        // selection are freed.
        BitBlt(image, 0, 0, window.imageSize.cx, window.imageSize.cy, window.image, 0, 0, SRCCOPY);
        SelectObject(window.image, window.imageOld);
        DeleteObject(window.imageBitmap);
        DeleteDC(window.image);
    }
    window.image = image;
    window.imageBitmap = bitmap;
    window.imageOld = old;
    window.imageSize = wanted;
    // A newly made image starts from the box's background and picture.
    if (!had) PaintImageBackground(window);
    return image;
}

void Win32FormsHost::PaintImageBackground(Window& window) {
    const auto& box = static_cast<const forms::PictureBox&>(*window.control);
    WindowlessPainter painter(scale_, fonts_, pictures_);
    painter.Background(window.image, box, {0, 0, window.imageSize.cx, window.imageSize.cy});
    // Remembering what was painted lets ControlChanged tell when a new colour or picture must
    // clear the image.
    window.imageBack = box.BackColor();
    window.imagePicture = box.Picture();
    InvalidateRect(window.hwnd, nullptr, FALSE);
}

// A persistent image is repainted with the background; either way the window repaints.
void Win32FormsHost::Clear(forms::PictureBox& box) {
    Window* window = Find(box);
    if (!window) return;
    if (box.AutoRedraw()) {
        EnsureImage(*window);
        PaintImageBackground(*window);
    }
    InvalidateRect(window->hwnd, nullptr, FALSE);
}

void Win32FormsHost::PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) {
    Window* window = Find(box);
    if (!window) return;
    const bool persistent = box.AutoRedraw();
    // With AutoRedraw the text goes into the image and an invalidation lets Paint copy it.
    // Otherwise it goes straight onto the window and is lost at the next repaint.
    HDC dc = persistent ? EnsureImage(*window) : GetDC(window->hwnd);
    HGDIOBJ old = SelectObject(dc, fonts_.Get(box.GetFont()));
    SetTextColor(dc, ToColorRef(box.ForeColor()));
    SetBkMode(dc, TRANSPARENT);
    // Positions go from twips to pixels, and the transparent mode lets the background show between
    // the strokes.
    TextOutW(dc, scale_.X(x), scale_.Y(y), reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()));
    SelectObject(dc, old);
    if (persistent) {
        InvalidateRect(window->hwnd, nullptr, FALSE);
    } else {
        ReleaseDC(window->hwnd, dc);
    }
}

void Win32FormsHost::DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                                 forms::Colour fill) {
    Window* window = Find(box);
    if (!window) return;
    const bool persistent = box.AutoRedraw();
    HDC dc = persistent ? EnsureImage(*window) : GetDC(window->hwnd);
    FillPolygon(dc, points, pen, fill);
    if (persistent) {
        InvalidateRect(window->hwnd, nullptr, FALSE);
    } else {
        ReleaseDC(window->hwnd, dc);
    }
}

// Copies the persistent image, or else paints the background, then draws the windowless children
// over it. The result is shown with one blit.
void Win32FormsHost::Paint(Window& window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window.hwnd, &paint);
    RECT client;
    GetClientRect(window.hwnd, &client);
    // At least one pixel each way, so the off-screen bitmap always has an area.
    const int width = std::max<int>(1, client.right), height = std::max<int>(1, client.bottom);

    // Composed off the screen, then shown at once.
    HDC back = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ old = SelectObject(back, bitmap);
    const auto& box = static_cast<const forms::PictureBox&>(*window.control);
    WindowlessPainter painter(scale_, fonts_, pictures_);
    if (window.image) {
        BitBlt(back, 0, 0, width, height, window.image, 0, 0, SRCCOPY);
    } else {
        painter.Background(back, box, client);
    }
    // Windowless controls are drawn afresh on every paint, never into the persistent image.
    painter.Controls(back, box);
    BitBlt(dc, 0, 0, width, height, back, 0, 0, SRCCOPY);
    SelectObject(back, old);
    DeleteObject(bitmap);
    DeleteDC(back);
    EndPaint(window.hwnd, &paint);
}

// Made on demand and kept until the look changes or the window is forgotten.
HBRUSH Win32FormsHost::BackBrush(Window& window) {
    if (!window.backBrush) window.backBrush = CreateSolidBrush(ToColorRef(BackColourOf(*window.control)));
    return window.backBrush;
}

// --- focus, closing, the loop --------------------------------------------------------------

void Win32FormsHost::SetFocus(forms::Control& control) {
    if (Window* window = Find(control)) ::SetFocus(window->hwnd);
}

void Win32FormsHost::RequestClose(forms::Form& form) {
    // Posted, so that the question comes after the click that asked for it has been handled.
    if (Window* window = Find(form)) PostMessageW(window->hwnd, WM_CLOSE, 0, 0);
}

int Win32FormsHost::Run() {
    MSG message;
    // GetMessage returns 0 at WM_QUIT and -1 on error, and either ends the loop.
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

Win32FormsHost::Window* Win32FormsHost::Find(const forms::Control& control) {
    const auto found = windows_.find(&control);
    return found == windows_.end() ? nullptr : &found->second;
}

const Win32FormsHost::Window* Win32FormsHost::Find(const forms::Control& control) const {
    const auto found = windows_.find(&control);
    return found == windows_.end() ? nullptr : &found->second;
}

Win32FormsHost::Window* Win32FormsHost::Find(HWND hwnd) {
    const auto found = byHandle_.find(hwnd);
    // Two lookups: handle to control, then control to record.
    return found == byHandle_.end() ? nullptr : Find(*found->second);
}

HWND Win32FormsHost::WindowOf(const forms::Control& control) const {
    const Window* window = Find(control);
    return window ? window->hwnd : nullptr;
}

HDC Win32FormsHost::PersistentImage(const forms::Control& box) const {
    const Window* window = Find(box);
    return window ? window->image : nullptr;
}

// Null for a control without a parent or whose parent has no window yet.
HWND Win32FormsHost::ContainerWindow(const forms::Control& control) const {
    const forms::Container* parent = control.Parent();
    return parent ? WindowOf(*parent) : nullptr;
}

// Called at WM_NCDESTROY. It frees the persistent image and back brush, clears a pending press on
// the control and drops both map entries.
void Win32FormsHost::Forget(HWND hwnd) {
    const auto found = byHandle_.find(hwnd);
    if (found == byHandle_.end()) return;
    const forms::Control* control = found->second;
    byHandle_.erase(found);
    const auto entry = windows_.find(control);
    if (entry == windows_.end()) return;
    Window& window = entry->second;
    if (window.image) {
        SelectObject(window.image, window.imageOld);
        DeleteObject(window.imageBitmap);
        DeleteDC(window.image);
    }
    if (window.backBrush) DeleteObject(window.backBrush);
    // A press on a destroyed control can no longer become a click.
    if (pressed_ == control) pressed_ = nullptr;
    windows_.erase(entry);
}

// --- messages ------------------------------------------------------------------------------

LRESULT CALLBACK Win32FormsHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The creation parameters arrive with this first message. The host pointer goes into the
    // window's user data and the record is made, so the messages that follow during creation find
    // it.
    if (message == WM_NCCREATE) {
        const auto* params = static_cast<const CreateParams*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        Win32FormsHost* host = params->host;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
        Window& window = host->windows_[params->control];
        window.control = params->control;
        window.hwnd = hwnd;
        host->byHandle_[hwnd] = params->control;
    }
    auto* host = reinterpret_cast<Win32FormsHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    Window* window = host ? host->Find(hwnd) : nullptr;
    // Messages for a window without a record get default handling.
    if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
    // While the host is being destroyed the forms may be gone, so only bookkeeping runs.
    if (host->shuttingDown_) {
        if (message == WM_NCDESTROY) host->Forget(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        const bool form = window->control->Kind() == forms::ControlKind::Form;
        host->Forget(hwnd);
        // Destroying any form ends the message loop while the host is set to quit on close.
        if (form && host->quitWhenClosed_) PostQuitMessage(0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return host->Handle(*window, message, wParam, lParam);
}

LRESULT CALLBACK Win32FormsHost::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data) {
    auto* host = reinterpret_cast<Win32FormsHost*>(data);
    // The form sees the key first; a false result swallows it, so the control never gets it.
    if (message == WM_KEYDOWN && !host->shuttingDown_) {
        if (const auto found = host->byHandle_.find(hwnd); found != host->byHandle_.end()) {
            if (!host->KeyDown(const_cast<forms::Control&>(*found->second), wParam)) return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        // The subclass is removed and the record freed as the control goes.
        RemoveWindowSubclass(hwnd, ControlProc, id);
        host->Forget(hwnd);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT Win32FormsHost::Handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = window.hwnd;
    switch (message) {
        // Handle paints the whole client area at WM_PAINT, so erasing first would only flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(window); return 0;
        case WM_WINDOWPOSCHANGED:
            ReportPlacement(window);
            // A window that grew may need a larger image.
            if (window.image) EnsureImage(window);
            break;
        case WM_LBUTTONDOWN: MouseButton(window, true, lParam); return 0;
        case WM_LBUTTONUP: MouseButton(window, false, lParam); return 0;
        case WM_MOUSEMOVE: MouseMove(window, wParam, lParam); return 0;
        case WM_KEYDOWN: KeyDown(*window.control, wParam); return 0;
        case WM_COMMAND:
            // Notifications from child controls carry the child's handle in lParam; commands
            // without a handle are ignored.
            if (lParam) Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            if (Window* child = Find(reinterpret_cast<HWND>(lParam))) {
                const auto dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, ToColorRef(ForeColourOf(*child->control)));
                SetBkColor(dc, ToColorRef(BackColourOf(*child->control)));
                // The brush paints the child's background and stays owned by the host.
                return reinterpret_cast<LRESULT>(BackBrush(*child));
            }
            break;
        case WM_CLOSE:
            // The window is destroyed only when the form's unload allows it; otherwise the close
            // request is dropped.
            if (window.control->Kind() == forms::ControlKind::Form &&
                static_cast<forms::Form&>(*window.control).FireUnload()) {
                DestroyWindow(hwnd);
            }
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Win32FormsHost::MouseButton(Window& window, bool down, LPARAM lParam) {
    auto& box = static_cast<forms::Container&>(*window.control);
    // Client coordinates are signed 16-bit values, so a captured mouse left of or above the client
    // area gives negative positions.
    const forms::Twips x = scale_.TwipsX(static_cast<short>(LOWORD(lParam)));
    const forms::Twips y = scale_.TwipsY(static_cast<short>(HIWORD(lParam)));
    // A windowless control under the point gets the event; otherwise the container itself does.
    forms::Control* hit = box.WindowlessAt(x, y);
    forms::Control* target = hit ? hit : &box;
    if (down) {
        pressed_ = target;
        // Capture keeps the release coming here even when it happens outside the window.
        SetCapture(window.hwnd);
        // A clicked picture box takes the focus, so its keys reach Handle.
        if (box.Kind() == forms::ControlKind::PictureBox) ::SetFocus(window.hwnd);
        return;
    }
    if (GetCapture() == window.hwnd) ReleaseCapture();
    forms::Control* pressed = pressed_;
    pressed_ = nullptr;
    // A click is a press and a release on the same control.
    if (pressed == target) target->FireClick();
}

void Win32FormsHost::MouseMove(Window& window, WPARAM wParam, LPARAM lParam) {
    auto& box = static_cast<forms::Container&>(*window.control);
    const forms::Twips x = scale_.TwipsX(static_cast<short>(LOWORD(lParam)));
    const forms::Twips y = scale_.TwipsY(static_cast<short>(HIWORD(lParam)));
    int16_t buttons = 0;
    if (wParam & MK_LBUTTON) buttons |= forms::kLeftButton;
    if (wParam & MK_RBUTTON) buttons |= 2;
    if (wParam & MK_MBUTTON) buttons |= 4;
    if (forms::Control* hit = box.WindowlessAt(x, y)) {
        // Coordinates are made relative to the windowless control's top-left corner.
        hit->FireMouseMove(buttons, ShiftState(), x - hit->Left(), y - hit->Top());
    } else {
        box.FireMouseMove(buttons, ShiftState(), x, y);
    }
}

bool Win32FormsHost::KeyDown(forms::Control& control, WPARAM key) {
    forms::Form* form = control.RootForm();
    // A control that is not on a form lets the key through.
    if (!form) return true;
    // The form's key dispatch decides, and a zero result means the key was consumed.
    return form->DispatchKeyDown(&control, static_cast<int16_t>(key), ShiftState()) != 0;
}

void Win32FormsHost::Command(HWND child, WORD code) {
    Window* window = Find(child);
    if (!window) return;
    forms::Control& control = *window->control;
    switch (control.Kind()) {
        case forms::ControlKind::CommandButton:
            if (code == BN_CLICKED) control.FireClick();
            break;
        case forms::ControlKind::OptionButton:
            // These buttons have no automatic styles, so Windows leaves their check state alone;
            // it changes only when the host sends BM_SETCHECK.
            if (code == BN_CLICKED) static_cast<forms::OptionButton&>(control).UserChose();
            break;
        case forms::ControlKind::CheckBox:
            if (code == BN_CLICKED) static_cast<forms::CheckBox&>(control).UserToggled();
            break;
        case forms::ControlKind::TextBox:
            if (code == EN_CHANGE) {
                const int length = GetWindowTextLengthW(child);
                // One extra unit holds the terminator GetWindowText writes; the string is then cut
                // to the reported length.
                std::u16string text(static_cast<size_t>(length) + 1, u'\0');
                GetWindowTextW(child, reinterpret_cast<wchar_t*>(text.data()), length + 1);
                text.resize(static_cast<size_t>(length));
                static_cast<forms::TextBox&>(control).UserEdited(std::move(text));
            }
            break;
        default: break;
    }
}

}  // namespace zelvani::platform::win32
