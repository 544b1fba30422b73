// The catalogue: topic selection with its pointer, the entry list and the entry marker.
#include <cmath>
#include <string>

#include "reader/layout/CatalogueTable.h"
#include "reader/Form1.h"
#include "resources/art/PictureIds.h"

namespace zelvani::reader {

using forms::Twips;

namespace {

constexpr forms::Colour kPointerColour = 0x00FFFFFF;
// The pointer's two fixed corners lie under the entry panel, in catalogue pixels.
constexpr forms::PixelPoint kPointerBase[] = {{544, 139}, {545, 217}};

bool IsTopicNumber(int16_t n) { return n >= 1 && n <= kLastTopic; }

// A tag read as a number: the selected flag is "1" or "0"; anything else counts as 0.
int TagNumber(const std::u16string& tag) {
    int value = 0;
    for (char16_t ch : tag) {
        if (ch < u'0' || ch > u'9') return 0;
        value = value * 10 + (ch - u'0');
    }
    return value;
}

}  // namespace

void Form1::SelectTopic(int16_t index) {
    if (!IsTopicNumber(index) || index == 1 || TagNumber(Image1(index).Tag()) != 0) return;

    Image1(index).SetPicture(Image20(index).Picture());
    Image1(index).SetTag(u"1");
    UnmarkTopic();
    state.CurTopic = index;

    // The apex: the middle of the top edge for the bottom row, else the middle of the right edge.
    const forms::Image& button = Image1(index);
    Twips apexX, apexY;
    if (index > 12) {
        apexX = button.Left() + 650;
        apexY = button.Top();
    } else {
        apexX = button.Left() + 1305;
        apexY = button.Top() + 217;
    }
    Line1->SetY1(index < 4 ? 3240 : index <= 8 ? 3330 : 3500);

    Pic3->Cls();
    const auto& screen = services_.screen;
    const int tppX = static_cast<int>(screen.TwipsPerPixelX());
    const int tppY = static_cast<int>(screen.TwipsPerPixelY());
    const forms::PixelPoint pointer[] = {kPointerBase[0], kPointerBase[1], {apexX / tppX, apexY / tppY}};
    Pic3->DrawPolygon(pointer, kPointerColour, kPointerColour);

    FillEntries(state.CurTopic);
}

void Form1::FillEntries(int16_t topic) {
    const Topic& entries = TopicAt(topic);
    Lab2->SetCaption(std::u16string(entries.title));
    for (int16_t slot = 1; slot <= kEntrySlots; ++slot) {
        const size_t at = static_cast<size_t>(slot - 1);
        Lab1(slot).SetCaption(at < entries.entries.size() ? std::u16string(entries.entries[at]) : u"");
    }
    state.CurEntry = 1;
    MarkEntry();
}

void Form1::MarkEntry() {
    if (state.CurEntry < 1 || state.CurEntry > kEntrySlots) return;
    Image2->SetTop(Lab1(state.CurEntry).Top() - 220);
}

void Form1::UnmarkTopic() {
    if (!IsTopicNumber(state.CurTopic)) return;
    Image1(state.CurTopic).SetPicture({});
    Image1(state.CurTopic).SetTag(u"0");
}

}  // namespace zelvani::reader
