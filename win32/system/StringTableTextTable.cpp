#include "win32/system/StringTableTextTable.h"

#include <windows.h>

namespace zelvani::win32 {

std::optional<std::u16string> StringTableTextTable::Fetch(int32_t number) const {
    if (number <= 0 || number > 0xFFFF) return std::nullopt;
    // With a buffer size of 0, LoadStringW gives a read-only pointer into the resource and the
    // text's length; the text is not NUL-terminated there. The table holds no empty texts, so
    // a length of 0 means the number is missing.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module_, static_cast<UINT>(number), reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(length));
}

}  // namespace zelvani::win32
