#pragma once
#include <optional>

#include "forms/Control.h"

namespace zelvani::forms {

enum class BackStyle : uint8_t { Transparent, Opaque };
enum class Alignment : uint8_t { Left, Right, Centre };

// A windowless text. With AutoSize it takes the size of its text (measured by the host);
// otherwise the text breaks into lines within its width. A label takes clicks over its whole
// rectangle, with or without text, transparent or not.
//
// The measuring waits until the label's bounds are first asked for (to paint it, to find what
// the mouse is over, or by the program): a label on a page nobody has opened costs no font.
class Label final : public Control {
public:
    Label(std::string name, int16_t index) : Control(ControlKind::Label, std::move(name), index) {}

    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);

    const Font& GetFont() const { return font_; }
    void SetFont(Font font);

    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    forms::BackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(forms::BackStyle style);
    forms::Alignment Alignment() const { return alignment_; }
    void SetAlignment(forms::Alignment alignment);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // With AutoSize: keep the width and grow downwards instead of growing sideways.
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    TwipsRect Bounds() const override;
    void Move(Twips left, Twips top, Twips width, Twips height) override;

private:
    // The caption, its font or the sizing changed: with AutoSize the size is measured again.
    void CaptionResized();
    // A measured size not stored yet becomes the stored one.
    void KeepFittedSize();
    TwipsRect FittedBounds(const TwipsSize& fitted) const;

    std::u16string caption_;
    Font font_;
    Colour foreColor_ = kWindowTextColour;
    Colour backColor_ = kButtonFaceColour;
    forms::BackStyle backStyle_ = forms::BackStyle::Opaque;
    forms::Alignment alignment_ = forms::Alignment::Left;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    // The caption's measured size and the host that measured it: kept, like a cache, by the
    // const getter that first needs it; a label first seen by a host is measured by it.
    mutable bool fitDue_ = false;
    mutable std::optional<TwipsSize> fitted_;
    mutable const Host* fittedBy_ = nullptr;
};

// Makes `label` a transparent label at (left, top) that takes the size of its text.
Label& TextLabel(Label& label, Twips left, Twips top, std::u16string caption, Font font = Font{},
                 Colour colour = kWindowTextColour);

}  // namespace zelvani::forms
