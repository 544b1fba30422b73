#pragma once
#include "forms/Control.h"

namespace zelvani::forms {

// A windowless straight line between two points of its container. The mouse passes through it.
class Line final : public Control {
public:
    Line(std::string name, int16_t index) : Control(ControlKind::Line, std::move(name), index) {}
    bool TakesMouse() const override { return false; }

    Twips X1() const { return x1_; }
    Twips Y1() const { return y1_; }
    Twips X2() const { return x2_; }
    Twips Y2() const { return y2_; }
    void SetEnds(Twips x1, Twips y1, Twips x2, Twips y2);
    void SetY1(Twips y1) { SetEnds(x1_, y1, x2_, y2_); }

    Colour BorderColor() const { return borderColor_; }
    void SetBorderColor(Colour colour);
    int16_t BorderWidth() const { return borderWidth_; }  // pixels
    void SetBorderWidth(int16_t width);

    // The rectangle spanned by the two ends.
    TwipsRect Bounds() const override;
    // Moving a line shifts both ends; its size follows from them.
    void Move(Twips left, Twips top, Twips width, Twips height) override;

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour borderColor_ = kWindowTextColour;
    int16_t borderWidth_ = 1;
};

}  // namespace zelvani::forms
