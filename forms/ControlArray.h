#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "forms/Container.h"

namespace zelvani::forms {

// Controls of one kind that share a name and are told apart by a 16-bit index. One handler
// serves them all and receives the index of the control the event came from.
template <class T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    T& Add(Container& parent, int16_t index) {
        T& control = parent.Add<T>(name_, index);
        elements_[index] = &control;
        Bind(control);
        return control;
    }

    T& operator()(int16_t index) const {
        const auto found = elements_.find(index);
        if (found == elements_.end()) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
        return *found->second;
    }
    bool Has(int16_t index) const { return elements_.count(index) != 0; }
    const std::map<int16_t, T*>& Elements() const { return elements_; }
    const std::string& Name() const { return name_; }

    std::function<void(int16_t index)> onClick;
    std::function<void(int16_t index)> onDblClick;
    std::function<void(int16_t index, int16_t button, int16_t shift, Twips x, Twips y)> onMouseMove;

private:
    void Bind(T& control) {
        const int16_t index = control.Index();
        control.onClick = [this, index] {
            if (onClick) onClick(index);
        };
        control.onDblClick = [this, index] {
            if (onDblClick) onDblClick(index);
        };
        control.onMouseMove = [this, index](int16_t button, int16_t shift, Twips x, Twips y) {
            if (onMouseMove) onMouseMove(index, button, shift, x, y);
        };
    }

    std::string name_;
    std::map<int16_t, T*> elements_;
};

}  // namespace zelvani::forms
