#include "reader/layout/PageLayout.h"

namespace zelvani::reader {

std::optional<int16_t> RowExtraFor(forms::Twips innerHeight) {
    constexpr forms::Twips kGridHeight = 11010;
    if (innerHeight <= kGridHeight) return std::nullopt;
    const forms::Twips spare = innerHeight - kGridHeight;
    forms::Twips extra = spare / kPageRows;
    const forms::Twips twiceRest = 2 * (spare % kPageRows);
    if (twiceRest > kPageRows || (twiceRest == kPageRows && extra % 2 != 0)) ++extra;
    return static_cast<int16_t>(extra);
}

CharacterWidths::CharacterWidths(const platform::AnsiCodePage& codePage)
    : codePage_(codePage), known_(0x10000, kUnknown) {}

bool CharacterWidths::IsFullWidth(char16_t ch) {
    uint8_t& known = known_[ch];
    if (known == kUnknown) {
        const std::string bytes = codePage_.ToAnsi(std::u16string_view(&ch, 1));
        uint16_t code = '?';
        if (!bytes.empty()) {
            code = 0;
            for (const char byte : bytes) code = static_cast<uint16_t>((code << 8) | static_cast<uint8_t>(byte));
        }
        known = static_cast<int16_t>(code) <= 0 ? kFull : kHalf;
    }
    return known == kFull;
}

void PageLayout::LayoutPage(int32_t start) {
    ReadingState& s = state_;
    s.CurRow = 1;
    s.CurCol = 1.0f;
    s.TextPos = start;
    surface_.SetInk(kInkBlack);

    const auto length = static_cast<int64_t>(s.CurText.size());
    while (s.CurRow <= kPageRows) {
        if (s.TextPos < 1 || s.TextPos > length) break;
        const char16_t ch = s.CurText[static_cast<size_t>(s.TextPos - 1)];
        ++s.TextPos;
        if (ch == u'\r') {
            // The line feed after a carriage return is passed over unread. A break right after a
            // wrapped row starts no row of its own: the wrap has started one already.
            ++s.TextPos;
            if (s.Wrapped) {
                s.Wrapped = false;
            } else {
                ++s.CurRow;
                s.CurCol = 1.0f;
            }
        } else if (ch == u'【') {
            surface_.SetInk(kInkRed);
        } else if (ch == u'】') {
            surface_.SetInk(kInkBlack);
        } else {
            PrintChar(ch);
        }
    }

    const auto next = static_cast<size_t>(s.PageNo) + 1;
    if (s.PageStart.size() <= next) s.PageStart.resize(next + 1, 0);
    s.PageStart[next] = s.TextPos;
}

void PageLayout::PrintChar(char16_t ch) {
    ReadingState& s = state_;
    // The NUL characters that pad the end of a deciphered text take their cells but show
    // nothing (the system would draw them as boxes).
    if (ch != u'\0') surface_.DrawChar(ch, CellX(s.CurCol), CellY(s.CurRow, s.RowExtra));
    s.Wrapped = false;
    s.CurCol += widths_.IsFullWidth(ch) ? 1.0f : 0.5f;
    if (s.CurCol >= kRowEnd) {
        s.CurCol = 1.0f;
        ++s.CurRow;
        s.Wrapped = true;
    }
}

}  // namespace zelvani::reader
