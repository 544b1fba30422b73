// The installed reader started for real under Wine, both ways the installer has: through the
// desktop's shell, and directly. The reader lies in a folder whose name has a blank.
#include <gtest/gtest.h>

#include <optional>

#include "InstallerWin32Rig.h"

namespace zelvani {
namespace {

using testing::FullPath;
using testing::TempFolder;
namespace fs = std::filesystem;

// The program file of a process; empty when it cannot be read.
std::wstring ProgramOf(DWORD process) {
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle) return {};
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const bool read = QueryFullProcessImageNameW(handle, 0, path, &length) != FALSE;
    CloseHandle(handle);
    return read ? std::wstring(path, length) : std::wstring();
}

// The process that shows a form of the host's window classes from this program file, waited
// for (bounded); nothing when none shows.
std::optional<DWORD> AwaitFormOf(const fs::path& program) {
    struct Search {
        std::wstring program;
        std::optional<DWORD> found;
    } search{FullPath(program.wstring()), std::nullopt};
    for (int round = 0; round < 600 && !search.found; ++round) {
        EnumWindows(
            [](HWND hwnd, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                wchar_t name[64] = {};
                GetClassNameW(hwnd, name, 64);
                if (!IsWindowVisible(hwnd) || !std::wstring(name).starts_with(L"ZelvaniForm")) return TRUE;
                DWORD process = 0;
                GetWindowThreadProcessId(hwnd, &process);
                if (_wcsicmp(FullPath(ProgramOf(process)).c_str(), s.program.c_str()) != 0) return TRUE;
                s.found = process;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(50);
    }
    return search.found;
}

void End(DWORD process) {
    HANDLE handle = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process);
    ASSERT_NE(handle, nullptr);
    TerminateProcess(handle, 1);
    // The reader's single-instance lock goes with the process: the next start finds none.
    WaitForSingleObject(handle, 10000);
    CloseHandle(handle);
}

TEST(InstalledReaderStart, TheDesktopsShellAndTheDirectStartEachStartTheInstalledReader) {
    TempFolder temp;
    const fs::path folder = temp / "Zel vani";
    fs::create_directories(folder);
    const fs::path reader = folder / "Zelvani.exe";
    fs::copy_file(ZELVANI_READER_EXE, reader);
    const std::u16string path = testing::U16(reader);

    win32::Win32ProcessStarter processes;
    for (const bool throughTheShell : {true, false}) {
        SCOPED_TRACE(throughTheShell ? "through the desktop's shell" : "directly");
        const bool started = throughTheShell ? processes.StartThroughDesktopShell(path, platform::kShowHidden)
                                             : processes.StartProgram(path, platform::kShowHidden);
        ASSERT_TRUE(started);
        const auto process = AwaitFormOf(reader);
        ASSERT_TRUE(process.has_value()) << "no window of the reader started from " << reader.string();
        End(*process);
    }
}

}  // namespace
}  // namespace zelvani
