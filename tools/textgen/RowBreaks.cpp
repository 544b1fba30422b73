#include "tools/textgen/RowBreaks.h"

#include <algorithm>

namespace zelvani::tools {
namespace {

using reader::ReadingState;

constexpr size_t kContext = 8;

// Where each drawn character of the text landed: its index in the text and its row on its page.
struct Placed {
    size_t index;
    int32_t page;
    forms::Twips y;
};

class PlacementRecorder final : public reader::PageSurface {
public:
    PlacementRecorder(const ReadingState& state, std::vector<Placed>& placed) : state_(state), placed_(placed) {}

    forms::Colour Ink() const override { return ink_; }
    void SetInk(forms::Colour ink) override { ink_ = ink; }
    void DrawChar(char16_t, forms::Twips, forms::Twips y) override {
        // The layout has already moved past the character it draws.
        placed_.push_back({static_cast<size_t>(state_.TextPos - 2), state_.PageNo, y});
    }

private:
    const ReadingState& state_;
    std::vector<Placed>& placed_;
    forms::Colour ink_ = reader::kInkBlack;
};

bool IsWordLetter(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u'\'';
}

// A run of Latin letters (with its apostrophes) split between the two characters, and short
// enough to fit on a row of its own: the reader would show half a word at a row's end.
bool SplitsAWord(std::u16string_view text, size_t above, size_t below) {
    if (below != above + 1 || !IsWordLetter(text[above]) || !IsWordLetter(text[below])) return false;
    size_t first = above;
    while (first > 0 && IsWordLetter(text[first - 1])) --first;
    size_t end = below;
    while (end < text.size() && IsWordLetter(text[end])) ++end;
    // Half-width letters take half a column each; a longer word has to break somewhere.
    return static_cast<float>(end - first) / 2.0f <= reader::kRowEnd - 0.5f;
}

std::u16string Visible(std::u16string_view text) {
    std::u16string visible;
    for (char16_t ch : text)
        if (ch != u'【' && ch != u'】' && ch != u'\0') visible += ch;
    return visible;
}

}  // namespace

bool IsClosingPunctuation(char16_t ch) {
    return std::u16string_view(u"，。、；：？！）》」』〕】”’…—·,.;:?!)]}%").find(ch) != std::u16string_view::npos;
}

bool IsOpeningPunctuation(char16_t ch) {
    return std::u16string_view(u"（《「『〔【“‘([{").find(ch) != std::u16string_view::npos;
}

std::vector<BadRowBreak> FindBadRowBreaks(std::u16string_view text, reader::CharacterWidths& widths) {
    ReadingState state;
    state.CurText = std::u16string(text);
    std::vector<Placed> placed;
    PlacementRecorder recorder(state, placed);
    reader::PageLayout layout(state, widths, recorder);

    // Page forwards as the reader does, until a page starts past the end.
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 1;
    for (state.PageNo = 1; start >= 1 && start <= length; ++state.PageNo) {
        layout.LayoutPage(start);
        const int32_t next = state.PageStart[static_cast<size_t>(state.PageNo) + 1];
        if (next <= start) break;  // a layout that stands still would loop for ever
        start = next;
    }

    std::vector<BadRowBreak> bad;
    for (size_t k = 1; k < placed.size(); ++k) {
        const Placed& above = placed[k - 1];
        const Placed& below = placed[k];
        if (above.page == below.page && above.y == below.y) continue;
        const std::u16string_view between = text.substr(above.index, below.index - above.index);
        if (between.find(u'\r') != std::u16string_view::npos) continue;  // a new paragraph, not a wrap
        BadRowBreak item;
        if (IsClosingPunctuation(text[below.index]))
            item.kind = BadRowBreak::Kind::ClosingStartsRow;
        else if (IsOpeningPunctuation(text[above.index]))
            item.kind = BadRowBreak::Kind::OpeningEndsRow;
        else if (SplitsAWord(text, above.index, below.index))
            item.kind = BadRowBreak::Kind::WordSplit;
        else
            continue;

        // npos + 1 wraps to 0: a paragraph on the text's first line starts at its beginning.
        const size_t lineStart = text.rfind(u'\n', above.index) + 1;
        size_t lineEnd = text.find(u'\r', below.index);
        if (lineEnd == std::u16string_view::npos) lineEnd = text.size();
        const size_t from = std::max(lineStart, above.index + 1 > kContext ? above.index + 1 - kContext : 0);
        item.line = 1 + static_cast<int32_t>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(above.index), u'\n'));
        item.before = Visible(text.substr(from, above.index + 1 - from));
        item.after = Visible(text.substr(below.index, std::min(kContext, lineEnd - below.index)));
        bad.push_back(std::move(item));
    }
    return bad;
}

}  // namespace zelvani::tools
