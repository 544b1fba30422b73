#pragma once
#include "forms/Control.h"

namespace zelvani::forms {

// A windowless picture: at its own size from the top left corner, or stretched to the control.
class Image final : public Control {
public:
    Image(std::string name, int16_t index) : Control(ControlKind::Image, std::move(name), index) {}

    const forms::Picture& Picture() const { return picture_; }
    void SetPicture(forms::Picture picture) {
        if (picture == picture_) return;
        picture_ = picture;
        Changed(Change::Picture);
    }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) {
        stretch_ = stretch;
        Changed(Change::Appearance);
    }

private:
    forms::Picture picture_;
    bool stretch_ = false;
};

}  // namespace zelvani::forms
