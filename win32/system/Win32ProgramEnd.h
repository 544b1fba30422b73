#pragma once
#include "platform/ProgramEnd.h"

namespace zelvani::win32 {

// Ends the process at once; the system closes its files and windows.
class Win32ProgramEnd final : public platform::ProgramEnd {
public:
    [[noreturn]] void EndProgram(int exitCode) override;
};

}  // namespace zelvani::win32
