#pragma once
#include <windows.h>

#include <map>
#include <vector>

#include "forms/Form.h"
#include "forms/Host.h"
#include "platform/ScreenMetrics.h"
#include "platform/win32/GdiResources.h"

namespace zelvani::platform::win32 {

// Shows forms as real windows. Forms and picture boxes are windows of their own, each with a
// persistent off-screen image once persistent drawing is turned on; labels, images, shapes and
// lines are windowless and painted by their container in stacking order; text boxes, option
// buttons, check boxes and push buttons are the system's controls. Input comes back as events:
// clicks and mouse moves to the topmost control under the mouse that takes it, keys to the
// form first when it previews them.
class Win32FormsHost final : public forms::Host {
public:
    // Windows belong to `instance`; pictures come from `resources` (the program itself, or the
    // program's file loaded as data).
    Win32FormsHost(HINSTANCE instance, HINSTANCE resources, const platform::ScreenMetrics& screen);
    ~Win32FormsHost() override;
    Win32FormsHost(const Win32FormsHost&) = delete;
    Win32FormsHost& operator=(const Win32FormsHost&) = delete;

    void ControlAdded(forms::Control& control) override;
    void ControlChanged(forms::Control& control, forms::Change what) override;
    forms::TwipsSize MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) override;
    void Clear(forms::PictureBox& box) override;
    void PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) override;
    void DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                     forms::Colour fill) override;
    void SetFocus(forms::Control& control) override;
    void RequestClose(forms::Form& form) override;
    double TwipsPerPixelX() const override { return scale_.twipsPerPixelX; }
    double TwipsPerPixelY() const override { return scale_.twipsPerPixelY; }

    // The message loop, until the windows are closed; the program's exit code.
    int Run();
    // Handles the messages that are waiting, without waiting for more.
    void ProcessPending();
    // Whether a closed form ends the message loop (true for the programs).
    void SetQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }

    HWND WindowOf(const forms::Control& control) const;
    // The persistent image of a form or picture box; nothing until it has one.
    HDC PersistentImage(const forms::Control& box) const;
    const PixelScale& Scale() const { return scale_; }
    // Pictures the controls name that the resources lack.
    const std::vector<forms::Picture>& MissingPictures() const { return missing_; }

private:
    struct Window {
        forms::Control* control = nullptr;
        HWND hwnd = nullptr;
        HDC image = nullptr;
        HBITMAP imageBitmap = nullptr;
        HGDIOBJ imageOld = nullptr;
        SIZE imageSize{};
        forms::Colour imageBack = 0;
        forms::Picture imagePicture;
        HBRUSH backBrush = nullptr;  // for the system's controls
        bool shownOnce = false;
    };
    struct CreateParams {
        Win32FormsHost* host;
        forms::Control* control;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
    LRESULT Handle(Window& window, UINT message, WPARAM wParam, LPARAM lParam);

    void CreateTree(forms::Control& control);
    void CreateWindowFor(forms::Control& control);
    void LoadPictures(const forms::Control& control);
    Window* Find(const forms::Control& control);
    const Window* Find(const forms::Control& control) const;
    Window* Find(HWND hwnd);
    HWND ContainerWindow(const forms::Control& control) const;

    void Place(Window& window);
    void ShowOrHide(Window& window);
    void Restack(Window& window);
    void ReportPlacement(Window& window);
    void Paint(Window& window);
    HDC EnsureImage(Window& window);
    void PaintImageBackground(Window& window);
    HBRUSH BackBrush(Window& window);
    void Forget(HWND hwnd);

    void MouseButton(Window& window, bool down, LPARAM lParam);
    void MouseMove(Window& window, WPARAM wParam, LPARAM lParam);
    bool KeyDown(forms::Control& control, WPARAM key);
    void Command(HWND child, WORD code);

    HINSTANCE instance_;
    HINSTANCE resources_;
    PixelScale scale_;
    int screenWidth_, screenHeight_;
    FontCache fonts_;
    PictureCache pictures_;
    std::map<const forms::Control*, Window> windows_;
    std::map<HWND, const forms::Control*> byHandle_;
    std::vector<forms::Picture> missing_;
    std::vector<HICON> windowIcons_;
    forms::Control* pressed_ = nullptr;
    bool quitWhenClosed_ = true;
    bool shuttingDown_ = false;
};

}  // namespace zelvani::platform::win32
