#pragma once
#include <string_view>

namespace zelvani::win32 {

// Asks the shell that shows the desktop to start the program at `path` (no arguments), with
// the show command given. The program then runs as the user the shell runs as: from an
// elevated caller, unelevated, as the person who signed in. False when there is no desktop
// shell to ask (none runs, or it does not answer these questions) or it refused; nothing has
// been started then.
bool StartThroughDesktopShell(std::wstring_view path, int show);

}  // namespace zelvani::win32
