#pragma once
#include <span>
#include <string_view>

#include "forms/Types.h"

namespace zelvani::forms {

class Control;
class Form;
class PictureBox;
enum class Change : uint8_t;

// What the forms need of the platform that shows them. The Win32 host makes real windows; the
// tests' host records what it is asked.
class Host {
public:
    virtual ~Host() = default;

    // The tree changed: a control was added, or something about it changed.
    virtual void ControlAdded(Control& control) = 0;
    virtual void ControlChanged(Control& control, Change what) = 0;

    // Size of a text in a font; with a wrap width above 0 the text breaks into lines that fit it.
    virtual TwipsSize MeasureText(std::u16string_view text, const Font& font, Twips wrapWidth) = 0;

    // Drawing on a picture box or form: into its persistent image while that is on, otherwise
    // straight onto the screen, where it lasts until the next repaint.
    virtual void Clear(PictureBox& box) = 0;
    // Draws a text with its top left corner at (x, y) in the box's font and text colour.
    virtual void PrintText(PictureBox& box, Twips x, Twips y, std::u16string_view text) = 0;
    // A filled polygon in device pixels, outlined with a solid one-pixel pen.
    virtual void DrawPolygon(PictureBox& box, std::span<const PixelPoint> points, Colour pen, Colour fill) = 0;

    virtual void SetFocus(Control& control) = 0;
    // Asks the form's window to close: the form's unload handler decides.
    virtual void RequestClose(Form& form) = 0;
    // The form is being destroyed, its controls still whole: the host lets go of everything it
    // keeps for them.
    virtual void FormGone(Form& form) = 0;
    // Screen twips per device pixel, horizontally and vertically.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
};

}  // namespace zelvani::forms
