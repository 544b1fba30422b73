#pragma once
#include "content/TextTable.h"

struct HINSTANCE__;

namespace zelvani::win32 {

// The text table carried as the module's string-table resources: each text is read whole,
// straight from the resource, whatever its length.
class StringTableTextTable final : public content::TextTable {
public:
    explicit StringTableTextTable(HINSTANCE__* module) : module_(module) {}
    std::optional<std::u16string> Fetch(int32_t number) const override;

private:
    HINSTANCE__* module_;
};

}  // namespace zelvani::win32
