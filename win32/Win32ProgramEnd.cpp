/*
 * Ends the process through ExitProcess, passing on the given exit code.
 */
#include "platform/win32/Win32ProgramEnd.h"

#include <windows.h>

namespace zelvani::platform::win32 {

void Win32ProgramEnd::EndProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace zelvani::platform::win32
