#pragma once
#include "platform/CustomResources.h"

namespace zelvani::win32 {

// Resources of the running program's own executable.
class Win32CustomResources final : public platform::CustomResources {
public:
    std::optional<std::vector<uint8_t>> Load(std::u16string_view type, int32_t id) const override;
    std::optional<size_t> SizeOf(std::u16string_view type, int32_t id) const override;
};

}  // namespace zelvani::win32
