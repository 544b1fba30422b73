// Where the page's grid would break a paragraph badly, found with the reader's own layout.
#include <gtest/gtest.h>

#include "platform/native/IconvCodePage.h"
#include "tools/textgen/RowBreaks.h"

namespace zelvani::tools {
namespace {

// A paragraph's first row holds its four blanks and 32 full-width characters.
std::u16string Paragraph(size_t fullWidthBefore, std::u16string_view rest) {
    return u"    " + std::u16string(fullWidthBefore, u'字') + std::u16string(rest);
}

TEST(RowBreaks, EachBadBreakIsFoundWithItsLineAndBothSides) {
    struct Case {
        const char* name;
        std::u16string text;
        int32_t line;              // 0: the break is fine
        std::u16string before, after;
        BadRowBreak::Kind kind = BadRowBreak::Kind::ClosingStartsRow;
    };
    using enum BadRowBreak::Kind;
    const Case cases[] = {
        {"comma starts the second row", Paragraph(32, u"，然后。\r\n"), 1, u"字字字字字字字字", u"，然后。"},
        {"full stop starts the row after a heading", u"【标题】\r\n" + Paragraph(32, u"。\r\n"), 2, u"字字字字字字字字", u"。"},
        {"opening quote ends the first row", Paragraph(31, u"“好”。\r\n"), 1, u"字字字字字字字“", u"好”。", OpeningEndsRow},
        {"a dash split between rows", Paragraph(31, u"——对。\r\n"), 1, u"字字字字字字字—", u"—对。"},
        {"an ellipsis split between rows", Paragraph(31, u"……好。\r\n"), 1, u"字字字字字字字…", u"…好。"},
        {"half-width letters fill the row in half cells", u"    " + std::u16string(63, u'a') + u", b.\r\n", 1,
         u"aaaaaaaa", u", b."},
        {"comma at the end of a row is fine", Paragraph(31, u"，然后。\r\n"), 0, u"", u""},
        {"a whole dash may not start a row either", Paragraph(32, u"——对。\r\n"), 1, u"字字字字字字字字", u"——对。"},
        {"an English word split between rows", Paragraph(31, u"dog。\r\n"), 1, u"字字字字字字字d", u"og。", WordSplit},
        {"an apostrophe belongs to its word", Paragraph(31, u"'s。\r\n"), 1, u"字字字字字字字'", u"s。", WordSplit},
        {"a word that starts the next row whole is fine", Paragraph(32, u"dog。\r\n"), 0, u"", u""},
        {"two words may part at their blank", Paragraph(31, u"a dog.\r\n"), 0, u"", u""},
        {"a word longer than a row breaks anyway", u"    " + std::u16string(100, u'a') + u"\r\n", 0, u"", u""},
        {"a new paragraph is not a wrap", Paragraph(32, u"\r\n") + u"    ，\r\n", 0, u"", u""},
    };
    platform::IconvCodePage936 codePage;
    reader::CharacterWidths widths(codePage);
    for (const Case& c : cases) {
        const std::vector<BadRowBreak> bad = FindBadRowBreaks(c.text, widths);
        if (c.line == 0) {
            EXPECT_TRUE(bad.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(bad.size(), 1u) << c.name;
        EXPECT_EQ(bad[0].line, c.line) << c.name;
        EXPECT_EQ(bad[0].kind, c.kind) << c.name;
        EXPECT_TRUE(bad[0].before == c.before) << c.name;
        EXPECT_TRUE(bad[0].after == c.after) << c.name;
    }
}

// The layout pages on: a bad break across two pages counts like any other, and every row of a
// long text is looked at.
TEST(RowBreaks, BreaksAcrossPagesAreFound) {
    // 21 full rows fill the first page; the full stop opens the second.
    const std::u16string text = Paragraph(32 + 20 * 34, u"。再来。\r\n") + Paragraph(32, u"，完。\r\n");
    platform::IconvCodePage936 codePage;
    reader::CharacterWidths widths(codePage);
    const std::vector<BadRowBreak> bad = FindBadRowBreaks(text, widths);
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_TRUE(bad[0].after == u"。再来。");
    EXPECT_EQ(bad[1].line, 2);
    EXPECT_TRUE(bad[1].after == u"，完。");
}

}  // namespace
}  // namespace zelvani::tools
