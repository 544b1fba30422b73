/*
 * Converts between UTF-16 text and bytes in a given code page by calling each system function
 * twice: once to get the size, then to fill a buffer of exactly that size. The system ANSI pair
 * fixes the code page to CP_ACP.
 */
#include "win32/system/SystemAnsi.h"

#include <windows.h>

namespace zelvani::win32 {

std::string WideToCodePage(unsigned codePage, std::u16string_view text, const char* defaultChar) {
    // Empty input returns at once, because a length of 0 makes the conversion functions fail.
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, defaultChar, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, defaultChar, nullptr);
    return bytes;
}

std::u16string CodePageToWide(unsigned codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    std::u16string text(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

std::string ToSystemAnsi(std::u16string_view text) { return WideToCodePage(CP_ACP, text, nullptr); }

std::u16string FromSystemAnsi(std::string_view bytes) { return CodePageToWide(CP_ACP, bytes); }

}  // namespace zelvani::win32
