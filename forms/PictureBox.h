#pragma once
#include <span>
#include <string_view>

#include "forms/Container.h"

namespace zelvani::forms {

enum class BorderStyle : uint8_t { None, FixedSingle, Sizable, FixedDialog };

// A windowed container with a background colour and picture, a font and a text colour, and a
// drawing surface. With AutoRedraw on, what is drawn goes into a persistent image of the inner
// area (background included) from which the box repaints itself; with it off, drawing goes
// straight to the screen and is lost at the next repaint.
class PictureBox : public Container {
public:
    PictureBox(std::string name, int16_t index) : PictureBox(ControlKind::PictureBox, std::move(name), index) {}

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    void SetFontSize(double points);
    // The background picture, drawn at the top left of the inner area.
    const forms::Picture& Picture() const { return picture_; }
    void SetPicture(forms::Picture picture);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(forms::BorderStyle style);

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    // The drawing position: where the next text's top left corner goes.
    Twips CurrentX() const { return currentX_; }
    Twips CurrentY() const { return currentY_; }
    void SetCurrentX(Twips x) { currentX_ = x; }
    void SetCurrentY(Twips y) { currentY_ = y; }

    // Clears the drawing back to the background colour and picture; the position returns to 0, 0.
    void Cls();
    // Draws a text at the drawing position in the font and text colour, letting the background
    // show between the letters. With endLine the position then moves to the start of the next
    // line; without it, it moves to the end of the text on the same line.
    void Print(std::u16string_view text, bool endLine = true);
    // A filled polygon in device pixels, outlined in pen colour with a solid one-pixel pen.
    void DrawPolygon(std::span<const PixelPoint> points, Colour pen, Colour fill);

    TwipsSize InnerSize() const override;

protected:
    PictureBox(ControlKind kind, std::string name, int16_t index) : Container(kind, std::move(name), index) {}

private:
    Colour backColor_ = kButtonFaceColour;
    Colour foreColor_ = kWindowTextColour;
    Font font_;
    forms::Picture picture_;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::FixedSingle;
    bool autoRedraw_ = false;
    Twips currentX_ = 0, currentY_ = 0;
};

}  // namespace zelvani::forms
