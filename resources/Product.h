#pragma once
#include <string_view>

namespace zelvani {

// The product's name: the reader's window title and drawn title, the box at the top of the
// chart, the installer's captions, and the names of the installed program and its shortcut.
inline constexpr std::u16string_view kProductName = u"Zelvani";

}  // namespace zelvani
