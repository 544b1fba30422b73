// The page in the reader's window: opening entries and texts, turning pages, stepping between
// entries, the page colour and closing, driven through the forms layer on the fake host.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ReaderRig.h"
#include "reader/layout/CatalogueTable.h"

namespace zelvani::reader {
namespace {

using testing::FakeFormsHost;
using testing::ReaderRig;
using Drawing = FakeFormsHost::Drawing;

constexpr forms::Colour kBlack = 0x00000000, kRed = 0x000000FF;
constexpr int32_t kFullPage = 21 * 34;  // full-width characters that fill a page

std::u16string Repeat(char16_t ch, int32_t times) { return std::u16string(static_cast<size_t>(times), ch); }

// Full pages, each of its own character, then a last page of `tail` characters.
std::u16string Pages(int fullPages, int32_t tail) {
    std::u16string text;
    for (int page = 0; page < fullPages; ++page) text += Repeat(static_cast<char16_t>(u'甲' + page), kFullPage);
    return text + Repeat(u'尾', tail);
}

const std::u16string kNotice = u"本部分属于其他产品。";
const std::u16string kIntroduction = u"软件介绍的正文。";

// Every entry of every topic has a short text of its own, except: entry 1 of topic 2 opens with
// a heading, entry 2 of topic 2 runs over three pages, entry 3 of topic 2 is missing, entry 1 of
// topic 3 ends with a full row and entry 2 of topic 3 starts with a line break.
std::map<int32_t, std::u16string> Texts() {
    std::map<int32_t, std::u16string> texts{{103, kNotice}, {104, kIntroduction}};
    for (int16_t topic = kFirstTopic; topic <= kLastTopic; ++topic) {
        const auto entries = static_cast<int32_t>(TopicAt(topic).entries.size());
        for (int32_t entry = 1; entry <= entries; ++entry) {
            const std::string name = std::to_string(topic) + "-" + std::to_string(entry);
            texts[topic * 100 + entry] = u"条目" + std::u16string(name.begin(), name.end()) + u"。";
        }
    }
    texts[201] = u"首篇【标题】正文";
    texts[202] = Pages(2, 1);  // the last page holds one character
    texts.erase(203);
    texts[301] = Repeat(u'满', 34);
    texts[302] = u"\r\n次";
    return texts;
}

struct PageButtons {
    bool prevEntry, nextEntry, prevPage, nextPage;
    friend bool operator==(const PageButtons&, const PageButtons&) = default;
};

std::ostream& operator<<(std::ostream& out, const PageButtons& b) {
    return out << "{prev entry " << b.prevEntry << ", next entry " << b.nextEntry << ", prev page " << b.prevPage
               << ", next page " << b.nextPage << "}";
}

// What the user sees of an open page.
struct PageView {
    std::u16string title;
    std::u16string number;
    std::u16string text;  // characters drawn since the page was last cleared
    PageButtons buttons;
    friend bool operator==(const PageView&, const PageView&) = default;
};

std::ostream& operator<<(std::ostream& out, const PageView& v) {
    return out << "page " << std::string(v.number.begin(), v.number.end()) << ", " << v.text.size()
               << " characters, buttons " << v.buttons;
}

class PageTest : public ::testing::Test {
protected:
    explicit PageTest(int32_t screenWidth = 1024, int32_t screenHeight = 768)
        : rig(screenWidth, screenHeight), form(rig.form) {
        rig.texts = content::MemoryTextTable(Texts());
        rig.Start();
        EXPECT_TRUE(rig.Click(*form.Label17));  // into the reading view: topic 2 is listed
    }

    // Opens an entry as the user does: the topic's button, then the entry's title.
    void Open(int16_t topic, int16_t entry) {
        if (form.state.CurTopic != topic) {
            ASSERT_TRUE(rig.Click(form.Image1(topic)));
        }
        ASSERT_TRUE(rig.Click(form.Lab1(entry)));
        ASSERT_TRUE(form.Picture3->Visible());
    }

    std::vector<Drawing> PageDrawn() const {
        std::vector<Drawing> drawn;
        for (const Drawing& d : rig.host.drawings) {
            if (d.box != form.pp1) continue;
            if (d.kind == Drawing::Kind::Clear) drawn.clear();
            if (d.kind == Drawing::Kind::Text) drawn.push_back(d);
        }
        return drawn;
    }
    PageView View() const {
        PageView view{form.Label13->Caption(), form.Label12->Caption(), u"", Buttons()};
        for (const Drawing& d : PageDrawn()) view.text += d.text;
        return view;
    }
    PageButtons Buttons() const {
        return {form.Image3->Visible(), form.Image8->Visible(), form.Image7->Visible(), form.Image6->Visible()};
    }
    const std::u16string& Stored(int32_t number) const { return rig.texts.Texts().at(number); }

    ReaderRig rig;
    Form1& form;
};

TEST_F(PageTest, TheFirstEntryOfTopicTwoShowsOnPageOneUnderItsTitle) {
    Open(2, 1);
    const ReadingState& s = form.state;
    EXPECT_EQ(s.CurText, Stored(201));
    EXPECT_EQ(s.CurEntry, 1);
    EXPECT_EQ(s.PageNo, 1);
    EXPECT_EQ(View(), (PageView{form.Lab1(1).Caption(), u"1", u"首篇标题正文", {false, true, false, false}}));
    EXPECT_EQ(form.Label13->Left(), (form.pp1->Width() - form.Label13->Width()) / 2);
    EXPECT_EQ(form.Label13->Top(), 240);
    EXPECT_EQ(form.Image2->Top(), form.Lab1(1).Top() - 220);

    // On the grid, black with a red heading, in the page's font, into its persistent image.
    struct Expected {
        forms::Twips x;
        forms::Colour colour;
    } const expected[] = {{550, kBlack}, {840, kBlack}, {1130, kRed}, {1420, kRed}, {1710, kBlack}, {2000, kBlack}};
    const std::vector<Drawing> drawn = PageDrawn();
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].x, expected[i].x);
        EXPECT_EQ(drawn[i].y, 760);
        EXPECT_EQ(drawn[i].colour, expected[i].colour);
        EXPECT_EQ(drawn[i].font, (forms::Font{u"仿宋_GB2312", 14.25, true}));
        EXPECT_TRUE(drawn[i].persistent);
    }
}

TEST_F(PageTest, TheLastEntryOfATopicHasNoNextAndTheFirstNoPrevious) {
    struct Case {
        int16_t topic, entry;
        int16_t key;  // a key that would step past the end of the list
        PageButtons buttons;
    } const cases[] = {
        {2, 5, kKeyDown, {true, false, false, false}},
        {7, 7, kKeyDown, {true, false, false, false}},
        {4, 1, kKeyUp, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic * 100 + c.entry);
        if (form.Picture3->Visible()) {
            ASSERT_TRUE(rig.Click(*form.Image5));  // back to the catalogue
        }
        Open(c.topic, c.entry);
        const PageView opened = View();
        EXPECT_EQ(opened.buttons, c.buttons);
        EXPECT_EQ(opened.text, Stored(c.topic * 100 + c.entry));
        const size_t drawings = rig.host.drawings.size();
        rig.Key(c.key);
        EXPECT_EQ(form.state.CurEntry, c.entry);
        EXPECT_EQ(View(), opened);
        EXPECT_EQ(rig.host.drawings.size(), drawings);  // nothing drawn again
    }
}

TEST_F(PageTest, NextAndPreviousEntryOpenTheNeighboursOnPageOne) {
    Open(4, 2);
    rig.Key(kKeyDown);
    EXPECT_EQ(form.state.CurEntry, 3);
    EXPECT_EQ(View(), (PageView{form.Lab1(3).Caption(), u"1", Stored(403), {true, true, false, false}}));
    EXPECT_EQ(form.Image2->Top(), form.Lab1(3).Top() - 220);
    EXPECT_EQ(rig.host.focused.back(), form.Picture3);

    ASSERT_TRUE(rig.Click(*form.Image3));
    ASSERT_TRUE(rig.Click(*form.Image3));
    EXPECT_EQ(form.state.CurEntry, 1);
    EXPECT_EQ(View(), (PageView{form.Lab1(1).Caption(), u"1", Stored(401), {false, true, false, false}}));
    ASSERT_TRUE(rig.Click(*form.Image8));
    EXPECT_EQ(form.state.CurEntry, 2);
}

TEST_F(PageTest, OtherProductsEntriesShowTheProductScopeNotice) {
    Open(11, 4);
    EXPECT_EQ(View(), (PageView{form.Lab1(4).Caption(), u"1", kNotice, {true, true, false, false}}));
    rig.Key(kKeyDown);
    EXPECT_EQ(form.state.CurEntry, 5);
    EXPECT_EQ(View(), (PageView{form.Lab1(5).Caption(), u"1", kNotice, {true, true, false, false}}));
    rig.Key(kKeyDown);
    EXPECT_EQ(View(), (PageView{form.Lab1(6).Caption(), u"1", kNotice, {true, false, false, false}}));

    ASSERT_TRUE(rig.Click(*form.Image5));
    Open(11, 3);
    EXPECT_EQ(form.state.CurText, Stored(1103));

    ASSERT_TRUE(rig.Click(*form.Image5));
    Open(14, 4);  // this product's own subject
    EXPECT_EQ(form.state.CurText, Stored(1404));
    EXPECT_EQ(View().text, Stored(1404));
}

TEST_F(PageTest, AnEntryThatCannotBeHadLeavesEverythingAsItWas) {
    Open(2, 2);
    ASSERT_TRUE(rig.Click(*form.Image6));
    const PageView before = View();
    ASSERT_EQ(before.number, u"2");
    const size_t drawings = rig.host.drawings.size();

    rig.Key(kKeyDown);  // entry 3: its text is missing
    form.OpenEntry(0);
    form.OpenEntry(16);
    form.Lab1(6).FireClick();  // an empty slot
    EXPECT_EQ(form.state.CurEntry, 2);
    EXPECT_EQ(form.state.CurText, Stored(202));
    EXPECT_EQ(form.state.PageNo, 2);
    EXPECT_EQ(View(), before);
    EXPECT_EQ(rig.host.drawings.size(), drawings);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(PageTest, PagesTurnToTheLastAndBackToTheFirst) {
    Open(2, 2);  // three pages; entry 3 has a title, so the next-entry button shows
    const std::u16string& text = Stored(202);
    const std::u16string pages[] = {text.substr(0, kFullPage), text.substr(kFullPage, kFullPage),
                                    text.substr(2 * kFullPage)};
    const std::u16string title = form.Lab1(2).Caption();
    EXPECT_EQ(View(), (PageView{title, u"1", pages[0], {true, true, false, true}}));

    ASSERT_TRUE(rig.Click(*form.Image6));
    EXPECT_EQ(View(), (PageView{title, u"2", pages[1], {true, true, true, true}}));
    EXPECT_EQ(rig.host.focused.back(), form.Picture3);
    ASSERT_TRUE(rig.Click(*form.Image6));
    EXPECT_EQ(View(), (PageView{title, u"3", pages[2], {true, true, true, false}}));
    EXPECT_EQ(form.state.PageStart[4], static_cast<int32_t>(text.size()) + 1);

    ASSERT_TRUE(rig.Click(*form.Image7));
    EXPECT_EQ(View(), (PageView{title, u"2", pages[1], {true, true, true, true}}));
    ASSERT_TRUE(rig.Click(*form.Image7));
    EXPECT_EQ(View(), (PageView{title, u"1", pages[0], {true, true, false, true}}));
    EXPECT_EQ(rig.host.focused.back(), form.Picture3);
}

TEST_F(PageTest, AColourRedrawsTheSamePageOnItAndStaysForOtherTexts) {
    struct Swatch {
        int16_t index;
        forms::Colour colour;
    } const swatches[] = {{1, 0x00EEF9EC}, {0, 0x00E0E0E0}, {3, 0x00E9F4F6}, {2, 0x00F7F2E8}};
    Open(2, 2);
    ASSERT_TRUE(rig.Click(*form.Image6));
    ASSERT_TRUE(rig.Click(*form.Image6));
    const PageView third = View();
    for (const Swatch& swatch : swatches) {
        SCOPED_TRACE(swatch.index);
        const size_t drawings = rig.host.drawings.size();
        ASSERT_TRUE(rig.Click(form.Label5(swatch.index)));
        EXPECT_EQ(form.pp1->BackColor(), swatch.colour);
        EXPECT_EQ(form.state.PageNo, 3);
        EXPECT_EQ(View(), third);
        EXPECT_EQ(rig.host.drawings[drawings].kind, Drawing::Kind::Clear);  // cleared on the new colour first
    }

    ASSERT_TRUE(rig.Click(form.Label5(0)));
    rig.Key(kKeyUp);  // another text keeps the colour
    EXPECT_EQ(form.state.CurEntry, 1);
    EXPECT_EQ(form.pp1->BackColor(), 0x00E0E0E0u);
}

TEST_F(PageTest, ClosingReturnsWhereThePageWasOpenedFromAndForgetsTheText) {
    Open(3, 2);
    const int32_t marker = form.Image2->Top();
    ASSERT_TRUE(rig.Click(*form.Image5));
    EXPECT_FALSE(form.Picture3->Visible());
    EXPECT_TRUE(form.state.CurText.empty());
    EXPECT_EQ(form.state.CurTopic, 3);
    EXPECT_EQ(form.state.CurEntry, 2);
    EXPECT_EQ(form.Lab2->Caption(), TopicAt(3).title);
    EXPECT_EQ(form.Image2->Top(), marker);
    EXPECT_EQ(form.Image1(3).Tag(), u"1");

    ASSERT_TRUE(rig.Click(form.Label7(2)));  // to the launcher, then the introduction
    ASSERT_TRUE(rig.Click(*form.Label2));
    EXPECT_EQ(View(), (PageView{u"软件介绍", u"1", kIntroduction, {false, false, false, false}}));
    ASSERT_TRUE(rig.Click(*form.Image5));
    EXPECT_FALSE(form.Pic1->Visible());
    EXPECT_FALSE(form.state.FromLauncher);
    EXPECT_TRUE(form.state.CurText.empty());
}

TEST_F(PageTest, StoredTextsShowByNumberExactlyAsStored) {
    rig.texts.Put(104, u"#0123456789ABCDEF");  // looks enciphered; help texts are never decoded
    ASSERT_TRUE(rig.Click(form.Label7(0)));
    EXPECT_EQ(form.state.CurText, u"#0123456789ABCDEF");
    EXPECT_EQ(View().title, u"帮助说明");
    EXPECT_EQ(View().text, u"#0123456789ABCDEF");
}

TEST_F(PageTest, ALineBreakAfterAWrappedRowAddsNoRowEvenInTheNextText) {
    Open(3, 1);  // one full row
    EXPECT_TRUE(form.state.Wrapped);
    rig.Key(kKeyDown);  // "\r\n次"
    const std::vector<Drawing> drawn = PageDrawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].y, 760);

    rig.Key(kKeyDown);
    rig.Key(kKeyUp);  // from a text whose last row did not wrap: the break makes an empty row
    ASSERT_EQ(PageDrawn().size(), 1u);
    EXPECT_EQ(PageDrawn()[0].y, 1200);
}

class TallScreenPageTest : public PageTest {
protected:
    TallScreenPageTest() : PageTest(1280, 1024) {}
};

TEST_F(TallScreenPageTest, RowsSpreadOverATallWindow) {
    // The window covers 15360 twips of height; its inner area loses the frame's 570.
    ASSERT_EQ(form.InnerSize().height, 15360 - 570);
    Open(3, 2);
    EXPECT_EQ(form.state.RowExtra, 180);  // (14790 - 11010) / 21
    ASSERT_EQ(PageDrawn().size(), 1u);
    EXPECT_EQ(PageDrawn()[0].y, 2 * (440 + 180) + 320);
}

TEST_F(PageTest, RowsKeepTheirSpacingOnTheDesignScreen) {
    Open(3, 2);
    EXPECT_EQ(form.state.RowExtra, 0);
    EXPECT_EQ(PageDrawn()[0].y, 1200);
}

}  // namespace
}  // namespace zelvani::reader
