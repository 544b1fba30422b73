// The page frame: opening texts and entries, turning pages, closing the page, the page colour.
#include <string>

#include "content/EntryText.h"
#include "forms/Decimal.h"
#include "reader/layout/CatalogueTable.h"
#include "reader/Form1.h"

namespace zelvani::reader {

using forms::Decimal;

namespace {

// The page surface pp1: the ink is its text colour, and each character is printed at its cell.
class PictureBoxPage final : public PageSurface {
public:
    explicit PictureBoxPage(forms::PictureBox& box) : box_(box) {}
    forms::Colour Ink() const override { return box_.ForeColor(); }
    void SetInk(forms::Colour ink) override { box_.SetForeColor(ink); }
    void DrawChar(char16_t ch, forms::Twips x, forms::Twips y) override {
        box_.SetCurrentX(x);
        box_.SetCurrentY(y);
        box_.Print(std::u16string_view(&ch, 1), false);
    }

private:
    forms::PictureBox& box_;
};

}  // namespace

void Form1::OpenText(int32_t number, std::u16string_view title) {
    state.CurText = services_.texts.Fetch(number).value_or(u"");
    ShowText(title);
    // Help and introduction texts are not part of a topic.
    Image3->SetVisible(false);
    Image8->SetVisible(false);
}

void Form1::ShowText(std::u16string_view title) {
    Label13->SetCaption(std::u16string(title));
    Label13->SetLeft((pp1->Width() - Label13->Width()) / 2);

    Picture3->Move((Pic1->Width() - Picture3->Width()) / 2, 0, Picture3->Width(), Picture3->Height());
    Picture3->SetVisible(true);

    if (const auto extra = RowExtraFor(InnerSize().height)) state.RowExtra = *extra;

    pp1->SetAutoRedraw(true);
    pp1->Cls();
    state.PageNo = 1;
    state.PageStart[1] = 1;
    LayoutPage(1);
    Label12->SetCaption(Decimal(state.PageNo));
}

void Form1::LayoutPage(int32_t start) {
    PictureBoxPage page(*pp1);
    PageLayout(state, widths_, page).LayoutPage(start);
    // The next-page button stands while at least one character follows the page.
    Image6->SetVisible(state.TextPos <= static_cast<int64_t>(state.CurText.size()));
    if (state.PageNo == 1) Image7->SetVisible(false);
}

void Form1::PrintChar(char16_t ch) {
    PictureBoxPage page(*pp1);
    PageLayout(state, widths_, page).PrintChar(ch);
}

void Form1::OpenEntry(int16_t index) {
    // Any failure (a slot out of range, a stored text missing) abandons the operation quietly.
    if (index < 1 || index > kEntrySlots) return;
    const std::u16string title = Lab1(index).Caption();
    if (title.empty()) return;
    auto text = content::LoadEntryText(services_.texts, services_.codec, state.CurTopic, index);
    if (!text) return;

    state.CurText = std::move(*text);
    state.CurEntry = index;
    ShowText(title);
    MarkEntry();
    Image3->SetVisible(index >= 2);
    Image8->SetVisible(index < kEntrySlots && !Lab1(static_cast<int16_t>(index + 1)).Caption().empty());
}

void Form1::NextEntry() {
    OpenEntry(static_cast<int16_t>(state.CurEntry + 1));
    Picture3->SetFocus();
}

void Form1::PrevEntry() {
    OpenEntry(static_cast<int16_t>(state.CurEntry - 1));
    Picture3->SetFocus();
}

void Form1::NextPage() {
    if (state.PageNo < 1) return;
    TurnToPage(static_cast<int16_t>(state.PageNo + 1));
}

void Form1::PrevPage() {
    if (state.PageNo <= 1) return;
    TurnToPage(static_cast<int16_t>(state.PageNo - 1));
}

void Form1::TurnToPage(int16_t page) {
    pp1->SetAutoRedraw(true);
    pp1->Cls();
    state.PageNo = page;
    LayoutPage(state.PageStart[static_cast<size_t>(page)]);
    Image7->SetVisible(page > 1);
    Label12->SetCaption(Decimal(page));
    Picture3->SetFocus();
}

void Form1::ClosePage() {
    HidePage();
    // The page bar stands for the page frame minimised; with the page closed there is nothing
    // left for it to bring back.
    Picture4->SetVisible(false);
    state.CurText.clear();
}

void Form1::HidePage() {
    if (state.FromLauncher) {
        ReturnToLauncher();
        SetFromLauncher(false);
    }
    Picture3->SetVisible(false);
}

void Form1::SetPageColour(int16_t index) {
    if (!Label5.Has(index)) return;
    pp1->SetBackColor(Label5(index).BackColor());
    pp1->Cls();
    if (state.PageNo >= 1) LayoutPage(state.PageStart[static_cast<size_t>(state.PageNo)]);
}

}  // namespace zelvani::reader
