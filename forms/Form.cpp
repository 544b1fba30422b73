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

TwipsSize Form::InnerSize() const { return innerKnown_ ? inner_ : TwipsSize{Width(), Height()}; }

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
    int16_t cancel = 0;
    if (onUnload) onUnload(cancel);
    return cancel == 0;
}

int16_t Form::DispatchKeyDown(Control* focused, int16_t keyCode, int16_t shift) {
    if (focused) activeControl_ = focused;
    if (keyPreview_) FireKeyDown(keyCode, shift);
    if (keyCode == 0 || !focused) return keyCode;
    if (focused != this || !keyPreview_) focused->FireKeyDown(keyCode, shift);
    return keyCode;
}

void Form::HostPlaced(const TwipsRect& outer, const TwipsSize& inner) {
    StoreBounds(outer);
    inner_ = inner;
    innerKnown_ = true;
}

}  // namespace zelvani::forms
