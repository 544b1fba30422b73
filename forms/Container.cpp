/*
 * Owns a container's children and their stacking order: the end of children_ is the top, so hit
 * tests walk it backwards and the z-order methods rotate one entry to either end. Adding a child
 * and reordering are reported to the host only when the container is attached to one.
 */
#include "forms/Container.h"

#include <algorithm>

#include "forms/Host.h"

namespace zelvani::forms {

void Container::Adopt(std::unique_ptr<Control> child) {
    // The parent is set before the host hears of the child, so the host can already follow it up
    // to its form.
    child->parent_ = this;
    children_.push_back(std::move(child));
    Control& added = *children_.back();
    if (Host* host = AttachedHost()) host->ControlAdded(added);
}

void Container::BringToFront(Control& child) {
    const auto found = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == children_.end()) return;
    // Example: [A, B, C] with A brought to front becomes [B, C, A], the others keeping their
    // order; a control that is not a child changes nothing and reports nothing.
    std::rotate(found, found + 1, children_.end());
    child.Changed(Change::ZOrder);
}

void Container::SendToBack(Control& child) {
    const auto found = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == children_.end()) return;
    // Example: [A, B, C] with C sent to back becomes [C, A, B].
    std::rotate(children_.begin(), found, found + 1);
    child.Changed(Change::ZOrder);
}

Control* Container::WindowlessAt(Twips x, Twips y) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const Control& child = **it;
        if (child.IsWindowed() || !child.Visible() || !child.TakesMouse()) continue;
        if (child.Bounds().Contains(x, y)) return it->get();
    }
    return nullptr;
}

Control* Container::ChildAt(Twips x, Twips y) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const Control& child = **it;
        // A windowed child under the point wins over any windowless one, whatever their places in
        // children_.
        if (child.IsWindowed() && child.Visible() && child.Bounds().Contains(x, y)) return it->get();
    }
    return WindowlessAt(x, y);
}

}  // namespace zelvani::forms
