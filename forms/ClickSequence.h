#pragma once
#include <cstdint>

#include "forms/Control.h"

namespace zelvani::forms {

// The left button's presses and releases over the controls, as the system reports them, turned
// into Click and DblClick in the classic order. A press and a release on the same control is a
// Click. The second press of a double-click raises DblClick on the control under it and ends
// there: neither it nor its release is ever a second Click, even where the first click put
// another control in the same place (the next page's button).
class ClickSequence {
public:
    enum class Press : uint8_t { Single, SecondOfDouble };

    void ButtonDown(Control& target, Press press);
    void ButtonUp(Control& target);
    // The control is going away: no release will find it pressed.
    void Forget(const Control& control);

private:
    Control* pressed_ = nullptr;
};

}  // namespace zelvani::forms
