#pragma once
#include <cstdint>
#include <vector>

namespace zelvani::content {

enum class StoredForm { Plain, Enciphered, Compound };

struct InventoryText {
    int32_t number;
    StoredForm form;
};

// Every text the reader's table carries, with the form it is stored in: the fixed texts, the
// entry texts of every topic, and the second parts of the compound texts.
const std::vector<InventoryText>& ShippedTexts();

// A compound text's second part (stored enciphered under the compound number followed by 0).
bool IsSecondPart(int32_t number);

}  // namespace zelvani::content
