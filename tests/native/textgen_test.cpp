// The checks that keep an unfit text out of the build, each naming the file and line.
#include <gtest/gtest.h>

#include "fakes/TempDir.h"
#include "platform/native/IconvCodePage.h"
#include "tools/textgen/SourceText.h"

namespace zelvani::tools {
namespace {

// An LF is widened to CRLF, and an existing CRLF is kept as a single line end.
TEST(SourceText, GoodTextGetsCrLfLineEnds) {
    testing::TempDir dir;
    platform::IconvCodePage936 codePage;
    const SourceText source = LoadSourceText(dir.Write("201.txt", std::string("【标题】\n    正文。\r\n")), codePage);
    EXPECT_TRUE(source.problems.empty());
    EXPECT_EQ(source.text, u"【标题】\r\n    正文。\r\n");
}

// Each content holds exactly one fault. The problem text must contain "file:line:" followed by the
// expected words.
TEST(SourceText, EachFaultIsReportedWithItsLine) {
    struct Case {
        std::string content;
        std::string expected;  // part of the one problem reported
    };
    const Case cases[] = {
        {"    好。\n    坏\xC3\x28。\n", ":2: not valid UTF-8"},
        {"    一\n\n    가。\n", ":3: character 가 (U+AC00) is not in code page 936"},
        {"    一😀\n", ":1: character 😀 (U+1F600) is not in code page 936"},
        {"【标题\n    正文。\n", ":1: unbalanced"},
        {"    正文。\n标题】\n", ":2: unbalanced"},
        {std::string("    正\0文。\n", 14), ":1: holds a NUL character"},
        {"    正文。\rx\n", ":1: a CR that does not end a line"},
    };
    platform::IconvCodePage936 codePage;
    testing::TempDir dir;
    for (const Case& c : cases) {
        // The same file name is rewritten for each case, so every report names 301.txt.
        const SourceText source = LoadSourceText(dir.Write("301.txt", c.content), codePage);
        ASSERT_EQ(source.problems.size(), 1u) << c.expected;
        EXPECT_NE(source.problems[0].find("301.txt" + c.expected), std::string::npos) << source.problems[0];
    }
}

// Runs the generator over one good text, one unknown number, one plain text starting with '#', and
// one with a comma that would open a row. Inventory texts with no file are reported as missing.
TEST(Textgen, MissingUnknownAndBadlyBreakingTextsFailTheBuildByName) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir / "texts");
    dir.Write("texts/201.txt", std::string("    一。\n"));
    dir.Write("texts/999.txt", std::string("    多余。\n"));
    dir.Write("texts/301.txt", std::string("#    井号开头。\n"));
    std::string badBreak = "    ";
    for (int i = 0; i < 32; ++i) badBreak += "字";
    dir.Write("texts/302.txt", badBreak + "，后。\n");
    dir.Write("pass", std::string("pass"));
    const auto result = testing::RunCommand(std::string(ZELVANI_TEXTGEN) + " --texts " + testing::Quote(dir / "texts") +
                                            " --pass-file " + testing::Quote(dir / "pass") + " --rc " +
                                            testing::Quote(dir / "t.rc") + " --table " + testing::Quote(dir / "t.table"));
    // Any fault makes the generator exit with status 1, and the good text 201 must not be named in
    // the output.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("103.txt: missing"), std::string::npos);
    EXPECT_NE(result.output.find("14060.txt: missing"), std::string::npos);
    EXPECT_EQ(result.output.find("/201.txt"), std::string::npos);
    EXPECT_NE(result.output.find("999.txt: not a text of the table"), std::string::npos);
    EXPECT_NE(result.output.find("301.txt:1: a plain text must not begin with"), std::string::npos);
    // A bad break is reported with the eight units on each side, joined by '|'.
    EXPECT_NE(result.output.find("302.txt:1: a row of the page would begin with closing punctuation: "
                                 "\"字字字字字字字字|，后。\""),
              std::string::npos)
        << result.output;
    // Since the run failed, neither the resource script nor the table file may be written.
    EXPECT_FALSE(std::filesystem::exists(dir / "t.rc"));
    EXPECT_FALSE(std::filesystem::exists(dir / "t.table"));
}

}  // namespace
}  // namespace zelvani::tools
