/*
 * Tests the reading view's catalogue by starting a ReaderRig, entering the reading view and then
 * driving topic buttons, entry titles and keys through the form. Each test checks the reading
 * state (CurTopic, CurEntry), the captions of the title Lab2 and the fifteen entry slots Lab1, and
 * the marker Image2's top. The fake host's drawing list is treated as a log: a test takes its size
 * before an action and reads only the drawings appended after it.
 */
#include <gtest/gtest.h>

#include "ReaderRig.h"
#include "reader/layout/CatalogueTable.h"
#include "resources/art/PictureIds.h"

namespace zelvani::reader {
namespace {

using testing::FakeFormsHost;
using testing::ReaderRig;
using Kind = FakeFormsHost::Drawing::Kind;

class CatalogueTest : public ::testing::Test {
protected:
    // rig.Start() returns the form that `form` binds to, and entering the reading view here means
    // every test begins on topic 2 with entry 1 marked.
    CatalogueTest() : form(rig.Start()) { form.EnterReadingView(); }

    // Serves as a baseline: tests compare it before and after an action to count the drawings that
    // action appended.
    size_t Drawings() const { return rig.host.drawings.size(); }

    // rig must stay declared before form: members are built in declaration order, so swapping them
    // would call Start on a rig not yet constructed.
    ReaderRig rig;
    Form1& form;
};

// The marker's top of 980 is the first slot's top, 1200, minus the 220 the marker always sits
// above its entry.
TEST_F(CatalogueTest, EnteringSelectsTopicTwoAndListsItsEntries) {
    EXPECT_EQ(form.state.CurTopic, 2);
    EXPECT_EQ(form.state.CurEntry, 1);
    EXPECT_EQ(form.Lab2->Caption(), u"泽瓦奥秘");
    EXPECT_EQ(form.Lab1(1).Caption(), u"1.泽瓦早教的奥秘1——“Kova”法则");
    EXPECT_EQ(form.Lab1(5).Caption(), u"5.“Kova”“Kova+Y”如何使孩子拥有快乐的童年？");
    // Topic 2 has five entries, so slot 6 is the first left empty.
    EXPECT_EQ(form.Lab1(6).Caption(), u"");
    EXPECT_EQ(form.Image2->Top(), 980);
}

// Each topic click must append exactly two drawings on Pic3: a clear, then a persistent white
// triangle from the fixed base (544,139)-(545,217) to the topic's apex. Line1 also moves to start
// at the topic's lineTop and end at 3600, with X1 at 8100.
TEST_F(CatalogueTest, ThePointerRunsFromEachButtonToThePanel) {
    struct Case {
        int16_t topic;
        forms::PixelPoint apex;
        forms::Twips lineTop;
    };
    // Right edges for the upper chart, top edges for the bottom row (13 to 17).
    const Case cases[] = {
        {3, {299, 172}, 3240},  {4, {169, 280}, 3330},  {5, {299, 280}, 3330}, {8, {299, 350}, 3330},
        {9, {425, 350}, 3500},  {10, {299, 458}, 3500}, {12, {299, 560}, 3500}, {13, {51, 659}, 3500},
        {14, {153, 659}, 3500}, {17, {458, 659}, 3500}, {2, {299, 111}, 3240},  {7, {169, 350}, 3330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("topic " + std::to_string(c.topic));
        const size_t before = Drawings();
        // ASSERT rather than EXPECT: if the click hits nothing, the indexing below would read
        // drawings that were never appended.
        ASSERT_TRUE(rig.Click(form.Image1(c.topic)));
        // Guards both indexes below; with fewer than two new drawings, drawings[before + 1] would
        // run past the end.
        ASSERT_EQ(Drawings(), before + 2);
        const auto& cleared = rig.host.drawings[before];
        const auto& pointer = rig.host.drawings[before + 1];
        EXPECT_EQ(cleared.kind, Kind::Clear);
        EXPECT_EQ(cleared.box, form.Pic3);
        EXPECT_EQ(pointer.kind, Kind::Polygon);
        EXPECT_EQ(pointer.box, form.Pic3);
        EXPECT_TRUE(pointer.persistent);
        EXPECT_EQ(pointer.points, (std::vector<forms::PixelPoint>{{544, 139}, {545, 217}, c.apex}));
        // Colours are 0x00BBGGRR, so 0x00FFFFFF is white for both outline and fill.
        EXPECT_EQ(pointer.pen, 0x00FFFFFFu);
        EXPECT_EQ(pointer.fill, 0x00FFFFFFu);
        EXPECT_EQ(form.Line1->Y1(), c.lineTop);
        EXPECT_EQ(form.Line1->Y2(), 3600);
        EXPECT_EQ(form.Line1->X1(), 8100);
    }
}

// The highlight bitmap is picked by offset from the first: topic 9 takes IDB_HIGHLIGHT_01 + 8.
TEST_F(CatalogueTest, SelectingHighlightsTheNewButtonAndClearsTheOld) {
    form.SelectTopic(9);
    EXPECT_EQ(form.state.CurTopic, 9);
    EXPECT_EQ(form.Image1(9).Tag(), u"1");
    EXPECT_EQ(form.Image1(9).Picture(), forms::BitmapPicture(IDB_HIGHLIGHT_01 + 8));
    EXPECT_EQ(form.Image1(2).Tag(), u"0");
    EXPECT_TRUE(form.Image1(2).Picture().Empty());
    int selected = 0;
    // Counts tags across all 17 buttons to prove that exactly one is selected, not merely that 9
    // is.
    for (int16_t n = 1; n <= 17; ++n) selected += form.Image1(n).Tag() == u"1";
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(form.Image20(9).Visible());
}

TEST_F(CatalogueTest, TheProductBoxAndTheSelectedTopicDoNothing) {
    // Marking entry 3 first makes any reset of the marker to entry 1 show in the checks below.
    form.state.CurEntry = 3;
    form.MarkEntry();
    const size_t before = Drawings();
    EXPECT_TRUE(rig.Click(form.Image1(1)));
    form.SelectTopic(2);
    EXPECT_EQ(Drawings(), before);
    EXPECT_EQ(form.state.CurTopic, 2);
    EXPECT_EQ(form.state.CurEntry, 3);
    EXPECT_EQ(form.Image2->Top(), form.Lab1(3).Top() - 220);
    EXPECT_EQ(form.Image1(1).Tag(), u"0");
    EXPECT_TRUE(form.Image1(1).Picture().Empty());
}

// Topic 3 comes first and last to show a return refills the list; 5 after 9 shrinks seven entries
// to four, so slots 5 to 7 must be emptied.
TEST_F(CatalogueTest, TheListTakesTheTopicsEntriesAndEmptiesTheRest) {
    struct Case {
        int16_t topic;
        size_t filled;
    };
    for (const Case c : {Case{3, 3}, Case{7, 7}, Case{9, 7}, Case{5, 4}, Case{14, 6}, Case{3, 3}}) {
        SCOPED_TRACE("topic " + std::to_string(c.topic));
        form.state.CurEntry = 4;  // wherever the marker stood, it returns to entry 1
        form.SelectTopic(c.topic);
        const Topic& topic = TopicAt(c.topic);
        // Fails early if the table's entry count differs from the expected one, since the slot
        // loop relies on c.filled.
        ASSERT_EQ(topic.entries.size(), c.filled);
        EXPECT_EQ(form.Lab2->Caption(), topic.title);
        for (int16_t slot = 1; slot <= 15; ++slot) {
            const size_t at = static_cast<size_t>(slot - 1);
            // Slots beyond the topic's entries must hold an empty caption, up to slot 15.
            EXPECT_EQ(form.Lab1(slot).Caption(), at < c.filled ? topic.entries[at] : u"") << "slot " << slot;
        }
        EXPECT_EQ(form.state.CurEntry, 1);
        EXPECT_EQ(form.Image2->Top(), 980);
    }
}

// The captions are fixed texts: each is checked against its own words, not against the table the
// reader lists them from, so that a slip in that table shows.
TEST_F(CatalogueTest, EveryTopicListsItsCaptionsWordForWord) {
    struct Listed {
        int16_t topic;
        std::u16string title;
        std::vector<std::u16string> entries;
    };
    const Listed listed[] = {
        {3, u"教育理念", {u"1. 做父母需要好方法", u"2.父母的立场要统一", u"3. 对孩子决不能溺爱"}},
        {4, u"兴趣原理",
         {u"1. 什么是兴趣？", u"2. 兴趣决定孩子学习的成败？", u"3. 兴趣是如何产生的？", u"4. 对待孩子的兴趣仅仅是等待吗？",
          u"5. 哪些兴趣务必在孩子学前培养？", u"6. 怎样在学前培养起孩子对学习的兴趣？"}},
        {5, u"习惯原理",
         {u"1. 习惯是什么？", u"2. 习惯的巨大作用", u"3. 做任何事最重要的是持之以恒", u"4. 唯有形成习惯才能持之以恒"}},
        {6, u"欣赏原理",
         {u"1. 什么是“Kova”的欣赏？", u"2. 为什么赏能改变孩子的一生？", u"3. 为什么欣赏能激发孩子的潜能？",
          u"4. 为什么欣赏能建立起孩子宝贵的自信？", u"5. 为什么欣赏能强化孩子的兴趣？", u"6.  怎样去欣赏孩子？"}},
        {7, u"总兴趣库",
         {u"1. 兴趣库（识字部分）", u"2. 兴趣库（阅读部分）", u"3. 兴趣库（英语部分）", u"4. 兴趣库（数学部分）",
          u"5. 兴趣库（科学部分）", u"6. 兴趣库（钢琴部分）", u"7. 兴趣库（绘画部分）"}},
        {8, u"习惯培养",
         {u"1. 习惯是可以培养形成的", u"2. 习惯培养要循序渐进", u"3. 通过奖励来培养孩子的习惯",
          u"4. 培养孩子的习惯可以采用适当的强制", u"5. 父母的习惯转变成孩子的习惯", u"6. 习惯培养不能有例外"}},
        {9, u"总欣赏库",
         {u"1. 欣赏库（识字部分）", u"2. 欣赏库（阅读部分）", u"3. 欣赏库（英语部分）", u"4. 欣赏库（数学部分）",
          u"5. 欣赏库（科学部分）", u"6. 欣赏库（钢琴部分）", u"7. 欣赏库（绘画部分）"}},
        {10, u"阅读至上",
         {u"1. 为什么说“阅读至上”？", u"2. 早期阅读是许许多多名人的成功秘诀", u"3. 早期阅读是少年班孩子的成功秘诀？",
          u"4. 早期阅读是高考状元的成功秘", u"5. 阅读不仅决定孩子命运，也能改变父母命运"}},
        {11, u"泽瓦识字",
         {u"1.为什么要让孩子在学前提早识字？", u"2.为什么绝大多数孩子学前无法掌握识字？",
          u"3.为什么“Kova”能较容易地帮孩子学前掌握识字？", u"4. 泽瓦识字（主体部分）", u"5. 兴趣库（识字部分）",
          u"6. 欣赏库（识字部分）"}},
        {12, u"泽瓦阅读",
         {u"1.为什么要让孩子在学前提早阅读？", u"2.为什么绝大多数孩子学前无法掌握阅读。",
          u"3.为什么“Kova”能较容易地帮孩子学前掌握阅读？", u"4.“Kova”之阅读（主体部分）", u"5. 兴趣库（阅读部分）",
          u"6. 欣赏库（阅读部分）"}},
        {13, u"泽瓦科学",
         {u"1.为什么要让孩子学前学习科学？", u"2.为什么绝大多数孩子学前无法初步学好科学？",
          u"3.为什么“Kova”能较容易地帮孩子学前初步学好科学？", u"4.“Kova”之科学（主体部分）", u"5. 兴趣库（科学部分）",
          u"6. 欣赏库（科学部分）"}},
        {14, u"泽瓦英语",
         {u"1.为什么要让孩子在学前提早学习英语？", u"2.为什么绝大多数孩子学前学不好英语？",
          u"3.为什么“Kova”能较容易地帮孩子学前学好英语？", u"4.“Kova”之英语（主体部分）", u"5. 兴趣库（英语部分）",
          u"6. 欣赏库（英语部分）"}},
        {15, u"泽瓦数学",
         {u"1.为什么要让孩子在学前提早学习数学？", u"2.为什么绝大多数孩子学前学不好数学？",
          u"3.为什么“Kova”能较容易地帮孩子学前学好数学？", u"4.“Kova”之数学（主体部分）", u"5. 兴趣库（数学部分）",
          u"6. 欣赏库（数学部分）"}},
        {16, u"泽瓦钢琴",
         {u"1.为什么要让孩子在学前提早学习钢琴？", u"2.为什么绝大多数孩子学前学不好钢琴？",
          u"3.为什么“Kova”能较容易地帮孩子学前学好钢琴？", u"4.“Kova”之钢琴（主体部分）", u"5. 兴趣库（钢琴部分）",
          u"6. 欣赏库（钢琴部分）"}},
        {17, u"泽瓦绘画",
         {u"1.为什么要让孩子在学前提早学习绘画？", u"2.为什么绝大多数孩子学前学不好绘画？",
          u"3.为什么“Kova”能较容易地帮孩子学前学好绘画？", u"4.“Kova”之绘画（主体部分）", u"5. 兴趣库（绘画部分）",
          u"6. 欣赏库（绘画部分）"}},
    };
    for (const Listed& t : listed) {
        SCOPED_TRACE("topic " + std::to_string(t.topic));
        // Selecting by click instead of SelectTopic also covers the button's click handler for
        // each of these topics.
        ASSERT_TRUE(rig.Click(form.Image1(t.topic)));  // as the user chooses it, on its button
        ASSERT_EQ(form.state.CurTopic, t.topic);
        EXPECT_EQ(form.Lab2->Caption(), t.title);
        for (int16_t slot = 1; slot <= 15; ++slot) {
            const size_t at = static_cast<size_t>(slot - 1);
            EXPECT_EQ(form.Lab1(slot).Caption(), at < t.entries.size() ? t.entries[at] : u"") << "slot " << slot;
        }
    }
}

// Slots 1 to 9 stand at left 350 and slots 10 to 15 at 285; the tops are listed one by one because
// their spacing is not uniform (mostly 780, but e.g. 690 between slots 12 and 13).
TEST_F(CatalogueTest, EntrySlotsAndTitleStandAtTheirPlaces) {
    const forms::Twips tops[] = {1200, 1980, 2760, 3525, 4305, 5085, 5865, 6645, 7410,
                                 8205, 8895, 9600, 10305, 10995, 11700};
    for (int16_t slot = 1; slot <= 15; ++slot) {
        EXPECT_EQ(form.Lab1(slot).Left(), slot <= 9 ? 350 : 285);
        EXPECT_EQ(form.Lab1(slot).Top(), tops[slot - 1]);
        EXPECT_EQ(form.Lab1(slot).ForeColor(), 0x00FF0000u);
    }
    EXPECT_EQ(form.Lab2->Left(), 2880);
    EXPECT_EQ(form.Lab2->Top(), 240);
    EXPECT_EQ(form.Lab2->ForeColor(), 0x000000FFu);
    EXPECT_EQ(form.Picture2->Bounds(), (forms::TwipsRect{8120, 540, 6720, 7800}));
}

// Unmarking clears the button's tag and picture but leaves CurTopic at 6; the loop confirms no
// button stays tagged.
TEST_F(CatalogueTest, UnmarkingKeepsTheTopicNumber) {
    form.SelectTopic(6);
    form.UnmarkTopic();
    EXPECT_EQ(form.state.CurTopic, 6);
    EXPECT_EQ(form.Image1(6).Tag(), u"0");
    EXPECT_TRUE(form.Image1(6).Picture().Empty());
    for (int16_t n = 1; n <= 17; ++n) EXPECT_EQ(form.Image1(n).Tag(), u"0");
}

// Hovering slot 3 does not reset slot 2, so both stay red; only a move over Picture1 returns all
// fifteen to blue.
TEST_F(CatalogueTest, TitlesTurnRedUnderTheMouseAndBlueOverTheList) {
    form.Lab1(2).FireMouseMove(0, 0, 10, 10);
    form.Lab1(3).FireMouseMove(0, 0, 10, 10);
    EXPECT_EQ(form.Lab1(2).ForeColor(), 0x000000FFu);
    EXPECT_EQ(form.Lab1(3).ForeColor(), 0x000000FFu);
    form.Picture1->FireMouseMove(0, 0, 10, 10);
    for (int16_t slot = 1; slot <= 15; ++slot) EXPECT_EQ(form.Lab1(slot).ForeColor(), 0x00FF0000u);
}

// The marker beside the marked entry reaches into the first characters of its title: a click
// on them opens the entry, as anywhere else on the title.
TEST_F(CatalogueTest, AClickOnTheMarkedTitlesFirstCharactersOpensTheEntry) {
    for (const int16_t slot : {int16_t{1}, int16_t{4}}) {
        SCOPED_TRACE("entry " + std::to_string(slot));
        form.state.CurEntry = slot;
        form.MarkEntry();
        const forms::Label& title = form.Lab1(slot);
        // A point 30 twips inside the title's left edge, at its vertical middle, which the
        // marker's bounds must cover.
        const forms::Twips x = title.Left() + 30, y = title.Top() + title.Height() / 2;
        ASSERT_TRUE(form.Image2->Bounds().Contains(x, y)) << "the marker no longer reaches into the title";
        forms::Twips onForm = 0, downForm = 0;
        // Adds the offsets of Picture1 and each container above it, up to the form, to turn the
        // title's coordinates into form coordinates for the host's hit test.
        for (const forms::Control* box = form.Picture1; box != &form; box = box->Parent()) {
            onForm += box->Left();
            downForm += box->Top();
        }
        // The hit test must land on the title, not on the marker overlapping it.
        EXPECT_EQ(rig.host.Find(form, onForm + x, downForm + y), &title);
        ASSERT_TRUE(rig.host.ClickAt(form, onForm + x, downForm + y));
        EXPECT_TRUE(form.Picture3->Visible());
        EXPECT_EQ(form.Label13->Caption(), title.Caption());
        // Closes the page so the next slot is tried from the catalogue again.
        form.ClosePage();
    }
}

// Topic 3 has three entries, so slot 4 is empty and 0 and 16 lie outside slots 1 to 15; none of
// them opens a page or moves CurEntry.
TEST_F(CatalogueTest, AnEmptySlotOpensNothing) {
    form.SelectTopic(3);
    form.OpenEntry(4);
    form.OpenEntry(0);
    form.OpenEntry(16);
    EXPECT_FALSE(form.Picture3->Visible());
    EXPECT_EQ(form.state.CurEntry, 1);
    form.OpenEntry(3);
    EXPECT_TRUE(form.Picture3->Visible());
    EXPECT_TRUE(form.Image3->Visible());
    // Entry 3 is topic 3's last, so the previous-entry button shows and the next-entry button does
    // not.
    EXPECT_FALSE(form.Image8->Visible());  // the last entry of the topic
}

}  // namespace
}  // namespace zelvani::reader
