/*
 * Setters store the label's look and report it through Changed. Caption, font and sizing changes
 * also mark the text for measuring. Bounds measures through the attached host only when asked and
 * caches the result. KeepFittedSize folds that cached size into the stored bounds before anything
 * can discard it.
 */
#include "forms/Label.h"

#include "forms/Host.h"

namespace zelvani::forms {

void Label::SetCaption(std::u16string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    CaptionResized();
    Changed(Change::Caption);
}

void Label::SetFont(Font font) {
    font_ = std::move(font);
    CaptionResized();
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

// The size measured under the old setting is kept first, so turning AutoSize off leaves the label
// at its text's size rather than an older stored one.
void Label::SetAutoSize(bool autoSize) {
    KeepFittedSize();
    autoSize_ = autoSize;
    CaptionResized();
}

void Label::SetWordWrap(bool wordWrap) {
    KeepFittedSize();
    wordWrap_ = wordWrap;
    CaptionResized();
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

void Label::CaptionResized() {
    KeepFittedSize();
    fitDue_ = true;
    // Geometry is reported only with AutoSize on and a host attached; the measuring itself waits
    // for Bounds.
    if (autoSize_ && AttachedHost()) Changed(Change::Geometry);
}

void Label::KeepFittedSize() {
    if (!fitted_) return;
    StoreBounds(FittedBounds(*fitted_));
    fitted_.reset();
}

TwipsRect Label::FittedBounds(const TwipsSize& fitted) const {
    const TwipsRect stored = Control::Bounds();
    // Stored (100, 200, 1500, 300) with text measured 2400 by 195 gives (100, 200, 2400, 195), or
    // (100, 200, 1500, 195) with WordWrap.
    return {stored.left, stored.top, wordWrap_ ? stored.width : fitted.width, fitted.height};
}

TwipsRect Label::Bounds() const {
    Host* host = autoSize_ ? AttachedHost() : nullptr;
    if (!host) return Control::Bounds();
    // Measures again when due or when another host asks; a wrap width of 0 keeps the text on one
    // line.
    if (fitDue_ || fittedBy_ != host) {
        fitted_ = host->MeasureText(caption_, font_, wordWrap_ ? Control::Bounds().width : 0);
        fittedBy_ = host;
        fitDue_ = false;
    }
    // An empty cache here means KeepFittedSize already moved the measured size into the stored
    // bounds.
    return fitted_ ? FittedBounds(*fitted_) : Control::Bounds();
}

void Label::Move(Twips left, Twips top, Twips width, Twips height) {
    // A place and size given after the caption changed win over its measured size, as they
    // would had the caption been measured at once; a host attached later measures it again.
    KeepFittedSize();
    fitDue_ = false;
    fittedBy_ = AttachedHost();
    Control::Move(left, top, width, height);
}

}  // namespace zelvani::forms
