#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "forms/Container.h"
#include "forms/Form.h"
#include "forms/Host.h"
#include "forms/PictureBox.h"
#include "forms/Buttons.h"
#include "forms/TextBox.h"

namespace zelvani::testing {

// A host without windows: it measures text by a simple rule, keeps forms' inner areas inside
// a fixed frame, centres forms on a screen of the given size when first shown, and records
// every drawing, focus change and close request.
class FakeFormsHost final : public forms::Host {
public:
    FakeFormsHost(forms::Twips screenWidth, forms::Twips screenHeight)
        : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    // The window frame around a form's inner area, in twips: as given to each form attached.
    struct Frame {
        forms::Twips side = 120, top = 450, bottom = 120;
    };
    Frame frame;

    struct Drawing {
        enum class Kind { Clear, Text, Polygon } kind = Kind::Clear;
        const forms::PictureBox* box = nullptr;
        bool persistent = false;  // drawn while the box's persistent image was on
        forms::Twips x = 0, y = 0;
        std::u16string text;
        forms::Colour colour = 0;
        forms::Font font;
        std::vector<forms::PixelPoint> points;
        forms::Colour pen = 0, fill = 0;
    };
    std::vector<Drawing> drawings;
    std::vector<const forms::Control*> focused;
    int closeRequests = 0;
    int changes = 0;
    int measured = 0;  // texts measured

    // Text is as wide as its characters at one em each (points × 20 twips) and one and a
    // quarter em high; wrapped text breaks at the wrap width.
    forms::TwipsSize MeasureText(std::u16string_view text, const forms::Font& font, forms::Twips wrapWidth) override {
        ++measured;
        const forms::Twips em = static_cast<forms::Twips>(std::lround(font.size * 20));
        const forms::Twips lineHeight = em + em / 4;
        const forms::Twips width = static_cast<forms::Twips>(text.size()) * em;
        if (wrapWidth <= 0 || width <= wrapWidth) return {width, lineHeight};
        const forms::Twips perLine = std::max<forms::Twips>(1, wrapWidth / em);
        const forms::Twips lines = (static_cast<forms::Twips>(text.size()) + perLine - 1) / perLine;
        return {wrapWidth, lines * lineHeight};
    }

    void ControlAdded(forms::Control& control) override {
        if (control.Kind() == forms::ControlKind::Form) Place(static_cast<forms::Form&>(control));
    }

    void ControlChanged(forms::Control& control, forms::Change what) override {
        ++changes;
        if (control.Kind() != forms::ControlKind::Form) return;
        auto& form = static_cast<forms::Form&>(control);
        if (what == forms::Change::Visibility && form.Visible() && !shownOnce_) {
            shownOnce_ = true;
            if (form.StartUpPosition() == forms::StartUpPosition::CentreScreen) {
                form.HostPlaced({(screenWidth_ - form.Width()) / 2, (screenHeight_ - form.Height()) / 2, form.Width(),
                                 form.Height()},
                                form.InnerArea());
            }
        }
        if (what == forms::Change::Geometry) Place(form);
    }

    void Clear(forms::PictureBox& box) override { Record(Drawing::Kind::Clear, box); }
    void PrintText(forms::PictureBox& box, forms::Twips x, forms::Twips y, std::u16string_view text) override {
        Drawing& drawing = Record(Drawing::Kind::Text, box);
        drawing.x = x;
        drawing.y = y;
        drawing.text = text;
        drawing.colour = box.ForeColor();
        drawing.font = box.GetFont();
    }
    void DrawPolygon(forms::PictureBox& box, std::span<const forms::PixelPoint> points, forms::Colour pen,
                     forms::Colour fill) override {
        Drawing& drawing = Record(Drawing::Kind::Polygon, box);
        drawing.points.assign(points.begin(), points.end());
        drawing.pen = pen;
        drawing.fill = fill;
    }

    void SetFocus(forms::Control& control) override {
        focused.push_back(&control);
        focus_ = &control;
    }
    // The control that has the focus as the system sees it: the last one given it, shown or not.
    forms::Control* Focus() const { return focus_; }

    // A key pressed as the system delivers it: to the control that has the focus, or to the form
    // when none has, with the form first when it previews keys. What no handler takes reaches the
    // control as the system's controls take it: Space clicks a button or turns over a check box,
    // and a character (given as `typed`) goes into a text box.
    void PressKey(forms::Form& form, int16_t keyCode, int16_t shift = 0, char16_t typed = 0) {
        forms::Control* target = focus_ ? focus_ : &form;
        if (form.DispatchKeyDown(target, keyCode, shift) == 0) return;
        constexpr int16_t kSpace = 32;
        switch (target->Kind()) {
            case forms::ControlKind::OptionButton:
                if (keyCode == kSpace) static_cast<forms::OptionButton&>(*target).UserChose();
                break;
            case forms::ControlKind::CheckBox:
                if (keyCode == kSpace) static_cast<forms::CheckBox&>(*target).UserToggled();
                break;
            case forms::ControlKind::CommandButton:
                if (keyCode == kSpace) target->FireClick();
                break;
            case forms::ControlKind::TextBox: {
                auto& box = static_cast<forms::TextBox&>(*target);
                if (typed && !box.Locked()) box.UserEdited(box.Text() + typed);
                break;
            }
            default: break;
        }
    }

    void FormGone(forms::Form&) override {}

    void RequestClose(forms::Form& form) override {
        ++closeRequests;
        if (form.FireUnload()) form.SetVisible(false);
    }

    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }

    // The user moves the window: the host learns the new place from the system.
    void UserMoves(forms::Form& form, forms::Twips left, forms::Twips top) {
        form.HostPlaced({left, top, form.Width(), form.Height()}, form.InnerArea());
    }

    // A click at a point of the form's inner area reaches the topmost shown control there that
    // takes the mouse, looking into windowed containers as the system does; false when the
    // point finds no control, or one without a click handler.
    bool ClickAt(forms::Form& form, forms::Twips x, forms::Twips y) {
        forms::Control* target = Find(form, x, y);
        if (!target || !target->onClick) return false;
        target->FireClick();
        return true;
    }

    // The control a click at that point would reach.
    forms::Control* Find(forms::Container& container, forms::Twips x, forms::Twips y) {
        if (!container.IsShown()) return nullptr;
        forms::Control* hit = container.ChildAt(x, y);
        if (!hit) return &container;
        if (hit->IsWindowed() && (hit->Kind() == forms::ControlKind::PictureBox)) {
            return Find(static_cast<forms::Container&>(*hit), x - hit->Left(), y - hit->Top());
        }
        return hit;
    }

private:
    Drawing& Record(Drawing::Kind kind, const forms::PictureBox& box) {
        Drawing& drawing = drawings.emplace_back();
        drawing.kind = kind;
        drawing.box = &box;
        drawing.persistent = box.AutoRedraw();
        return drawing;
    }

    void Place(forms::Form& form) {
        form.HostPlaced(form.Bounds(), {frame.side, frame.top, form.Width() - 2 * frame.side,
                                        form.Height() - frame.top - frame.bottom});
    }

    forms::Twips screenWidth_, screenHeight_;
    bool shownOnce_ = false;
    forms::Control* focus_ = nullptr;
};

}  // namespace zelvani::testing
