/*
 * Declares the ways to start a process: a raw command line, a program by path, through the desktop
 * shell, or a shell verb on a file; show is the window-show code each passes on.
 */
#pragma once
#include "platform/ProcessStarter.h"

namespace zelvani::win32 {

class Win32ProcessStarter final : public platform::ProcessStarter {
public:
    bool StartCommandLine(std::u16string_view commandLine, int16_t show) override;
    bool StartProgram(std::u16string_view path, int16_t show) override;
    bool StartThroughDesktopShell(std::u16string_view path, int16_t show) override;
    // Reports nothing back, so the caller cannot see whether the shell operation succeeded.
    void ShellOperation(platform::WindowHandle owner, std::u16string_view operation, std::u16string_view file,
                        int16_t show) override;
};

}  // namespace zelvani::win32
