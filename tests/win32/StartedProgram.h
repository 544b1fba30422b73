#pragma once
#include <windows.h>
#include <psapi.h>

#include <cwctype>
#include <optional>
#include <set>
#include <string>

namespace zelvani::testing {

// The visible top-level window of a process with the given class, or nothing.
inline HWND VisibleWindowOf(DWORD process, const wchar_t* className) {
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found;
    } search{process, className, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            // A form with an icon has a class of its own: the host's name, a dot and the icon.
            const std::wstring found = name, wanted = s.className;
            const bool ofClass = found == wanted || found.starts_with(wanted + L".");
            if (owner == s.process && IsWindowVisible(hwnd) && ofClass) {
                s.found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls, bounded, until the process shows a window of the class; nothing when it never does.
inline HWND AwaitWindow(DWORD process, const wchar_t* className) {
    for (int round = 0; round < 600; ++round) {
        if (HWND hwnd = VisibleWindowOf(process, className)) return hwnd;
        Sleep(50);
    }
    return nullptr;
}

// A program started for a test, ended at the latest when the test ends. Its windows are waited
// for by polling (AwaitWindow): under Wine a program can count as waiting for input while its
// libraries still load.
class StartedProgram {
public:
    explicit StartedProgram(const std::string& path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + std::wstring(path.begin(), path.end()) + L"\"";
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
    }
    ~StartedProgram() {
        if (!started_) return;
        // Termination is asynchronous: wait (bounded) until the process and what it holds (the
        // reader's single-instance mutex) are gone, so that the next test starts afresh.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, 10000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return started_; }
    DWORD Id() const { return info_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }
    // Waits, bounded, for the program to end; its exit code, or nothing when it still runs.
    std::optional<DWORD> Ended() const {
        if (WaitForSingleObject(info_.hProcess, 30000) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }
    // Started, and its form's window shown by now or within the bound.
    bool FormShown() const { return started_ && AwaitWindow(info_.dwProcessId, L"ZelvaniForm") != nullptr; }

    // The file names, in lower case, of the libraries the program has loaded by now.
    std::set<std::wstring> Libraries() const {
        std::set<std::wstring> names;
        HMODULE modules[512];
        DWORD bytes = 0;
        if (!K32EnumProcessModules(info_.hProcess, modules, sizeof modules, &bytes)) return names;
        for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
            wchar_t name[MAX_PATH] = {};
            if (!K32GetModuleBaseNameW(info_.hProcess, modules[i], name, MAX_PATH)) continue;
            std::wstring lower(name);
            for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
            names.insert(lower);
        }
        return names;
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

}  // namespace zelvani::testing
