#pragma once
#include <map>

#include "content/TextTable.h"

namespace zelvani::content {

// A text table held in memory: the native build's table and the tests' fixtures.
class MemoryTextTable final : public TextTable {
public:
    MemoryTextTable() = default;
    explicit MemoryTextTable(std::map<int32_t, std::u16string> texts) : texts_(std::move(texts)) {}

    std::optional<std::u16string> Fetch(int32_t number) const override {
        const auto found = texts_.find(number);
        if (found == texts_.end()) return std::nullopt;
        return found->second;
    }
    void Put(int32_t number, std::u16string text) { texts_[number] = std::move(text); }
    const std::map<int32_t, std::u16string>& Texts() const { return texts_; }

private:
    std::map<int32_t, std::u16string> texts_;
};

}  // namespace zelvani::content
