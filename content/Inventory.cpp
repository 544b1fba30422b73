/*
 * Lists every text the table should carry, with its stored form. The list comes from a table of
 * entry counts per topic, plus a few fixed numbers. ShippedTexts builds it on the first call and
 * keeps it. IsSecondPart checks against the same compound numbers.
 */
#include "content/Inventory.h"

#include <algorithm>

#include "content/TextNumbers.h"

namespace zelvani::content {
namespace {

struct TopicTexts {
    int32_t topic;
    int32_t entries;  // entries 1 .. entries have texts of their own
};

constexpr int32_t kFirstTopic = 2, kLastTopic = 17;
// The reader's own topics; the other products' topics have kOtherProductOwnEntries each.
constexpr TopicTexts kOwnTopics[] = {
    {2, 5}, {3, 3}, {4, 6}, {5, 4}, {6, 6}, {7, 7}, {8, 6}, {9, 7}, {10, 5}, {14, 6},
};

int32_t EntriesWithTexts(int32_t topic) {
    // Topics 11 to 13 and 15 and up get three entries each. The others look up kOwnTopics, which
    // together covers every topic from 2 to 17.
    if (IsOtherProductTopic(topic)) return kOtherProductOwnEntries;
    for (const TopicTexts& own : kOwnTopics)
        if (own.topic == topic) return own.entries;
    return 0;
}

constexpr int32_t kCompoundTexts[] = {1404, 1406};

StoredForm FormOf(int32_t number) {
    if (std::ranges::find(kCompoundTexts, number) != std::end(kCompoundTexts)) return StoredForm::Compound;
    // For example, 805 divides to 8 and is enciphered, 1404 is compound, and 203 is plain.
    if (number / 100 == 8 || number == 1405) return StoredForm::Enciphered;
    return StoredForm::Plain;
}

std::vector<InventoryText> BuildInventory() {
    // The order is 103 and 104, then entries by topic and entry, then 14040 and 14060: 2 + 55 + 18
    // + 2 = 77 texts.
    std::vector<InventoryText> texts{{kProductScopeNotice, StoredForm::Plain}, {kIntroductionText, StoredForm::Plain}};
    for (int32_t topic = kFirstTopic; topic <= kLastTopic; ++topic)
        for (int32_t entry = 1; entry <= EntriesWithTexts(topic); ++entry) {
            const int32_t number = EntryTextNumber(topic, entry);
            texts.push_back({number, FormOf(number)});
        }
    for (int32_t compound : kCompoundTexts) texts.push_back({SecondPartNumber(compound), StoredForm::Enciphered});
    return texts;
}

}  // namespace

const std::vector<InventoryText>& ShippedTexts() {
    static const std::vector<InventoryText> texts = BuildInventory();
    return texts;
}

bool IsSecondPart(int32_t number) {
    // Only 14040 and 14060 match, the second parts of 1404 and 1406.
    return std::ranges::any_of(kCompoundTexts, [number](int32_t c) { return SecondPartNumber(c) == number; });
}

}  // namespace zelvani::content
