#pragma once
#include "forms/Control.h"

namespace zelvani::forms {

enum class ScrollBars : uint8_t { None, Horizontal, Vertical, Both };

// A windowed text field of the platform.
class TextBox final : public Control {
public:
    TextBox(std::string name, int16_t index) : Control(ControlKind::TextBox, std::move(name), index) {}

    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string text);

    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);

    // Fixed when the window is made.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool on) { multiLine_ = on; }
    forms::ScrollBars ScrollBars() const { return scrollBars_; }
    void SetScrollBars(forms::ScrollBars bars) { scrollBars_ = bars; }
    // A locked text box shows its text but the user cannot change it.
    bool Locked() const { return locked_; }
    void SetLocked(bool on);

    std::function<void()> onChange;
    // The user edited the text: the host reports the new text.
    void UserEdited(std::u16string text);

private:
    std::u16string text_;
    Font font_;
    Colour backColor_ = kWindowBackgroundColour;
    Colour foreColor_ = kWindowTextColour;
    bool multiLine_ = false;
    forms::ScrollBars scrollBars_ = forms::ScrollBars::None;
    bool locked_ = false;
};

}  // namespace zelvani::forms
