/*
 * Finds resources in the running program's own executable by type name and integer id, then
 * reports their size or copies their bytes into a vector; a resource that is not found gives
 * nullopt.
 */
#include "win32/system/Win32CustomResources.h"

#include <windows.h>

#include <string>

namespace zelvani::win32 {

namespace {

// The id goes in as an integer resource name through MAKEINTRESOURCEW, while the type is a string
// widened one UTF-16 unit at a time.
HRSRC Find(std::u16string_view type, int32_t id) {
    const std::wstring typeName(type.begin(), type.end());
    return FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), typeName.c_str());
}

}  // namespace

std::optional<size_t> Win32CustomResources::SizeOf(std::u16string_view type, int32_t id) const {
    HRSRC found = Find(type, id);
    if (!found) return std::nullopt;
    return SizeofResource(GetModuleHandleW(nullptr), found);
}

std::optional<std::vector<uint8_t>> Win32CustomResources::Load(std::u16string_view type, int32_t id) const {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = Find(type, id);
    if (!found) return std::nullopt;
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    // A failed load and a failed lock both end here as nullopt.
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes, bytes + size);
}

}  // namespace zelvani::win32
