/*
 * Chooses an entry's stored text by its number and returns it as stored, deciphered, or as two
 * deciphered parts joined together.
 */
#include "content/EntryText.h"

#include "content/TextNumbers.h"

namespace zelvani::content {

std::optional<std::u16string> LoadEntryText(const TextTable& table, const ContentCodec& codec,
                                            int32_t topic, int32_t entry) {
    const int32_t number = StoredTextNumberForEntry(topic, entry);
    std::optional<std::u16string> stored = table.Fetch(number);
    if (!stored) return std::nullopt;
    if (stored->empty()) return stored;

    // The first character marks the form, and the body after it is what gets deciphered.
    const std::u16string_view body = std::u16string_view(*stored).substr(1);
    if (stored->front() == u'#') return codec.DecodeText(body);
    if (stored->front() != u'$') return stored;

    const std::optional<std::u16string> second = table.Fetch(SecondPartNumber(number));
    if (!second) return std::nullopt;
    std::u16string first = codec.DecodeText(body);
    const std::u16string_view secondBody = second->empty() ? std::u16string_view() : std::u16string_view(*second).substr(1);
    std::u16string rest = codec.DecodeText(secondBody);
    const size_t nul = first.find(u'\0');
    // The first part's last block ends in zero fill. Cutting at its first NUL makes the second
    // part (for 1404, text 14040) follow the real text directly.
    if (nul != std::u16string::npos) first.resize(nul);
    return first + rest;
}

}  // namespace zelvani::content
