#include "win32/host/LabelPeer.h"

#include <algorithm>

namespace zelvani::win32 {

LabelPeer::LabelPeer(PeerHost& host, forms::Control& control)
    : WindowlessPeer(host, control), label_(static_cast<const forms::Label&>(control)) {}

void LabelPeer::PaintOn(HDC dc) const {
    RECT r = host_.Scale().Rect(label_.Bounds());
    if (label_.BackStyle() == forms::BackStyle::Opaque) {
        const OwnedBrush brush(CreateSolidBrush(ToColorRef(label_.BackColor())));
        FillRect(dc, &r, brush.Get());
    }
    if (label_.Caption().empty()) return;
    const Selection font(dc, host_.Fonts().Get(label_.GetFont()));
    SetTextColor(dc, ToColorRef(label_.ForeColor()));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, Wide(label_.Caption()), static_cast<int>(label_.Caption().size()), &r, Format());
}

RECT LabelPeer::PaintedArea() const {
    const RECT r = host_.Scale().Rect(label_.Bounds());
    if (label_.Caption().empty()) return label_.BackStyle() == forms::BackStyle::Opaque ? r : RECT{};
    // The caption is drawn unclipped: where it does not fit it reaches past the rectangle (to
    // either side when centred or right-aligned, downwards when it breaks into more lines), and
    // a glyph may stand a little out of its cell. Measured as drawn, with a quarter line spare.
    const HDC dc = host_.Fonts().MeasuringDc();
    const Selection font(dc, host_.Fonts().Get(label_.GetFont()));
    RECT text = r;
    DrawTextW(dc, Wide(label_.Caption()), static_cast<int>(label_.Caption().size()), &text,
              Format() | DT_CALCRECT);
    const LONG wider = std::max<LONG>(0, (text.right - text.left) - (r.right - r.left));
    const LONG spare = std::max<LONG>(2, host_.Fonts().LineHeight(label_.GetFont()) / 4);
    return {r.left - wider - spare, r.top - spare, r.right + wider + spare,
            std::max(r.bottom, r.top + (text.bottom - text.top)) + spare};
}

UINT LabelPeer::Format() const {
    UINT format = DT_NOPREFIX | DT_NOCLIP;
    if (!label_.AutoSize() || label_.WordWrap()) format |= DT_WORDBREAK;
    if (label_.Alignment() == forms::Alignment::Centre) format |= DT_CENTER;
    if (label_.Alignment() == forms::Alignment::Right) format |= DT_RIGHT;
    return format;
}

}  // namespace zelvani::win32
