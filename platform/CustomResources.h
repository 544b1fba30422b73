#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvani::platform {

// Resources of the running program's own module, by type name and numeric id.
class CustomResources {
public:
    virtual ~CustomResources() = default;
    // The resource's bytes, whole; nothing when the module has no such resource. Type names
    // match without regard to case.
    virtual std::optional<std::vector<uint8_t>> Load(std::u16string_view type, int32_t id) const = 0;
    // The resource's size in bytes, without loading it.
    virtual std::optional<size_t> SizeOf(std::u16string_view type, int32_t id) const = 0;
};

}  // namespace zelvani::platform
