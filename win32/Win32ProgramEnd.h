#pragma once
#include "platform/ProgramEnd.h"

namespace zelvani::platform::win32 {

// Ends the process at once; the system closes its files and windows.
class Win32ProgramEnd final : public ProgramEnd {
public:
    [[noreturn]] void EndProgram(int exitCode) override;
};

}  // namespace zelvani::platform::win32
