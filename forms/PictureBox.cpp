/*
 * Stores a picture box's look and drawing state. Only background colour, picture, border style and
 * AutoRedraw are reported through Changed. Drawing calls go to the attached host and do nothing
 * without one, apart from Cls resetting the position.
 */
#include "forms/PictureBox.h"

#include <cmath>

#include "forms/Host.h"

namespace zelvani::forms {

void PictureBox::SetBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    Changed(Change::Appearance);
}

// The text colour and font only serve later drawing, so no change is reported.
void PictureBox::SetForeColor(Colour colour) { foreColor_ = colour; }

void PictureBox::SetFont(Font font) { font_ = std::move(font); }

void PictureBox::SetFontSize(double points) { font_.size = points; }

void PictureBox::SetPicture(forms::Picture picture) {
    if (picture == picture_) return;
    picture_ = picture;
    Changed(Change::Picture);
}

void PictureBox::SetBorderStyle(forms::BorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Changed(Change::Appearance);
}

void PictureBox::SetAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    Changed(Change::Appearance);
}

void PictureBox::Cls() {
    currentX_ = 0;
    currentY_ = 0;
    if (Host* host = AttachedHost()) host->Clear(*this);
}

// Without a host nothing is drawn and the position stays. At (0, 0), text measuring 600 by 195
// moves the position to (0, 195) with endLine, else to (600, 0).
void PictureBox::Print(std::u16string_view text, bool endLine) {
    Host* host = AttachedHost();
    if (!host) return;
    host->PrintText(*this, currentX_, currentY_, text);
    const TwipsSize size = host->MeasureText(text, font_, 0);
    if (endLine) {
        currentX_ = 0;
        currentY_ += size.height;
    } else {
        currentX_ += size.width;
    }
}

void PictureBox::DrawPolygon(std::span<const PixelPoint> points, Colour pen, Colour fill) {
    if (Host* host = AttachedHost()) host->DrawPolygon(*this, points, pen, fill);
}

TwipsSize PictureBox::InnerSize() const {
    if (borderStyle_ == forms::BorderStyle::None) return {Width(), Height()};
    // A single border is one pixel wide on every side.
    const Host* host = AttachedHost();
    // Any style but None loses one pixel on each side; without a host a pixel counts 15 twips, so
    // 2000 by 1500 gives 1970 by 1470.
    const Twips x = static_cast<Twips>(std::lround(host ? host->TwipsPerPixelX() : 15.0));
    const Twips y = static_cast<Twips>(std::lround(host ? host->TwipsPerPixelY() : 15.0));
    return {Width() - 2 * x, Height() - 2 * y};
}

}  // namespace zelvani::forms
