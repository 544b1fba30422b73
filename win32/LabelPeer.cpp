/*
 * Paints a Label on its container's device context. An opaque back style fills the bounds first.
 * The caption is then drawn transparently in the fore colour and the label's font within those
 * bounds.
 */
#include "win32/LabelPeer.h"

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
    // No prefix, so an ampersand shows as itself; no clipping, so text may run past the bounds.
    UINT format = DT_NOPREFIX | DT_NOCLIP;
    // A label that sizes itself to its text without word wrap is drawn without breaking at words.
    if (!label_.AutoSize() || label_.WordWrap()) format |= DT_WORDBREAK;
    if (label_.Alignment() == forms::Alignment::Centre) format |= DT_CENTER;
    if (label_.Alignment() == forms::Alignment::Right) format |= DT_RIGHT;
    DrawTextW(dc, Wide(label_.Caption()), static_cast<int>(label_.Caption().size()), &r, format);
}

}  // namespace zelvani::win32
