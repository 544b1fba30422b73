#include "win32/system/Win32CustomResources.h"

#include <windows.h>

#include <string>

namespace zelvani::win32 {

std::optional<std::vector<uint8_t>> Win32CustomResources::Load(std::u16string_view type, int32_t id) const {
    HMODULE module = GetModuleHandleW(nullptr);
    const std::wstring typeName(type.begin(), type.end());
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), typeName.c_str());
    if (!found) return std::nullopt;
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes, bytes + size);
}

}  // namespace zelvani::win32
