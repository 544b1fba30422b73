#include "win32/system/Win32InstanceLock.h"

#include <windows.h>

namespace zelvani::win32 {

Win32InstanceLock::Win32InstanceLock(const wchar_t* name) {
    mutex_ = CreateMutexW(nullptr, FALSE, name);
    // Read straight after CreateMutexW, before another call can reset it; a failed create counts
    // as no previous instance.
    previous_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

Win32InstanceLock::~Win32InstanceLock() {
    if (mutex_) CloseHandle(mutex_);
}

}  // namespace zelvani::win32
