// Every text of the generated table, opened in the reader's window as the user opens it, paged
// to its last page and back to the first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/EntryText.h"
#include "content/TableFile.h"
#include "content/Utf8.h"
#include "fakes/FakeFormsHost.h"
#include "fakes/FakeScreen.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/native/IconvCodePage.h"
#include "reader/layout/CatalogueTable.h"
#include "reader/Form1.h"
#include "tools/textgen/RowBreaks.h"

namespace zelvani::reader {
namespace {

using testing::FakeFormsHost;
using Drawing = FakeFormsHost::Drawing;

// Any text longer than this many pages means the layout is not moving forwards.
constexpr int kPageLimit = 1000;

struct EntryCase {
    int16_t topic, entry;
};

std::vector<EntryCase> EveryEntry() {
    std::vector<EntryCase> cases;
    for (int16_t topic = kFirstTopic; topic <= kLastTopic; ++topic) {
        const auto entries = static_cast<int16_t>(TopicAt(topic).entries.size());
        for (int16_t entry = 1; entry <= entries; ++entry) cases.push_back({topic, entry});
    }
    return cases;
}

// What a text shows on its pages: line breaks, heading brackets and the NUL fill draw nothing.
std::u16string Visible(const std::u16string& text) {
    std::u16string visible;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch == u'\r') {
            ++i;
        } else if (ch != u'【' && ch != u'】' && ch != u'\0') {
            visible += ch;
        }
    }
    return visible;
}

class WholeTableTest : public ::testing::TestWithParam<EntryCase> {
protected:
    static void SetUpTestSuite() { table_ = new content::MemoryTextTable(content::ReadTableFile(ZELVANI_TEXT_TABLE)); }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }

    WholeTableTest() {
        form.AttachHost(&host);
        form.FireLoad();
        form.Show();
        form.EnterReadingView();
    }

    // The characters on pp1 since it was last cleared.
    std::vector<Drawing> PageDrawn() const {
        std::vector<Drawing> drawn;
        for (const Drawing& d : host.drawings) {
            if (d.box != form.pp1) continue;
            if (d.kind == Drawing::Kind::Clear) drawn.clear();
            if (d.kind == Drawing::Kind::Text) drawn.push_back(d);
        }
        return drawn;
    }
    static std::u16string TextOf(const std::vector<Drawing>& page) {
        std::u16string text;
        for (const Drawing& d : page) text += d.text;
        return text;
    }

    // Pages the open text forwards to its end and back; checks every page on the way.
    void PageThrough() {
        std::vector<std::u16string> pages{TextOf(PageDrawn())};
        std::vector<int32_t> starts{form.state.PageStart[1]};
        CheckPage(PageDrawn());
        while (form.Image6->Visible()) {
            ASSERT_LT(pages.size(), static_cast<size_t>(kPageLimit));
            form.NextPage();
            ASSERT_EQ(form.state.PageNo, static_cast<int16_t>(pages.size() + 1));
            ASSERT_EQ(form.Label12->Caption(), Decimal(form.state.PageNo));
            CheckPage(PageDrawn());
            pages.push_back(TextOf(PageDrawn()));
            starts.push_back(form.state.PageStart[pages.size()]);
        }
        const auto length = static_cast<int32_t>(form.state.CurText.size());
        EXPECT_GT(form.state.PageStart[pages.size() + 1], length);

        // Every character that shows, once, in order; no page but the last without any.
        std::u16string all;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p + 1 < pages.size()) {
                EXPECT_FALSE(pages[p].empty()) << "page " << p + 1 << " is blank";
            }
            all += pages[p];
        }
        EXPECT_TRUE(all == Visible(form.state.CurText)) << "the pages do not show the text whole";
        EXPECT_FALSE(pages.back().empty()) << "the last page shows nothing";

        // Going back, a page begins where it began going forwards. Only a page that opens with a
        // line break may differ: whether that break starts a row depends on how the page laid
        // out last ended, so the page can gain or lose its last row.
        while (form.Image7->Visible()) {
            form.PrevPage();
            ASSERT_GE(form.state.PageNo, 1);
            const auto p = static_cast<size_t>(form.state.PageNo - 1);
            ASSERT_EQ(form.state.PageStart[p + 1], starts[p]);
            const std::u16string back = TextOf(PageDrawn());
            if (back == pages[p]) continue;
            EXPECT_EQ(form.state.CurText[static_cast<size_t>(starts[p] - 1)], u'\r')
                << "page " << p + 1 << " differs going back";
            const std::u16string& shorter = back.size() < pages[p].size() ? back : pages[p];
            const std::u16string& longer = back.size() < pages[p].size() ? pages[p] : back;
            EXPECT_TRUE(longer.compare(0, shorter.size(), shorter) == 0) << "page " << p + 1 << " differs going back";
        }
        EXPECT_EQ(form.state.PageNo, 1);
        EXPECT_EQ(form.Label12->Caption(), u"1");
        pageCount = pages.size();
    }

    // Every character inside the grid, and none that the system would draw as a box.
    static void CheckPage(const std::vector<Drawing>& page) {
        for (const Drawing& d : page) {
            ASSERT_EQ(d.text.size(), 1u);
            EXPECT_GE(d.text[0], u' ') << "control character U+" << std::hex << static_cast<int>(d.text[0]);
            EXPECT_GE(d.x, 550);
            EXPECT_LE(d.x, 290 * 34 + 260);
            EXPECT_GE(d.y, 760);
            EXPECT_LE(d.y, 440 * 21 + 320);
        }
    }
    static std::u16string Decimal(int value) {
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }

    static content::MemoryTextTable* table_;
    testing::FakeScreen screen{1024, 768};
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    content::ContentCodec codec{content::ContentPassPhrase(), messages, codePage};
    ReaderServices services{messages, screen, *table_, codec, codePage};
    FakeFormsHost host{1024 * 15, 768 * 15};
    Form1 form{services};
    size_t pageCount = 0;
};
content::MemoryTextTable* WholeTableTest::table_ = nullptr;

TEST_P(WholeTableTest, EveryEntryOpensPagesToItsEndAndBack) {
    const EntryCase c = GetParam();
    form.SelectTopic(c.topic);
    form.OpenEntry(c.entry);
    ASSERT_TRUE(form.Picture3->Visible());
    ASSERT_EQ(form.state.CurEntry, c.entry);
    ASSERT_FALSE(form.state.CurText.empty());
    EXPECT_TRUE(form.state.CurText == content::LoadEntryText(*table_, codec, c.topic, c.entry));
    EXPECT_EQ(form.Label13->Caption(), std::u16string(TopicAt(c.topic).entries[static_cast<size_t>(c.entry - 1)]));
    PageThrough();
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(AllTopics, WholeTableTest, ::testing::ValuesIn(EveryEntry()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return "Topic" + std::to_string(info.param.topic) + "Entry" +
                                    std::to_string(info.param.entry);
                         });

class WholeTableTextsTest : public WholeTableTest {};

TEST_F(WholeTableTextsTest, TheIntroductionPagesToItsEndAndBack) {
    form.OpenText(content::kIntroductionText, u"帮助说明");
    ASSERT_TRUE(form.Picture3->Visible());
    EXPECT_TRUE(form.state.CurText == table_->Fetch(104));
    PageThrough();
    EXPECT_GE(pageCount, 2u);
}

// The build refuses a source text whose paragraphs would break badly on the page; this checks
// again on what the reader really shows, deciphered and joined as it opens each text.
TEST(WholeTableRows, NoPageRowBeginsWithClosingOrEndsWithOpeningPunctuation) {
    const content::MemoryTextTable table(content::ReadTableFile(ZELVANI_TEXT_TABLE));
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    const content::ContentCodec codec(content::ContentPassPhrase(), messages, codePage);
    CharacterWidths widths(codePage);

    std::vector<std::pair<std::string, std::u16string>> shown{{"the introduction", table.Fetch(104).value_or(u"")}};
    for (const EntryCase& c : EveryEntry()) {
        const std::optional<std::u16string> text = content::LoadEntryText(table, codec, c.topic, c.entry);
        ASSERT_TRUE(text.has_value()) << "topic " << c.topic << " entry " << c.entry;
        shown.emplace_back("topic " + std::to_string(c.topic) + " entry " + std::to_string(c.entry), *text);
    }
    size_t charactersChecked = 0;
    for (const auto& [name, text] : shown) {
        ASSERT_FALSE(text.empty()) << name;
        charactersChecked += text.size();
        for (const tools::BadRowBreak& bad : tools::FindBadRowBreaks(text, widths)) {
            ADD_FAILURE() << name << ", line " << bad.line << ": \"" << content::EncodeUtf8(bad.before) << "|"
                          << content::EncodeUtf8(bad.after) << "\"";
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_GT(charactersChecked, 150000u);
}

}  // namespace
}  // namespace zelvani::reader
