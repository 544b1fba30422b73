/*
 * Ends the process through ExitProcess, passing the exit code as unsigned.
 */
#include "win32/system/Win32ProgramEnd.h"

#include <windows.h>

namespace zelvani::win32 {

void Win32ProgramEnd::EndProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace zelvani::win32
