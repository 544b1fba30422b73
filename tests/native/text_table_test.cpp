// The generated text table and the content sources it is made from.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>
#include <regex>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/EntryText.h"
#include "content/Inventory.h"
#include "content/TableFile.h"
#include "content/Utf8.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/native/IconvCodePage.h"
#include "tools/textgen/SourceText.h"

namespace zelvani::content {
namespace {

std::filesystem::path SourceFile(int32_t number) {
    return std::filesystem::path(ZELVANI_TEXTS_DIR) / (std::to_string(number) + ".txt");
}

class TextTableTest : public ::testing::Test {
protected:
    // The table file is read once for the whole suite and shared by every test in it; the raw
    // pointer is freed and cleared in TearDownTestSuite.
    static void SetUpTestSuite() { table_ = new MemoryTextTable(ReadTableFile(ZELVANI_TEXT_TABLE)); }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }

    // Loads a source through the same loader the generator uses, which turns LF line ends into
    // CRLF, and fails the test if that loader reports any problem.
    std::u16string Source(int32_t number) {
        tools::SourceText source = tools::LoadSourceText(SourceFile(number), codePage);
        EXPECT_TRUE(source.problems.empty()) << source.problems.front();
        return source.text;
    }
    // Counts the NUL units that pad the code page 936 byte length up to a multiple of 16. For
    // example, 37 bytes gives 16 - 5 = 11. For 32 bytes, the outer % 16 turns 16 into 0, so no
    // extra block is added.
    size_t ZeroFill(const std::u16string& text) { return (16 - codePage.ToAnsi(text).size() % 16) % 16; }

    static MemoryTextTable* table_;
    platform::IconvCodePage936 codePage;
    testing::RecordingMessageBox messages;
    // Members are built in declaration order, so messages and codePage already exist when the
    // codec takes them.
    ContentCodec codec{ContentPassPhrase(), messages, codePage};
};
MemoryTextTable* TextTableTest::table_ = nullptr;

TEST_F(TextTableTest, HoldsExactlyTheInventoryInItsStoredForms) {
    // The table must hold as many texts as the inventory lists, and each listed number must fetch
    // a non-empty entry.
    EXPECT_EQ(table_->Texts().size(), ShippedTexts().size());
    // Stored bodies: 32 uppercase digits a group, groups two spaces apart, nothing else.
    const std::wregex body(L"[0-9A-F]{32}(  [0-9A-F]{32})*");
    for (const InventoryText& entry : ShippedTexts()) {
        SCOPED_TRACE(entry.number);
        const auto stored = table_->Fetch(entry.number);
        ASSERT_TRUE(stored.has_value());
        ASSERT_FALSE(stored->empty());
        // The first unit tags the stored form: '#' for enciphered, '$' for compound. A plain text
        // may therefore begin with neither.
        const char16_t first = stored->front();
        switch (entry.form) {
            case StoredForm::Plain:
                EXPECT_TRUE(first != u'#' && first != u'$');
                EXPECT_EQ(*stored, Source(entry.number));
                break;
            case StoredForm::Enciphered:
            case StoredForm::Compound: {
                EXPECT_EQ(first, entry.form == StoredForm::Compound ? u'$' : u'#');
                const std::wstring wide(stored->begin() + 1, stored->end());
                EXPECT_TRUE(std::regex_match(wide, body));
                // A marker plus n groups of 32 with two-space gaps is 1 + 32n + 2(n - 1) = 34n - 1
                // units. For example, n = 2 gives 67, and 67 + 1 is divisible by 34.
                EXPECT_EQ((stored->size() + 1) % 34, 0u);
                break;
            }
        }
    }
}

TEST_F(TextTableTest, EncipheredTextsDecodeBackToTheirSources) {
    for (const InventoryText& entry : ShippedTexts()) {
        if (entry.form == StoredForm::Plain) continue;
        SCOPED_TRACE(entry.number);
        const std::u16string stored = *table_->Fetch(entry.number);
        const std::u16string source = Source(entry.number);
        // The marker is dropped before decoding. The decoded text keeps its NUL padding, so it is
        // compared against the source plus its zero fill.
        const std::u16string decoded = codec.DecodeText(std::u16string_view(stored).substr(1));
        EXPECT_TRUE(decoded == source + std::u16string(ZeroFill(source), u'\0'));
    }
    // Decoding every entry must not have shown any message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TextTableTest, CompoundEntriesLoadAsTheirTwoPartsJoined) {
    // Entries 4 and 6 of group 14 are compound, e.g. 1404 with its second part 14040. The loaded
    // text is the first source followed by the second, and only the second part carries padding.
    for (int32_t entry : {4, 6}) {
        const int32_t number = 1400 + entry;
        const std::u16string second = Source(number * 10);
        const auto loaded = LoadEntryText(*table_, codec, 14, entry);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_TRUE(*loaded == Source(number) + second + std::u16string(ZeroFill(second), u'\0')) << number;
    }
}

TEST_F(TextTableTest, EveryTextFitsOneStringResource) {
    // Each stored text must stay below 65535 UTF-16 units.
    for (const auto& [number, text] : table_->Texts()) EXPECT_LT(text.size(), 65535u) << number;
}

// The sources as people write them: the page wraps paragraphs itself and shows headings in red.
class ContentSourceTest : public ::testing::Test {
protected:
    // Reads the raw file bytes and decodes them as UTF-8 without the loader, so the line ends and
    // layout are seen exactly as written.
    static std::u16string Read(int32_t number) {
        std::ifstream in(SourceFile(number), std::ios::binary);
        return DecodeUtf8(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
};

TEST_F(ContentSourceTest, ParagraphsAndHeadingsHaveTheirForm) {
    const std::u16string closing = u"。！？”…：；）)!?.\"'";
    for (const InventoryText& entry : ShippedTexts()) {
        const std::u16string text = Read(entry.number);
        size_t start = 0;
        int line = 0;
        // Rows are split at LF and numbered from 1. A final LF ends the loop without producing an
        // extra empty row, and empty rows elsewhere are skipped.
        while (start < text.size()) {
            size_t end = text.find(u'\n', start);
            if (end == std::u16string::npos) end = text.size();
            const std::u16string row = text.substr(start, end - start);
            ++line;
            start = end + 1;
            const std::string where = std::to_string(entry.number) + ".txt:" + std::to_string(line);
            if (row.empty()) continue;
            if (row.front() == u'【') {
                EXPECT_EQ(row.back(), u'】') << where << ": a heading closes on its own line";
                EXPECT_EQ(std::count(row.begin(), row.end(), u'【'), 1) << where;
                continue;
            }
            // A paragraph opens with exactly four ASCII blanks followed by a non-blank, or with
            // two ideographic spaces. It must end on closing punctuation, which catches rows
            // hard-wrapped mid-sentence.
            const bool indented = (row.rfind(u"    ", 0) == 0 && row[4] != u' ') || row.rfind(u"\u3000\u3000", 0) == 0;
            EXPECT_TRUE(indented) << where << ": a paragraph begins with four blanks";
            EXPECT_NE(closing.find(row.back()), std::u16string::npos) << where << ": a paragraph ends a sentence (hard-wrapped?)";
        }
    }
}

TEST_F(ContentSourceTest, TextsAreLongEnoughForWhatTheyAre) {
    auto length = [](int32_t number) { return Read(number).size(); };
    size_t total = 0;
    for (const InventoryText& entry : ShippedTexts()) {
        total += length(entry.number);
        // Numbers below 200 and second parts only add to the total. Library texts need 3000 units
        // and the rest need 1500, while compound pairs and 104 are checked separately below.
        if (entry.number < 200 || IsSecondPart(entry.number)) continue;
        const bool library = (entry.number >= 701 && entry.number <= 707) || (entry.number >= 901 && entry.number <= 907) ||
                             entry.number == 1405;
        EXPECT_GE(length(entry.number), library ? 3000u : 1500u) << entry.number;
    }
    EXPECT_GE(length(1404) + length(14040), 9000u);
    EXPECT_GE(length(1406) + length(14060), 3000u);
    EXPECT_GE(length(104), 1500u);
    EXPECT_GE(total, 150000u);
}

}  // namespace
}  // namespace zelvani::content
