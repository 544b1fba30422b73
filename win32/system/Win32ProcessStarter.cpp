#include "win32/system/Win32ProcessStarter.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "win32/system/DesktopShell.h"
#include "win32/system/SystemAnsi.h"

namespace zelvani::win32 {

namespace {

// Starts a process and lets it go: its handles are closed at once, nothing waits for it.
bool Start(const wchar_t* application, std::wstring commandLine, int16_t show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line: it must be a buffer of our own.
    if (!CreateProcessW(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

bool Win32ProcessStarter::StartCommandLine(std::u16string_view commandLine, int16_t show) {
    return Start(nullptr, std::wstring(commandLine.begin(), commandLine.end()), show);
}

bool Win32ProcessStarter::StartProgram(std::u16string_view path, int16_t show) {
    // The program is named by itself; the command line only repeats it, quoted, as the
    // program's own argv[0].
    const std::wstring application(path.begin(), path.end());
    return Start(application.c_str(), L"\"" + application + L"\"", show);
}

bool Win32ProcessStarter::StartThroughDesktopShell(std::u16string_view path, int16_t show) {
    return win32::StartThroughDesktopShell(std::wstring(path.begin(), path.end()), show);
}

void Win32ProcessStarter::ShellOperation(platform::WindowHandle owner, std::u16string_view operation, std::u16string_view file,
                                         int16_t show) {
    const std::string verb = ToSystemAnsi(operation);
    const std::string target = ToSystemAnsi(file);
    ShellExecuteA(reinterpret_cast<HWND>(owner), verb.c_str(), target.c_str(), nullptr, nullptr, show);
}

}  // namespace zelvani::win32
