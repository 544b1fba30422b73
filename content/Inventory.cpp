#include "content/Inventory.h"

#include <algorithm>

#include "content/TextNumbers.h"

namespace zelvani::content {
namespace {

struct TopicTexts {
    int32_t topic;
    int32_t entries;  // entries 1 .. entries have texts of their own
};

constexpr TopicTexts kTopics[] = {
    {2, 5}, {3, 3}, {4, 6}, {5, 4}, {6, 6}, {7, 7}, {8, 6}, {9, 7}, {10, 5},
    {11, 3}, {12, 3}, {13, 3}, {14, 6}, {15, 3}, {16, 3}, {17, 3},
};

constexpr int32_t kCompoundTexts[] = {1404, 1406};

StoredForm FormOf(int32_t number) {
    if (std::ranges::find(kCompoundTexts, number) != std::end(kCompoundTexts)) return StoredForm::Compound;
    if (number / 100 == 8 || number == 1405) return StoredForm::Enciphered;
    return StoredForm::Plain;
}

std::vector<InventoryText> BuildInventory() {
    std::vector<InventoryText> texts{{kProductScopeNotice, StoredForm::Plain}, {kIntroductionText, StoredForm::Plain}};
    for (const TopicTexts& topic : kTopics)
        for (int32_t entry = 1; entry <= topic.entries; ++entry) {
            const int32_t number = EntryTextNumber(topic.topic, entry);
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
    return std::ranges::any_of(kCompoundTexts, [number](int32_t c) { return SecondPartNumber(c) == number; });
}

}  // namespace zelvani::content
