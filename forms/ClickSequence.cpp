#include "forms/ClickSequence.h"

#include <utility>

namespace zelvani::forms {

void ClickSequence::ButtonDown(Control& target, Press press) {
    if (press == Press::Single) {
        pressed_ = &target;
        return;
    }
    pressed_ = nullptr;
    target.FireDblClick();
}

void ClickSequence::ButtonUp(Control& target) {
    // Let go of the press before the handler runs: it may pump messages, and the next press
    // must start afresh.
    if (std::exchange(pressed_, nullptr) == &target) target.FireClick();
}

void ClickSequence::Forget(const Control& control) {
    if (pressed_ == &control) pressed_ = nullptr;
}

}  // namespace zelvani::forms
