// The text table as the reader carries it: string-table resources of Zelvani.exe.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/EntryText.h"
#include "content/TableFile.h"
#include "content/Utf8.h"
#include "fakes/RecordingMessageBox.h"
#include "win32/system/StringTableTextTable.h"
#include "win32/system/Win32CodePage.h"

namespace zelvani {
namespace {

// Loads the reader's executable as a data file, so its string-table resources can be read without
// running it; TearDown frees the module only when SetUp obtained one.
class ReaderStringTable : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(ZELVANI_READER_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load " << ZELVANI_READER_EXE;
    }
    void TearDown() override {
        if (module_) FreeLibrary(module_);
    }

    // A source file as the generator stores it: UTF-8 read, line ends CR LF.
    static std::u16string Source(int number) {
        // Binary mode keeps the bytes as stored, so the only line-end change is the one made
        // below.
        std::ifstream in(std::string(ZELVANI_TEXTS_DIR) + "/" + std::to_string(number) + ".txt", std::ios::binary);
        const std::u16string text = content::DecodeUtf8(std::string((std::istreambuf_iterator<char>(in)), {}));
        std::u16string stored;
        for (char16_t c : text) {
            // Each LF gains a CR before it, so "a\nb" becomes "a\r\nb", matching the CR LF line
            // ends the loaded texts carry.
            if (c == u'\n') stored += u'\r';
            stored += c;
        }
        return stored;
    }

    HMODULE module_ = nullptr;
    win32::Win32CodePage936 codePage;
    testing::RecordingMessageBox messages;
};

TEST_F(ReaderStringTable, EveryTextLoadsWholeAsGenerated) {
    const win32::StringTableTextTable table(module_);
    // Every number in the generated table file must load from the executable and match exactly;
    // tracking the longest text checks that at least one text over 10000 characters comes through
    // whole.
    const content::MemoryTextTable expected = content::ReadTableFile(ZELVANI_TEXT_TABLE);
    size_t longest = 0;
    for (const auto& [number, text] : expected.Texts()) {
        const auto loaded = table.Fetch(number);
        ASSERT_TRUE(loaded.has_value()) << number;
        EXPECT_TRUE(*loaded == text) << number << ": " << loaded->size() << " of " << text.size() << " characters";
        longest = std::max(longest, loaded->size());
    }
    EXPECT_GT(longest, 10000u);
    // Numbers 105 and 1407 must find no text.
    EXPECT_EQ(table.Fetch(105), std::nullopt);
    EXPECT_EQ(table.Fetch(1407), std::nullopt);
}

TEST_F(ReaderStringTable, EncipheredAndCompoundEntriesDecodeWithCodePage936) {
    const win32::StringTableTextTable table(module_);
    const content::ContentCodec codec(content::ContentPassPhrase(), messages, codePage);
    struct Case {
        int topic, entry;
        std::u16string expected;  // before the zero fill
    };
    // Compound entries are two sources joined: entry 14/4 is text 1404 followed by text 14040.
    const Case cases[] = {
        {8, 1, Source(801)},
        {14, 5, Source(1405)},
        {14, 4, Source(1404) + Source(14040)},
        {14, 6, Source(1406) + Source(14060)},
    };
    for (const Case& c : cases) {
        const auto text = content::LoadEntryText(table, codec, c.topic, c.entry);
        ASSERT_TRUE(text.has_value());
        // Decoded text may end in a zero fill; it must start with the expected text and be
        // followed by fewer than 16 zero characters.
        ASSERT_GE(text->size(), c.expected.size());
        EXPECT_TRUE(text->substr(0, c.expected.size()) == c.expected) << c.topic << "/" << c.entry;
        const std::u16string fill = text->substr(c.expected.size());
        EXPECT_LT(fill.size(), 16u);
        EXPECT_EQ(fill, std::u16string(fill.size(), u'\0'));
    }
    // No message box may appear while any of these entries decode.
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zelvani
