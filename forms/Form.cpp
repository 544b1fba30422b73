#include "forms/Form.h"

#include "forms/Host.h"

namespace zelvani::forms {

Form::~Form() {
    if (host_) host_->FormGone(*this);
}

void Form::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    Changed(Change::Caption);
}

TwipsSize Form::InnerSize() const {
    const TwipsRect inner = InnerArea();
    return {inner.width, inner.height};
}

TwipsRect Form::InnerArea() const { return innerKnown_ ? inner_ : TwipsRect{0, 0, Width(), Height()}; }

void Form::AttachHost(Host* host) {
    host_ = host;
    if (!host_) return;
    host_->ControlAdded(*this);
}

void Form::Close() {
    if (host_) {
        host_->RequestClose(*this);
    } else if (FireUnload()) {
        SetVisible(false);
    }
}

void Form::FireLoad() {
    if (onLoad) onLoad();
}

bool Form::FireUnload() {
    // A close request that arrives while the handler is still asking (its question runs a
    // message loop of its own) asks nothing more: the answer on show decides.
    if (unloading_) return false;
    unloading_ = true;
    int16_t cancel = 0;
    if (onUnload) onUnload(cancel);
    unloading_ = false;
    return cancel == 0;
}

int16_t Form::DispatchKeyDown(Control* focused, int16_t keyCode, int16_t shift) {
    if (focused) activeControl_ = focused;
    if (keyPreview_) FireKeyDown(keyCode, shift);
    if (keyCode == 0 || !focused) return keyCode;
    if (focused != this || !keyPreview_) focused->FireKeyDown(keyCode, shift);
    return keyCode;
}

void Form::HostPlaced(const TwipsRect& outer, const TwipsRect& inner) {
    StoreBounds(outer);
    inner_ = inner;
    innerKnown_ = true;
}

}  // namespace zelvani::forms
