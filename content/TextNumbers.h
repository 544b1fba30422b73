#pragma once
#include <cstdint>

namespace zelvani::content {

inline constexpr int32_t kProductScopeNotice = 103;
inline constexpr int32_t kIntroductionText = 104;

// Topic number followed by the entry number in two digits: (14, 4) gives 1404.
constexpr int32_t EntryTextNumber(int32_t topic, int32_t entry) { return topic * 100 + entry; }

// The second part of a compound text is stored under its own number followed by 0.
constexpr int32_t SecondPartNumber(int32_t number) { return number * 10; }

// The topics of the maker's other products (11 to 13, 15 and up): the chart shows them grey,
// and only their first entries have texts of their own.
constexpr bool IsOtherProductTopic(int32_t topic) { return (topic >= 11 && topic <= 13) || topic >= 15; }
inline constexpr int32_t kOtherProductOwnEntries = 3;

// Entries 1 to 3 always have texts of their own; later entries of the other products' topics
// show the product-scope notice instead.
constexpr int32_t StoredTextNumberForEntry(int32_t topic, int32_t entry) {
    if (entry >= 1 && entry <= kOtherProductOwnEntries) return EntryTextNumber(topic, entry);
    if (IsOtherProductTopic(topic)) return kProductScopeNotice;
    return EntryTextNumber(topic, entry);
}

}  // namespace zelvani::content
