#pragma once
#include <cstdint>
#include <string_view>

#include "platform/WindowHandle.h"

namespace zelvani::platform {

// Show commands a started program is asked to use for its first window.
inline constexpr int16_t kShowHidden = 0, kShowNormal = 1, kShowMinimised = 2;

// Starting other programs. None of these waits for the program it starts.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Runs a command line as it stands (the system splits off the program's name).
    virtual bool StartCommandLine(std::u16string_view commandLine, int16_t show) = 0;
    // Runs the program at exactly this path, with no arguments and no shell in between: spaces
    // in the path cannot make the system try a different program.
    virtual bool StartProgram(std::u16string_view path, int16_t show) = 0;
    // Asks the shell that shows the user's desktop to run the program at exactly this path, with
    // no arguments: it then runs as the user the shell runs as, not with the rights of the caller
    // (an installer run as administrator). False, with nothing started, when there is no such
    // shell to ask or it refused.
    virtual bool StartThroughDesktopShell(std::u16string_view path, int16_t show) = 0;
    // Asks the shell to carry out an operation ("open") on a file or an address. Texts cross
    // the boundary in the system's ANSI code page.
    virtual void ShellOperation(WindowHandle owner, std::u16string_view operation, std::u16string_view file,
                                int16_t show) = 0;
};

}  // namespace zelvani::platform
