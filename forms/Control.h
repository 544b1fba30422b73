#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "forms/Types.h"

namespace zelvani::forms {

class Container;
class Form;
class Host;

enum class ControlKind : uint8_t {
    Form, PictureBox, Label, Image, Shape, Line, TextBox, OptionButton, CheckBox, CommandButton
};

// What changed on a control, so that the host can bring its window or its painting up to date.
enum class Change : uint8_t { Geometry, Visibility, Appearance, Caption, Picture, ZOrder, Value, Enabled };

inline constexpr int16_t kNoIndex = -1;

// Mouse buttons and shift state as the events report them.
inline constexpr int16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int16_t kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

// A control is data plus events: its place and size in twips inside its parent's inner area,
// its look, and the handlers the program gives it. It does not paint; the host does, and the
// host is told of every change.
class Control {
public:
    Control(ControlKind kind, std::string name, int16_t index) : kind_(kind), name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int16_t Index() const { return index_; }
    Container* Parent() const { return parent_; }
    // The form at the root of the tree, or nothing for a control not yet placed in one.
    Form* RootForm();
    const Form* RootForm() const;

    // Windowed controls are real windows of the platform; the others are painted by their container.
    bool IsWindowed() const;
    // Whether the mouse finds this control: shapes and lines let it through to what lies below.
    virtual bool TakesMouse() const { return true; }

    // Geometry. Twips in the parent's inner area.
    virtual TwipsRect Bounds() const { return bounds_; }
    Twips Left() const { return Bounds().left; }
    Twips Top() const { return Bounds().top; }
    Twips Width() const { return Bounds().width; }
    Twips Height() const { return Bounds().height; }
    void SetLeft(Twips left) { Move(left, Top(), Width(), Height()); }
    void SetTop(Twips top) { Move(Left(), top, Width(), Height()); }
    void SetWidth(Twips width) { Move(Left(), Top(), width, Height()); }
    void SetHeight(Twips height) { Move(Left(), Top(), Width(), height); }
    virtual void Move(Twips left, Twips top, Twips width, Twips height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible itself and inside visible containers up to the form.
    bool IsShown() const;
    // The same, the form's own visibility aside: whether it shows whenever its form does.
    bool ShowsWithItsForm() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }

    // Gives this control the keyboard focus (windowed controls only; others ignore it).
    void SetFocus();

    // Event handlers. A control array gives every element the same handler, bound to its index.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int16_t button, int16_t shift, Twips x, Twips y)> onMouseMove;
    std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;

    // Raised by the host (or a test) when the user acts on the control.
    void FireClick();
    void FireDblClick();
    void FireMouseMove(int16_t button, int16_t shift, Twips x, Twips y);
    void FireKeyDown(int16_t& keyCode, int16_t shift);

protected:
    // Tells the host, when there is one, that something about this control changed.
    void Changed(Change what);
    Host* AttachedHost() const;
    // Sets the bounds without telling the host (for sizes the host itself reports).
    void StoreBounds(const TwipsRect& bounds) { bounds_ = bounds; }

private:
    friend class Container;
    ControlKind kind_;
    std::string name_;
    int16_t index_;
    Container* parent_ = nullptr;
    TwipsRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::u16string tag_;
};

}  // namespace zelvani::forms
