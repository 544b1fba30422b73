/*
 * Keeps the state of the button controls and reports every stored change to the host through
 * Changed, with the kind that tells it what to update. Option buttons keep one selection per
 * container by clearing their option-button siblings, and the user-action methods set the value
 * first and only then raise Click.
 */
#include "forms/Buttons.h"

#include "forms/Container.h"

namespace zelvani::forms {

void ButtonControl::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

void ButtonControl::SetFont(Font font) {
    font_ = std::move(font);
    Changed(Change::Appearance);
}

void ButtonControl::SetBackColor(Colour colour) {
    backColor_ = colour;
    Changed(Change::Appearance);
}

void ButtonControl::SetForeColor(Colour colour) {
    foreColor_ = colour;
    Changed(Change::Appearance);
}

void OptionButton::SetValue(bool selected) {
    // Siblings are cleared even when this button is already selected; a button with no parent, or
    // SetValue(false), leaves the others alone.
    if (selected && Parent()) {
        for (const auto& sibling : Parent()->Children()) {
            if (sibling.get() == this || sibling->Kind() != ControlKind::OptionButton) continue;
            auto& other = static_cast<OptionButton&>(*sibling);
            if (other.value_) {
                // value_ is cleared directly rather than through SetValue, so each cleared sibling
                // reports one Value change and starts no sibling walk of its own.
                other.value_ = false;
                other.Changed(Change::Value);
            }
        }
    }
    if (selected == value_) return;
    value_ = selected;
    Changed(Change::Value);
}

void OptionButton::UserChose() {
    SetValue(true);
    FireClick();
}

void CheckBox::SetValue(CheckState state) {
    if (state == value_) return;
    value_ = state;
    Changed(Change::Value);
}

void CheckBox::UserToggled() {
    // Checked becomes Unchecked; Unchecked and Grayed both become Checked.
    SetValue(value_ == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked);
    FireClick();
}

}  // namespace zelvani::forms
