#pragma once
#include <string>
#include <string_view>

namespace zelvani::win32 {

// UTF-16 text to and from the bytes of a Windows code page. A character the code page cannot
// encode becomes its default character: defaultChar when given, else the code page's own.
// Embedded NULs pass through.
std::string WideToCodePage(unsigned codePage, std::u16string_view text, const char* defaultChar);
std::u16string CodePageToWide(unsigned codePage, std::string_view bytes);

// Text for and from the ANSI ("A") functions of the system, in the system's own ANSI code page
// (936 on the machines the programs are made for).
std::string ToSystemAnsi(std::u16string_view text);
std::u16string FromSystemAnsi(std::string_view bytes);

}  // namespace zelvani::win32
