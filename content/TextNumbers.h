#pragma once
#include <cstdint>

namespace zelvani::content {

inline constexpr int32_t kProductScopeNotice = 103;
inline constexpr int32_t kIntroductionText = 104;

// Topic number followed by the entry number in two digits: (14, 4) gives 1404.
constexpr int32_t EntryTextNumber(int32_t topic, int32_t entry) { return topic * 100 + entry; }

// The second part of a compound text is stored under its own number followed by 0.
constexpr int32_t SecondPartNumber(int32_t number) { return number * 10; }

// Entries 1 to 3 always have texts of their own; later entries of the other products'
// topics (11 to 13, 15 and up) show the product-scope notice instead.
constexpr int32_t StoredTextNumberForEntry(int32_t topic, int32_t entry) {
    if (entry >= 1 && entry <= 3) return EntryTextNumber(topic, entry);
    if ((topic >= 11 && topic <= 13) || topic >= 15) return kProductScopeNotice;
    return EntryTextNumber(topic, entry);
}

}  // namespace zelvani::content
