#pragma once
#include <windows.h>
#include <psapi.h>

#include <cwctype>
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

// A program started for a test, waited for until its form's window shows, and ended when the
// test ends.
class StartedProgram {
public:
    explicit StartedProgram(const std::string& path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + std::wstring(path.begin(), path.end()) + L"\"";
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_)) {
            return;
        }
        // Polled: under Wine a program can count as waiting for input while its libraries load.
        for (int round = 0; round < 600 && !shown_; ++round) {
            shown_ = FormShown();
            if (!shown_) Sleep(50);
        }
    }
    ~StartedProgram() {
        if (!info_.hProcess) return;
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, 10000);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Started, and its form's window shown.
    bool Shown() const { return shown_; }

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
    bool FormShown() const { return VisibleWindowOf(info_.dwProcessId, L"ZelvaniForm") != nullptr; }

    PROCESS_INFORMATION info_{};
    bool shown_ = false;
};

}  // namespace zelvani::testing
