/*
 * Converts UTF-16 text to and from code page 936 with the Windows functions, fixed to that page
 * whatever the system's own ANSI page is; a first call measures the output and a second fills a
 * buffer of that size.
 */
#include "platform/win32/Win32CodePage.h"

#include <windows.h>

namespace zelvani::platform::win32 {

namespace {
constexpr UINT kCodePage = 936;
}

std::string Win32CodePage936::ToAnsi(std::u16string_view text) const {
    if (text.empty()) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    // Characters that 936 cannot hold become '?'; the same default is passed on both calls so the
    // measured size matches what is written.
    const int size = WideCharToMultiByte(kCodePage, 0, wide, length, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(kCodePage, 0, wide, length, bytes.data(), size, "?", nullptr);
    return bytes;
}

std::u16string Win32CodePage936::FromAnsi(std::string_view bytes) const {
    if (bytes.empty()) return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(kCodePage, 0, bytes.data(), length, nullptr, 0);
    std::u16string text(static_cast<size_t>(size), u'\0');
    MultiByteToWideChar(kCodePage, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

}  // namespace zelvani::platform::win32
