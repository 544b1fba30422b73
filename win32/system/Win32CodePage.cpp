/*
 * Converts between UTF-16 and code page 936 bytes through the shared code-page helpers, writing
 * '?' for any character 936 cannot encode.
 */
#include "win32/system/Win32CodePage.h"

#include "win32/system/SystemAnsi.h"

namespace zelvani::win32 {

namespace {
constexpr unsigned kCodePage = 936;
}

std::string Win32CodePage936::ToAnsi(std::u16string_view text) const { return WideToCodePage(kCodePage, text, "?"); }

std::u16string Win32CodePage936::FromAnsi(std::string_view bytes) const { return CodePageToWide(kCodePage, bytes); }

}  // namespace zelvani::win32
