// Opening entries and laying out pages, as the reader does, without the drawing itself.
#include <benchmark/benchmark.h>

#include <string>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/EntryText.h"
#include "content/TableFile.h"
#include "fakes/SilentMessageBox.h"
#include "platform/native/IconvCodePage.h"
#include "reader/layout/CatalogueTable.h"
#include "reader/layout/PageLayout.h"

namespace {

using namespace zelvani;

// Takes the characters and keeps only a sum of them, so that the layout is not optimised away.
class DiscardingSurface final : public reader::PageSurface {
public:
    forms::Colour Ink() const override { return ink_; }
    void SetInk(forms::Colour ink) override { ink_ = ink; }
    void DrawChar(char16_t ch, forms::Twips x, forms::Twips y) override { sum_ += ch + x + y + ink_; }
    uint64_t Sum() const { return sum_; }

private:
    forms::Colour ink_ = 0;
    uint64_t sum_ = 0;
};

// What the reader holds for the whole run: the text table, the codec and the widths it has met.
struct Reader {
    content::MemoryTextTable table = content::ReadTableFile(ZELVANI_TEXT_TABLE);
    testing::SilentMessageBox messages;
    platform::IconvCodePage936 codePage;
    content::ContentCodec codec{content::ContentPassPhrase(), messages, codePage};
    reader::CharacterWidths widths{codePage};

    static Reader& Shared() {
        static Reader reader;
        return reader;
    }

    // Lays out the page of state's text that begins at PageStart(PageNo).
    void Layout(reader::ReadingState& state, DiscardingSurface& surface) {
        reader::PageLayout(state, widths, surface).LayoutPage(state.PageStart[static_cast<size_t>(state.PageNo)]);
    }
};

// OpenEntry's work: the entry's text (deciphered when stored so) and its first page.
void OpenEntry(benchmark::State& run, int16_t topic, int16_t entry) {
    Reader& reader = Reader::Shared();
    reader::ReadingState state;
    DiscardingSurface surface;
    for (auto _ : run) {
        auto text = content::LoadEntryText(reader.table, reader.codec, topic, entry);
        if (!text) {
            run.SkipWithError("the entry's text is missing");
            return;
        }
        state.CurText = std::move(*text);
        state.PageNo = 1;
        state.PageStart[1] = 1;
        reader.Layout(state, surface);
    }
    benchmark::DoNotOptimize(surface.Sum());
    run.SetLabel(std::to_string(state.CurText.size()) + " characters");
}

const bool kEntriesRegistered = [] {
    for (int16_t topic = reader::kFirstTopic; topic <= reader::kLastTopic; ++topic) {
        const auto entries = static_cast<int16_t>(reader::TopicAt(topic).entries.size());
        for (int16_t entry = 1; entry <= entries; ++entry) {
            const std::string name = "BM_OpenEntry/" + std::to_string(topic) + "/" + std::to_string(entry);
            benchmark::RegisterBenchmark(name.c_str(), OpenEntry, topic, entry)
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(0.05);
        }
    }
    return true;
}();

// The longest text among the entries, and which entry it is.
struct Longest {
    std::u16string text;
    std::string entry;
};
Longest LongestEntryText(Reader& reader) {
    Longest longest;
    for (int16_t topic = reader::kFirstTopic; topic <= reader::kLastTopic; ++topic) {
        const auto entries = static_cast<int16_t>(reader::TopicAt(topic).entries.size());
        for (int16_t entry = 1; entry <= entries; ++entry) {
            auto text = content::LoadEntryText(reader.table, reader.codec, topic, entry);
            if (text && text->size() > longest.text.size()) {
                longest.text = std::move(*text);
                longest.entry = std::to_string(topic) + "/" + std::to_string(entry);
            }
        }
    }
    return longest;
}

// Every page of the longest text the reader shows, first to last.
void BM_LayOutEveryPageOfTheLongestText(benchmark::State& run) {
    Reader& reader = Reader::Shared();
    const Longest longest = LongestEntryText(reader);
    reader::ReadingState state;
    state.CurText = longest.text;
    DiscardingSurface surface;
    int pages = 0;
    for (auto _ : run) {
        state.PageStart[1] = 1;
        for (state.PageNo = 1;; ++state.PageNo) {
            reader.Layout(state, surface);
            if (state.TextPos > static_cast<int32_t>(longest.text.size())) break;
        }
        pages = state.PageNo;
    }
    benchmark::DoNotOptimize(surface.Sum());
    run.SetLabel("entry " + longest.entry + ", " + std::to_string(longest.text.size()) + " characters, " +
                 std::to_string(pages) + " pages");
}
BENCHMARK(BM_LayOutEveryPageOfTheLongestText)->Unit(benchmark::kMicrosecond);

// The widths of a text's characters learnt from the code page for the first time: what the
// first page of the first text opened costs on top.
void BM_LearnTheWidthsOfTheLongestText(benchmark::State& run) {
    Reader& reader = Reader::Shared();
    const Longest longest = LongestEntryText(reader);
    for (auto _ : run) {
        reader::CharacterWidths widths(reader.codePage);
        int full = 0;
        for (char16_t ch : longest.text) full += widths.IsFullWidth(ch);
        benchmark::DoNotOptimize(full);
    }
    run.SetLabel("entry " + longest.entry);
}
BENCHMARK(BM_LearnTheWidthsOfTheLongestText)->Unit(benchmark::kMillisecond);

}  // namespace
