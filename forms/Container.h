#pragma once
#include <memory>
#include <vector>

#include "forms/Control.h"

namespace zelvani::forms {

// A control that holds others. Its children are kept in stacking order, bottom first; windowed
// children always stand above the windowless ones their container paints.
class Container : public Control {
public:
    using Control::Control;

    template <class T, class... Args>
    T& Add(std::string name, int16_t index = kNoIndex, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), index, std::forward<Args>(args)...);
        T& added = *child;
        Adopt(std::move(child));
        return added;
    }

    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }

    // Top of the stacking order (front) or its bottom (back).
    void BringToFront(Control& child);
    void SendToBack(Control& child);

    // Size of the area inside the border, in which the children are placed.
    virtual TwipsSize InnerSize() const { return {Width(), Height()}; }

    // The topmost shown, windowless child under the point (inner twips) that takes the mouse.
    Control* WindowlessAt(Twips x, Twips y) const;
    // The topmost shown child under the point, windowed children first, that takes the mouse.
    Control* ChildAt(Twips x, Twips y) const;

private:
    void Adopt(std::unique_ptr<Control> child);
    std::vector<std::unique_ptr<Control>> children_;
};

}  // namespace zelvani::forms
