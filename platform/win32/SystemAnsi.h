#pragma once
#include <string>
#include <string_view>

namespace zelvani::platform::win32 {

// Text for and from the ANSI ("A") functions of the system, in the system's own ANSI code page
// (936 on the machines the programs are made for). Embedded NULs pass through.
std::string ToSystemAnsi(std::u16string_view text);
std::u16string FromSystemAnsi(std::string_view bytes);

}  // namespace zelvani::platform::win32
