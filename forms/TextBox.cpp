/*
 * Stores a text box's text and look. A change of text, whether by the program or the user, fires
 * onChange, and setting the same text again fires nothing.
 */
#include "forms/TextBox.h"

namespace zelvani::forms {

void TextBox::SetText(std::u16string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed(Change::Caption);
    if (onChange) onChange();
}

// No Changed is sent back to the host, which reported this text itself.
void TextBox::UserEdited(std::u16string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (onChange) onChange();
}

void TextBox::SetFont(Font font) {
    font_ = std::move(font);
    Changed(Change::Appearance);
}

void TextBox::SetBackColor(Colour colour) {
    backColor_ = colour;
    Changed(Change::Appearance);
}

void TextBox::SetForeColor(Colour colour) {
    foreColor_ = colour;
    Changed(Change::Appearance);
}

void TextBox::SetLocked(bool on) {
    locked_ = on;
    Changed(Change::Appearance);
}

}  // namespace zelvani::forms
