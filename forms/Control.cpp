/*
 * Gives a control its place in the tree and keeps the host informed: setters store a value and
 * call Changed only when it differs, and Changed finds the host by walking up the parent chain to
 * the root form on every call. The Fire methods run a handler only when the control is enabled and
 * a handler is set.
 */
#include "forms/Control.h"

#include "forms/Container.h"
#include "forms/Form.h"
#include "forms/Host.h"

namespace zelvani::forms {

Form* Control::RootForm() {
    Control* control = this;
    while (control->parent_) control = control->parent_;
    // The root counts only when it is a form; a control whose topmost container is no form has no
    // root form and so no host.
    return control->kind_ == ControlKind::Form ? static_cast<Form*>(control) : nullptr;
}

const Form* Control::RootForm() const { return const_cast<Control*>(this)->RootForm(); }

bool Control::IsWindowed() const {
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::Image:
        case ControlKind::Shape:
        // Label, Image, Shape and Line are painted by their container; every other kind, forms
        // included, is windowed.
        case ControlKind::Line: return false;
        default: return true;
    }
}

void Control::Move(Twips left, Twips top, Twips width, Twips height) {
    const TwipsRect bounds{left, top, width, height};
    // Unchanged bounds send no Geometry change; SetLeft and the other single setters come through
    // here too.
    if (bounds == bounds_) return;
    bounds_ = bounds;
    Changed(Change::Geometry);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed(Change::Visibility);
}

bool Control::IsShown() const {
    for (const Control* control = this; control; control = control->parent_) {
        if (!control->visible_) return false;
    }
    return true;
}

bool Control::ShowsWithItsForm() const {
    // The loop stops below the root, so the form's own flag is never read: a visible button on a
    // hidden form fails IsShown but passes here. A control with no parent gives true.
    for (const Control* control = this; control->parent_; control = control->parent_) {
        if (!control->visible_) return false;
    }
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(Change::Enabled);
}

void Control::SetFocus() {
    if (!IsWindowed()) return;
    Form* form = RootForm();
    // The form records the focus even when it has no host; the host is told afterwards.
    if (!form) return;
    form->NoteFocus(*this);
    if (Host* host = form->GetHost()) host->SetFocus(*this);
}

void Control::FireClick() {
    if (enabled_ && onClick) onClick();
}

void Control::FireDblClick() {
    if (enabled_ && onDblClick) onDblClick();
}

void Control::FireMouseMove(int16_t button, int16_t shift, Twips x, Twips y) {
    if (enabled_ && onMouseMove) onMouseMove(button, shift, x, y);
}

void Control::FireKeyDown(int16_t& keyCode, int16_t shift) {
    // keyCode is passed by reference, so the handler may change the key code the caller then sees.
    if (enabled_ && onKeyDown) onKeyDown(keyCode, shift);
}

void Control::Changed(Change what) {
    if (Host* host = AttachedHost()) host->ControlChanged(*this, what);
}

Host* Control::AttachedHost() const {
    const Form* form = RootForm();
    return form ? form->GetHost() : nullptr;
}

}  // namespace zelvani::forms
