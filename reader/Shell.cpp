// Start-up, the switches between the launcher and the reading view, the keyboard, the caption
// buttons and the end of the program.
#include <algorithm>
#include <cmath>

#include "reader/layout/CatalogueTable.h"
#include "reader/Form1.h"
#include "resources/Product.h"

namespace zelvani::reader {

using forms::Twips;

namespace {

// The product name with one blank between each two neighbouring characters.
std::u16string SpacedTitle(std::u16string_view name) {
    std::u16string title;
    for (char16_t ch : name) {
        if (!title.empty()) title += u' ';
        title += ch;
    }
    return title;
}

Twips NearestTwips(double value) { return static_cast<Twips>(std::nearbyint(value)); }

}  // namespace

void Form1::DrawTitle() {
    const std::u16string title = SpacedTitle(kProductName);
    SetFontSize(56);
    SetAutoRedraw(true);
    SetCurrentX(3000);
    SetCurrentY(1000);
    Print(title);
    // The red copy lies 45 twips left and below, so the light blue one shows as a rim along the
    // top and right of the red letters.
    SetForeColor(0x000000FF);
    SetCurrentX(2955);
    SetCurrentY(1045);
    Print(title);
    SetAutoRedraw(false);
}

void Form1::PlaceControls() {
    const auto& screen = services_.screen;
    record.ScreenWidth = NearestTwips(screen.WidthPixels() * screen.TwipsPerPixelX());
    record.ScreenHeight = NearestTwips(screen.HeightPixels() * screen.TwipsPerPixelY());
    record.DesignWidth = NearestTwips(screen.TwipsPerPixelX() * 1024);
    record.DesignHeight = NearestTwips(screen.TwipsPerPixelY() * 768);

    Move(Left(), Top(), record.DesignWidth, record.DesignHeight);
    Picture1->Move(0, 0, Picture1->Width(), Picture1->Height());
    Pic1->Move(0, 0, Pic1->Width(), Pic1->Height());
    Pic3->Move(Pic3->Left(), Pic3->Top(), record.DesignWidth, record.DesignHeight);
    Picture3->Move(Picture3->Left(), Picture3->Top(), record.DesignWidth, record.ScreenHeight);
    pp1->Move((Picture3->Width() - pp1->Width()) / 2, pp1->Top(), pp1->Width(), record.ScreenHeight);

    const Twips buttonsTop = PageButtonsTop();
    for (forms::Image* button : {Image3, Image5, Image6, Image7, Image8}) button->SetTop(buttonsTop);
    Label12->SetTop(buttonsTop + 50);

    for (int16_t strip = 0; strip <= 1; ++strip) {
        forms::Image& image = Image9(strip);
        image.Move(image.Left(), 0, image.Width(), pp1->Height());
    }
}

Twips Form1::PageButtonsTop() const {
    const Twips strip = TaskbarStripHeight();
    const Twips designed = record.ScreenHeight - strip - 980;
    // The reading view's window covers the screen, frame and title bar included: its inner area
    // ends above the frame's foot, and what it shows ends above the task bar. The design leaves
    // room below the buttons for the frames of 96 dots per inch; a taller title bar (on a scaled
    // display) lifts them just enough to stay whole.
    const forms::TwipsRect inner = InnerArea();
    const Twips frameFoot = Height() - inner.top - inner.height;
    const Twips visibleBottom = record.ScreenHeight - std::max(strip, frameFoot) - inner.top;
    Twips tallest = 0;
    for (const forms::Image* button : {Image3, Image5, Image6, Image7, Image8}) tallest = std::max(tallest, button->Height());
    return std::min(designed, visibleBottom - tallest);
}

Twips Form1::TaskbarStripHeight() const {
    // Whatever lies below the work area: the task bar when it sits at the bottom edge. When
    // the system cannot report the work area, nothing is kept free.
    const auto& screen = services_.screen;
    const auto workArea = screen.WorkArea();
    if (!workArea) return 0;
    const double tpp = screen.TwipsPerPixelY();
    return NearestTwips((record.ScreenHeight / tpp - workArea->bottom) * tpp);
}

void Form1::EnterReadingView() {
    record.SavedLeft = Left();
    record.SavedTop = Top();
    // Not maximised: the window keeps its frame and covers the whole screen, task bar included.
    Move(0, 0, record.ScreenWidth, record.ScreenHeight);

    const forms::TwipsSize inner = InnerSize();
    Pic1->Move(Pic1->Left(), Pic1->Top(), inner.width, inner.height);
    Pic1->SetVisible(true);
    Pic3->Move((Pic1->Width() - Pic3->Width()) / 2, (Pic1->Height() - Pic3->Height()) / 2 + 280, Pic3->Width(),
               Pic3->Height());

    state.CurEntry = 1;
    state.CurTopic = 1;
    SelectTopic(2);
}

void Form1::ReturnToLauncher() {
    Pic1->SetVisible(false);
    Move(record.SavedLeft, record.SavedTop, record.DesignWidth, record.DesignHeight);
    UnmarkTopic();
}

void Form1::SetFromLauncher(bool set) {
    state.FromLauncher = set;
    Label2->SetTag(set ? u"a" : u"");
}

void Form1::HandleKey(int16_t keyCode) {
    // Keys act on the reading view only: while the launcher shows, the hidden catalogue and
    // page stay as they are.
    if (!Pic1->Visible()) return;
    if (Picture3->Visible()) {
        PageFrameKey(keyCode);
    } else {
        CatalogueKey(keyCode);
    }
}

void Form1::PageFrameKey(int16_t keyCode) {
    switch (keyCode) {
        case kKeyEnter: ClosePage(); break;
        case kKeyPageUp:
        case kKeyLeft:
            if (Image7->Visible()) PrevPage();
            break;
        case kKeyPageDown:
        case kKeyRight:
            if (Image6->Visible()) NextPage();
            break;
        case kKeyUp: PrevEntry(); break;
        case kKeyDown: NextEntry(); break;
        default: break;
    }
}

void Form1::CatalogueKey(int16_t keyCode) {
    switch (keyCode) {
        case kKeyEnter: OpenEntry(state.CurEntry); break;
        case kKeyLeft:
            if (state.CurTopic > 1) SelectTopic(static_cast<int16_t>(state.CurTopic - 1));
            break;
        case kKeyRight:
            if (state.CurTopic != kLastTopic) SelectTopic(static_cast<int16_t>(state.CurTopic + 1));
            break;
        case kKeyUp:
            if (state.CurEntry > 1) --state.CurEntry;
            if (state.CurEntry < 1) state.CurEntry = 1;
            MarkEntry();
            break;
        case kKeyDown:
            ++state.CurEntry;
            if (state.CurEntry > kEntrySlots || Lab1(state.CurEntry).Caption().empty()) state.CurEntry = 1;
            MarkEntry();
            break;
        default: break;
    }
}

void Form1::CatalogueButton(int16_t index) {
    if (index == 0) OpenText(content::kIntroductionText, u"帮助说明");
    if (index == 2) ReturnToLauncher();
}

void Form1::CaptionButton(int16_t index) {
    switch (index) {
        case 5:  // minimise the page; the introduction from the launcher cannot be minimised
            if (!state.FromLauncher && Picture3->Visible()) {
                Picture3->SetVisible(false);
                Picture4->SetVisible(true);
            }
            break;
        case 3:  // close the page, keeping its text
            HidePage();
            Picture4->SetVisible(false);
            break;
        case 1:  // restore from the page bar; with no text open there is no page to bring back
            if (!Picture3->Visible() && !state.CurText.empty()) {
                Picture3->SetVisible(true);
                Picture4->SetVisible(false);
            }
            break;
        case 2:  // close from the page bar
            Picture3->SetVisible(false);
            Picture4->SetVisible(false);
            break;
        default: break;  // 4 (restore on the page) and 0 (minimise on the bar) do nothing
    }
}

void Form1::AskToExit(int16_t& cancel) {
    const auto answer = services_.messages.Show(u"你确定退出程序吗?", u"提示", platform::MessageButtons::YesNo,
                                                platform::MessageIcon::Question);
    if (answer != platform::MessageAnswer::Yes) cancel = 1;
}

}  // namespace zelvani::reader
