#include "forms/Label.h"

#include "forms/Host.h"

namespace zelvani::forms {

void Label::SetCaption(std::u16string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Refit();
    Changed(Change::Caption);
}

void Label::SetFont(Font font) {
    font_ = std::move(font);
    Refit();
    Changed(Change::Appearance);
}

void Label::SetForeColor(Colour colour) {
    if (colour == foreColor_) return;
    foreColor_ = colour;
    Changed(Change::Appearance);
}

void Label::SetBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    Changed(Change::Appearance);
}

void Label::SetBackStyle(forms::BackStyle style) {
    backStyle_ = style;
    Changed(Change::Appearance);
}

void Label::SetAlignment(forms::Alignment alignment) {
    alignment_ = alignment;
    Changed(Change::Appearance);
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Refit();
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    Refit();
}

Label& TextLabel(Label& label, Twips left, Twips top, std::u16string caption, Font font, Colour colour) {
    label.Move(left, top, 0, 0);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetAutoSize(true);
    label.SetFont(std::move(font));
    label.SetForeColor(colour);
    label.SetCaption(std::move(caption));
    return label;
}

void Label::Refit() {
    fitDue_ = autoSize_ && AttachedHost();
    if (fitDue_) Changed(Change::Geometry);
}

TwipsRect Label::Bounds() const {
    if (fitDue_) Fit();
    return Control::Bounds();
}

void Label::Move(Twips left, Twips top, Twips width, Twips height) {
    // A place and size given after the caption changed win over its measured size, as they
    // would had the caption been measured at once.
    fitDue_ = false;
    Control::Move(left, top, width, height);
}

void Label::Fit() const {
    fitDue_ = false;
    Host* host = AttachedHost();
    if (!host) return;
    const TwipsRect now = Control::Bounds();
    const TwipsSize size = host->MeasureText(caption_, font_, wordWrap_ ? now.width : 0);
    // Only the stored size changes: the host already heard of the change that made it due.
    const_cast<Label*>(this)->StoreBounds({now.left, now.top, wordWrap_ ? now.width : size.width, size.height});
}

}  // namespace zelvani::forms
