#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zelvani::content {

// The numbered, read-only table of stored texts (UTF-16).
class TextTable {
public:
    virtual ~TextTable() = default;
    // The stored text under the number, or nothing when the table lacks it.
    virtual std::optional<std::u16string> Fetch(int32_t number) const = 0;
};

}  // namespace zelvani::content
