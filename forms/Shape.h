#pragma once
#include "forms/Control.h"
#include "forms/Label.h"

namespace zelvani::forms {

enum class ShapeKind : uint8_t { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
// Transparent lets the back show through; the others fill with the fill colour as a solid
// fill or as hatching.
enum class FillStyle : uint8_t {
    Solid, Transparent, HorizontalLine, VerticalLine, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross
};
enum class LineStyle : uint8_t { Transparent, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };
// How the pen combines with what is below: CopyPen draws in the colours; Blackness draws
// everything black.
enum class DrawMode : uint8_t { Blackness = 1, CopyPen = 13 };

// A windowless outline with a fill. The mouse passes through it.
class Shape final : public Control {
public:
    Shape(std::string name, int16_t index) : Control(ControlKind::Shape, std::move(name), index) {}
    bool TakesMouse() const override { return false; }

    struct Look {
        ShapeKind kind = ShapeKind::Rectangle;
        Colour borderColor = kWindowTextColour;
        LineStyle borderStyle = LineStyle::Solid;
        int16_t borderWidth = 1;  // pixels
        Colour fillColor = 0x000000;
        FillStyle fillStyle = FillStyle::Transparent;
        Colour backColor = kWindowBackgroundColour;
        forms::BackStyle backStyle = forms::BackStyle::Transparent;
        forms::DrawMode drawMode = forms::DrawMode::CopyPen;
        friend bool operator==(const Look&, const Look&) = default;
    };
    const Look& GetLook() const { return look_; }
    void SetLook(const Look& look) {
        look_ = look;
        Changed(Change::Appearance);
    }

private:
    Look look_;
};

}  // namespace zelvani::forms
