/*
 * Converts UTF-16 text to and from the ANSI code page of the running system with the usual two
 * calls: the first, given no buffer, returns the size needed, and the second fills a string of
 * exactly that size.
 */
#include "platform/win32/SystemAnsi.h"

#include <windows.h>

namespace zelvani::platform::win32 {

std::string ToSystemAnsi(std::u16string_view text) {
    // Empty input returns at once without calling the system.
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::u16string FromSystemAnsi(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    std::u16string text(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

}  // namespace zelvani::platform::win32
