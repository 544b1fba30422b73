#pragma once
#include <string>

#include "forms/Form.h"
#include "win32/host/PictureBoxPeer.h"

namespace zelvani::win32 {

// A form: a top-level window of the host's own class, with its caption, icons and border; it
// reports where the system put it, shows itself centred the first time when asked to, and asks
// its unload handler before it closes.
class FormPeer final : public PictureBoxPeer {
public:
    static constexpr wchar_t kWindowClass[] = L"ZelvaniForm";

    FormPeer(PeerHost& host, forms::Control& control);

    bool MakeWindow(const CreateArgs& args) override;
    bool MayMakeWindow() const override { return !closed_; }
    void WindowGone() override;
    void HostGone() override { form_.AttachHost(nullptr); }
    void NotePictures() override;
    void Moved() override;
    bool RestoreFocus() override;
    bool CloseRequested() override { return form_.FireUnload(); }
    bool EndsMessageLoop() const override { return true; }

protected:
    void ApplyCaption() override;
    void Place() override;
    void ShowOrHide() override;
    bool FocusOnPress() const override { return false; }

private:
    // The window class to make the window of: the host's own, or one with the form's icons.
    std::wstring ClassWithIcons();
    // Tells the form where its window is and how large its inner area is.
    void ReportPlacement();

    forms::Form& form_;
    bool shownOnce_ = false;
    bool closed_ = false;  // its window has gone: it is not made again
};

}  // namespace zelvani::win32
