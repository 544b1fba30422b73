#pragma once
#include "forms/PictureBox.h"

namespace zelvani::forms {

enum class StartUpPosition : uint8_t { Manual, CentreScreen };

// A top-level window. Its place and size are the outer ones (frame and title bar included), in
// screen twips; its children lie in its inner area, whose size the host reports.
class Form : public PictureBox {
public:
    explicit Form(std::string name) : PictureBox(ControlKind::Form, std::move(name), kNoIndex) {
        SetVisible(false);
        SetBorderStyle(forms::BorderStyle::Sizable);
    }
    // Tells the host, which then keeps nothing of it.
    ~Form() override;

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    const forms::Picture& Icon() const { return icon_; }
    void SetIcon(forms::Picture icon) { icon_ = icon; }

    // With key preview the form sees every key before the control that has the focus.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool on) { minButton_ = on; }
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool on) { maxButton_ = on; }
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool on) { showInTaskbar_ = on; }
    forms::StartUpPosition StartUpPosition() const { return startUpPosition_; }
    void SetStartUpPosition(forms::StartUpPosition position) { startUpPosition_ = position; }

    TwipsSize InnerSize() const override;
    // The inner area within the outer rectangle: its offset from the outer top left corner (the
    // frame and title bar above and left of it) and its size.
    TwipsRect InnerArea() const;

    // Connects the form to the platform that shows it (or, given nothing, lets go of it): from
    // here on every change reaches the host.
    void AttachHost(Host* host);
    Host* GetHost() const { return host_; }

    void Show() { SetVisible(true); }
    // Asks the window to close, as its close box does: the unload handler may refuse.
    void Close();

    // Events of the form itself.
    std::function<void()> onLoad;
    std::function<void(int16_t& cancel)> onUnload;

    void FireLoad();
    // True when the handler let the form close; false, without asking it, for a request that
    // arrives while it is deciding another.
    bool FireUnload();
    // Key preview first, then the control that has the focus (when it is not the form). Returns
    // the key code as the handlers left it: 0 when one of them took the key.
    int16_t DispatchKeyDown(Control* focused, int16_t keyCode, int16_t shift);

    // The control that last took the focus, as far as the form has learnt it: through SetFocus
    // on one of its controls, and from every key it dispatches (the user may have clicked
    // elsewhere meanwhile). Nothing before either.
    Control* ActiveControl() const { return activeControl_; }
    void NoteFocus(Control& control) { activeControl_ = &control; }

    // The host reports where the window is and where its inner area lies within it (as
    // InnerArea), after the user or the system moved it.
    void HostPlaced(const TwipsRect& outer, const TwipsRect& inner);

private:
    std::u16string caption_;
    forms::Picture icon_;
    bool keyPreview_ = false;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    forms::StartUpPosition startUpPosition_ = forms::StartUpPosition::Manual;
    Host* host_ = nullptr;
    Control* activeControl_ = nullptr;
    TwipsRect inner_;
    bool innerKnown_ = false;
    bool unloading_ = false;
};

}  // namespace zelvani::forms
