// The page layout engine: what it draws where, in which ink, and where each page begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/IconvCodePage.h"
#include "reader/layout/PageLayout.h"

namespace zelvani::reader {
namespace {

// One recorded draw: the character, where it went and the ink that was current when it was drawn.
// The defaulted == lets EXPECT_EQ compare whole calls.
struct DrawCall {
    char16_t ch;
    forms::Twips x, y;
    forms::Colour ink;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};

// Lets gtest print a mismatched call readably, with the character and the ink in hex.
std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
    return out << "U+" << std::hex << static_cast<int>(call.ch) << std::dec << " at (" << call.x << ", " << call.y
               << ") ink " << std::hex << call.ink << std::dec;
}

// Records every DrawChar and stamps it with the ink set at that moment, so tests can check
// position and colour together.
class RecordingSurface final : public PageSurface {
public:
    forms::Colour Ink() const override { return ink_; }
    void SetInk(forms::Colour ink) override { ink_ = ink; }
    void DrawChar(char16_t ch, forms::Twips x, forms::Twips y) override { calls.push_back({ch, x, y, ink_}); }

    std::vector<DrawCall> calls;

private:
    // Anything but black: the layout must set the ink itself.
    forms::Colour ink_ = 0x00123456;
};

// Each test gets a fresh fixture, but state is not reset inside Page(). Fields such as Wrapped
// therefore carry over from one Page() call to the next within one test.
class PageLayoutTest : public ::testing::Test {
protected:
    // Lays out page `page` of `text`, the pages before it laid out first as paging does.
    const std::vector<DrawCall>& Page(std::u16string text, int16_t page = 1) {
        // Positions in CurText are 1-based, so page 1 begins at 1.
        state.CurText = std::move(text);
        state.PageNo = 1;
        state.PageStart[1] = 1;
        // Every earlier page is laid out in turn, because LayoutPage leaves the next page's start
        // in PageStart[PageNo + 1]. The calls are cleared each time, so only the requested page's
        // draws remain.
        for (;;) {
            surface.calls.clear();
            layout.LayoutPage(state.PageStart[static_cast<size_t>(state.PageNo)]);
            if (state.PageNo == page) return surface.calls;
            ++state.PageNo;
        }
    }
    // The characters drawn, as a string.
    std::u16string Drawn() const {
        std::u16string drawn;
        for (const DrawCall& call : surface.calls) drawn += call.ch;
        return drawn;
    }
    // Returns the first draw of ch. A test that expects ch more than once sees only its first
    // cell.
    const DrawCall& CallFor(char16_t ch) const {
        for (const DrawCall& call : surface.calls)
            if (call.ch == ch) return call;
        ADD_FAILURE() << "nothing drawn for U+" << std::hex << static_cast<int>(ch);
        return surface.calls.front();
    }
    // The 0-based size. A PageStart of Length() + 1 points just past the last character.
    int32_t Length() const { return static_cast<int32_t>(state.CurText.size()); }

    // Members are built in declaration order. Everything the layout is constructed from is
    // declared above it.
    platform::IconvCodePage936 codePage;
    CharacterWidths widths{codePage};
    RecordingSurface surface;
    ReadingState state;
    PageLayout layout{state, widths, surface};
};

std::u16string Repeat(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(CharacterWidthsTest, FollowTheSignOfTheCodePageCode) {
    platform::IconvCodePage936 codePage;
    CharacterWidths widths(codePage);
    struct Case {
        char16_t ch;
        bool full;
    } const cases[] = {
        {u'a', false},    {u' ', false},   {u'7', false},      // single byte
        {u'\n', false},   {u'\t', false},                       // control characters: single byte
        {u'中', true},    {u'（', true},   {u'？', true},      // double byte
        {u'\0', true},                                          // code 0
        {u'€', false},                                          // code page 936's one single byte above 127
        {u'\u0E01', false}, {u'\xD83D', false},                 // no code: "?"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(widths.IsFullWidth(c.ch), c.full);
        EXPECT_EQ(widths.IsFullWidth(c.ch), c.full);  // the remembered answer agrees
    }
}

// The spare height beyond 11010 is divided over 21 rows and rounded to the nearest twip. For
// example, 15690 − 11010 = 4680, and 4680 / 21 = 222.86, which gives 223. At 11010 or below there
// is no extra.
TEST(RowExtraTest, SpreadsTheSpareHeightOverTheRows) {
    EXPECT_EQ(RowExtraFor(0), std::nullopt);
    EXPECT_EQ(RowExtraFor(11010), std::nullopt);
    EXPECT_EQ(RowExtraFor(11011), 0);       // 1/21
    EXPECT_EQ(RowExtraFor(11020), 0);       // 10/21 rounds down
    EXPECT_EQ(RowExtraFor(11021), 1);       // 11/21 rounds up
    EXPECT_EQ(RowExtraFor(15690), 223);     // 4680/21 = 222.86
    EXPECT_EQ(RowExtraFor(11010 + 42), 2);  // exact
}

// Twenty "\r\n" pairs move 末 down twenty rows of 440 twips, so it lands at 760 + 20 × 440 = 9560.
// That is the twenty-first and last row.
TEST_F(PageLayoutTest, TheFirstCellAndRowTwentyOneFollowTheGrid) {
    Page(u"首" + Repeat(u"\r\n", 20) + u"末");
    ASSERT_EQ(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0], (DrawCall{u'首', 550, 760, kInkBlack}));
    EXPECT_EQ(surface.calls[1], (DrawCall{u'末', 550, 9560, kInkBlack}));
}

// With RowExtra 223 the row pitch is 440 + 223 = 663. Row n sits at n × 663 + 320, which for
// RowExtra 0 gives the usual 760 for row 1.
TEST_F(PageLayoutTest, RowExtraSpreadsTheRows) {
    state.RowExtra = *RowExtraFor(15690);
    Page(u"首\r\n次" + Repeat(u"\r\n", 19) + u"末");
    EXPECT_EQ(CallFor(u'首').y, 663 + 320);
    EXPECT_EQ(CallFor(u'次').y, 2 * 663 + 320);
    EXPECT_EQ(CallFor(u'末').y, 21 * 663 + 320);
}

// 34 full-width cells of 290 fill a row, from 550 to 550 + 33 × 290 = 10120. The line break that
// follows is taken as the row's end rather than as an extra empty row.
TEST_F(PageLayoutTest, AFullRowThenALineBreakAddsNoEmptyRow) {
    Page(Repeat(u"字", 34) + u"\r\n次");
    ASSERT_EQ(surface.calls.size(), 35u);
    for (int column = 0; column < 34; ++column)
        EXPECT_EQ(surface.calls[column], (DrawCall{u'字', 550 + 290 * column, 760, kInkBlack}));
    EXPECT_EQ(surface.calls[34], (DrawCall{u'次', 550, 1200, kInkBlack}));
    EXPECT_FALSE(state.Wrapped);
}

// Wrapped tells the layout that the previous row ended by filling up. In that case a line break at
// the start of the page is absorbed, not turned into a blank row 1.
TEST_F(PageLayoutTest, ALeadingLineBreakMakesAnEmptyRowUnlessTheLastRowWrapped) {
    state.Wrapped = false;
    Page(u"\r\n首");
    EXPECT_EQ(CallFor(u'首'), (DrawCall{u'首', 550, 1200, kInkBlack}));

    state.Wrapped = true;
    Page(u"\r\n首");
    EXPECT_EQ(CallFor(u'首'), (DrawCall{u'首', 550, 760, kInkBlack}));
    EXPECT_FALSE(state.Wrapped);
}

// Half-width blanks take 145 twips each, so four of them advance 580, which is exactly two full
// columns.
TEST_F(PageLayoutTest, FourHalfWidthBlanksIndentByTwoColumns) {
    Page(u"    段落");
    ASSERT_EQ(surface.calls.size(), 6u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(surface.calls[i], (DrawCall{u' ', 550 + 145 * i, 760, kInkBlack}));
    EXPECT_EQ(surface.calls[4].x, 550 + 580);
    EXPECT_EQ(surface.calls[5].x, 550 + 580 + 290);
}

// 【 switches to red and 】 back to black, and neither is drawn. The heading has 13 full-width
// characters and one half-width "1", so 答 follows at 550 + 13 × 290 + 145.
TEST_F(PageLayoutTest, BracketsSwitchTheInkAndAreNotDrawn) {
    const std::u16string heading = u"（1）学前识字的目的是什么？";
    Page(u"【" + heading + u"】答");
    EXPECT_EQ(Drawn(), heading + u"答");
    // The brackets take no cell; "1" is the one half-width character.
    forms::Twips x = 550;
    for (size_t i = 0; i < heading.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(surface.calls[i], (DrawCall{heading[i], x, 760, kInkRed}));
        x += heading[i] == u'1' ? 145 : 290;
    }
    EXPECT_EQ(surface.calls.back(), (DrawCall{u'答', 550 + 290 * 13 + 145, 760, kInkBlack}));
}

// PrintChar is called directly on a 1-based, fractional column. Sixty half-width characters
// advance 30 columns to 31, and three full-width ones advance to 34. 尾 then fills column 34 at 550
// + 33 × 290 = 10120 and wraps the row.
TEST_F(PageLayoutTest, AMixedRowEndsWithTheCharacterThatReachesItsEnd) {
    state.CurRow = 1;
    state.CurCol = 1.0f;
    for (int i = 0; i < 60; ++i) layout.PrintChar(u'a');
    EXPECT_EQ(state.CurCol, 31.0f);
    for (int i = 0; i < 3; ++i) layout.PrintChar(u'全');
    EXPECT_EQ(state.CurCol, 34.0f);
    EXPECT_EQ(state.CurRow, 1);
    EXPECT_FALSE(state.Wrapped);
    layout.PrintChar(u'尾');
    // PrintChar does not choose an ink itself, so the draw carries whatever ink the surface
    // already has.
    EXPECT_EQ(surface.calls.back(), (DrawCall{u'尾', 290 * 34 + 260, 760, surface.Ink()}));
    EXPECT_EQ(state.CurCol, 1.0f);
    EXPECT_EQ(state.CurRow, 2);
    EXPECT_TRUE(state.Wrapped);

    // The same row laid out as a page: the character after it opens row 2.
    Page(Repeat(u"a", 60) + u"全全全尾次");
    EXPECT_EQ(CallFor(u'尾').y, 760);
    EXPECT_EQ(CallFor(u'次'), (DrawCall{u'次', 550, 1200, kInkBlack}));
}

// The 67th half-width character, at 550 + 66 × 145 = 10120, still fits on row 1. The 68th opens
// row 2.
TEST_F(PageLayoutTest, HalfWidthCharactersFillARowWithSixtySeven) {
    Page(Repeat(u"a", 67) + u"b");
    EXPECT_EQ(surface.calls[66].x, 550 + 145 * 66);
    EXPECT_EQ(surface.calls[66].y, 760);
    EXPECT_EQ(CallFor(u'b'), (DrawCall{u'b', 550, 1200, kInkBlack}));
}

// A page holds 21 × 34 = 714 full-width cells. When nothing follows, page 2's start lies just past
// the text. One more character makes page 2 begin at that character, position 715.
TEST_F(PageLayoutTest, APageEndsAfterTwentyOneRows) {
    const std::u16string page = Repeat(u"满", 21 * 34);
    Page(page);
    EXPECT_EQ(surface.calls.size(), page.size());
    EXPECT_EQ(state.PageStart[2], Length() + 1);  // nothing follows

    Page(page + u"余");
    EXPECT_EQ(surface.calls.size(), page.size());
    EXPECT_EQ(state.PageStart[2], Length());  // one character follows
    Page(page + u"余", 2);
    ASSERT_EQ(surface.calls.size(), 1u);
    EXPECT_EQ(surface.calls[0], (DrawCall{u'余', 550, 760, kInkBlack}));
}

// The page ends on a full row, so Wrapped is set. Page 2 therefore skips the leading "\r\n" and
// puts 次 in the first cell.
TEST_F(PageLayoutTest, AWrappedLastRowCarriesItsLineBreakOverToTheNextPage) {
    Page(Repeat(u"满", 21 * 34) + u"\r\n次", 2);
    ASSERT_EQ(surface.calls.size(), 1u);
    EXPECT_EQ(surface.calls[0], (DrawCall{u'次', 550, 760, kInkBlack}));
}

// The open bracket from page 1 does not carry over. Page 2 starts in black even though 】 has not
// yet been reached.
TEST_F(PageLayoutTest, TheInkIsBlackAgainOnEveryPage) {
    Page(u"【" + Repeat(u"红", 21 * 34) + u"续】黑", 2);
    ASSERT_EQ(surface.calls.size(), 2u);
    EXPECT_EQ(surface.calls[0], (DrawCall{u'续', 550, 760, kInkBlack}));
    EXPECT_EQ(surface.calls[1], (DrawCall{u'黑', 840, 760, kInkBlack}));
}

// Each NUL takes a 290-twip cell without a draw. Three of them push 后 to 550 + 290 + 3 × 290.
TEST_F(PageLayoutTest, NulCharactersTakeFullCellsAndShowNothing) {
    Page(u"末" + std::u16string(3, u'\0') + u"后");
    EXPECT_EQ(Drawn(), u"末后");
    EXPECT_EQ(CallFor(u'后').x, 550 + 4 * 290);
}

// Only "\r\n" acts as a line break. A lone \n or \t is drawn as a half-width character of 145
// twips.
TEST_F(PageLayoutTest, LoneLineFeedsAndOtherCharactersAreDrawnLikeAnyOther) {
    Page(u"甲\n乙\t丙");
    EXPECT_EQ(Drawn(), u"甲\n乙\t丙");
    EXPECT_EQ(CallFor(u'乙').x, 550 + 290 + 145);
    EXPECT_EQ(CallFor(u'丙').x, 550 + 2 * 290 + 2 * 145);
}

// Each row is a character plus "\r\n", 3 positions long, so page p starts at 1 + (p − 1) × 63.
// Each page uses its own character, 一 + p, so page 60 can be recognised by its first draw.
TEST_F(PageLayoutTest, ATextOfMoreThanFortyNinePagesPagesToItsEnd) {
    // Sixty pages of 21 short lines; each line is a character and a line break.
    constexpr int kPages = 60;
    std::u16string text;
    for (int page = 1; page <= kPages; ++page)
        for (int row = 1; row <= 21; ++row) text += std::u16string(1, static_cast<char16_t>(u'一' + page)) + u"\r\n";
    Page(text, kPages);
    ASSERT_EQ(surface.calls.size(), 21u);
    EXPECT_EQ(surface.calls[0].ch, static_cast<char16_t>(u'一' + kPages));
    EXPECT_GT(state.PageStart[kPages + 1], Length());
    for (int page = 1; page <= kPages; ++page) EXPECT_EQ(state.PageStart[page], 1 + (page - 1) * 21 * 3);
}

}  // namespace
}  // namespace zelvani::reader
