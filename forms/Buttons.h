#pragma once
#include "forms/Control.h"

namespace zelvani::forms {

// The captioned, windowed buttons of the platform: push buttons, option buttons and check boxes.
class ButtonControl : public Control {
public:
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);

protected:
    using Control::Control;

private:
    std::u16string caption_;
    Font font_;
    Colour backColor_ = kButtonFaceColour;
    Colour foreColor_ = kWindowTextColour;
};

class CommandButton final : public ButtonControl {
public:
    CommandButton(std::string name, int16_t index) : ButtonControl(ControlKind::CommandButton, std::move(name), index) {}
};

// One of a group: the option buttons of one container exclude each other.
class OptionButton final : public ButtonControl {
public:
    OptionButton(std::string name, int16_t index) : ButtonControl(ControlKind::OptionButton, std::move(name), index) {}

    bool Value() const { return value_; }
    // Selecting one clears the others of its container.
    void SetValue(bool selected);
    // The user chose this button: it is selected, then its Click is raised.
    void UserChose();

private:
    bool value_ = false;
};

enum class CheckState : uint8_t { Unchecked, Checked, Grayed };

class CheckBox final : public ButtonControl {
public:
    CheckBox(std::string name, int16_t index) : ButtonControl(ControlKind::CheckBox, std::move(name), index) {}

    CheckState Value() const { return value_; }
    void SetValue(CheckState state);
    // The user clicked the box: the tick turns over, then Click is raised.
    void UserToggled();

private:
    CheckState value_ = CheckState::Unchecked;
};

}  // namespace zelvani::forms
