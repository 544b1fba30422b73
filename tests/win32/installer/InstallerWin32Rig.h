/*
 * Test helpers that run the installer's form on the real Win32 host under Wine: whole-file
 * reading, a temporary folder for each test, desktop and shortcut lookups, and recording versions
 * of ending the program and starting processes. InstallerWin32Rig joins the real file system,
 * resources, shortcut maker, dialogs and screen metrics with recording message boxes, processes
 * and program end into the InstallerServices that Form1 takes. Its members are built in
 * declaration order: the host after screen, events after host, services after everything it refers
 * to, and the form last. Start() must be called before a test drives the form. The desktop
 * shortcut is shared by all tests, so it is removed when each rig is built and again when it is
 * destroyed.
 */
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fakes/RecordingMessageBox.h"
#include "installer/Form1.h"
#include "win32/system/Win32CommonDialogs.h"
#include "win32/system/Win32CustomResources.h"
#include "win32/system/Win32FileSystem.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ProcessStarter.h"
#include "win32/system/Win32ScreenMetrics.h"
#include "win32/system/Win32ShortcutMaker.h"

namespace zelvani::testing {

namespace fs = std::filesystem;

// A missing or unreadable file gives an empty vector, because the stream then yields no
// characters.
inline std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Each wchar_t is copied one for one into a char16_t; on Windows both are UTF-16 units, so the
// text is kept.
inline std::u16string U16(const fs::path& path) {
    const std::wstring wide = path.wstring();
    return std::u16string(wide.begin(), wide.end());
}

// A fresh folder under the Wine user's temporary folder, removed (read-only files included)
// when the test ends.
class TempFolder {
public:
    // The name is built from the running test's suite and test names, so each test gets its own
    // folder. A leftover from an earlier run is removed first so the folder starts empty. This
    // must be constructed while a test runs, because current_test_info() is null otherwise.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / (std::string("zelvani-") + info->test_suite_name() + "-" + info->name());
        Remove();
        fs::create_directories(path_);
    }
    ~TempFolder() { Remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    // Every entry's attributes are reset first because read-only files cannot be deleted. Errors
    // go into error and are ignored, so a partial removal does not throw.
    void Remove() {
        std::error_code error;
        if (!fs::exists(path_, error)) return;
        for (const auto& entry : fs::recursive_directory_iterator(path_, error))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(path_, error);
    }
    fs::path path_;
};

// The Wine user's desktop folder, where the shortcut goes.
inline fs::path DesktopFolder() {
    wchar_t path[MAX_PATH] = {};
    // SHGFP_TYPE_CURRENT asks for the folder's current location rather than its default one.
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
    return fs::path(path);
}

// The target of a shortcut file, read back through the shell's link object.
inline std::optional<std::wstring> ShortcutTarget(const fs::path& link) {
    // The result stays empty if COM cannot start or if any step of loading the link fails.
    std::optional<std::wstring> target;
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return target;
    IShellLinkW* shellLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t path[MAX_PATH] = {};
            // SLGP_RAWPATH returns the stored path without expanding environment variables, so the
            // test compares exactly what was written.
            if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
                SUCCEEDED(shellLink->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH)))
                target = path;
            file->Release();
        }
        shellLink->Release();
    }
    // This balances the successful CoInitializeEx above, including S_FALSE when COM was already
    // set up on this thread.
    CoUninitialize();
    return target;
}

// The path as the system resolves it (repeated separators folded).
inline std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Only the first exit code is kept, so a later EndProgram call cannot hide the code that ended the
// installation.
class RecordingEnd final : public platform::ProgramEnd {
public:
    std::optional<int> exitCode;
    void EndProgram(int code) override {
        if (!exitCode) exitCode = code;
    }
};

// Each start records its path or command line and reports success, so the installer carries on
// without launching anything.
class RecordingProcesses final : public platform::ProcessStarter {
public:
    std::vector<std::u16string> started;
    bool StartCommandLine(std::u16string_view commandLine, int16_t) override {
        started.emplace_back(commandLine);
        return true;
    }
    bool StartProgram(std::u16string_view path, int16_t) override {
        started.emplace_back(path);
        return true;
    }
    bool StartThroughDesktopShell(std::u16string_view path, int16_t) override {
        started.emplace_back(path);
        return true;
    }
    // Only the file argument is recorded; the window and operation are dropped.
    void ShellOperation(platform::WindowHandle, std::u16string_view, std::u16string_view file, int16_t) override {
        started.emplace_back(file);
    }
};

// Pending events through the host; a test may look in between.
class HostEvents final : public platform::EventPump {
public:
    explicit HostEvents(win32::Win32FormsHost& host) : host_(host) {}
    std::function<void()> after;
    // The host's messages are pumped first and after runs second, so a test sees the window as it
    // stands after each pump.
    void ProcessPending() override {
        host_.ProcessPending();
        if (after) after();
    }

private:
    win32::Win32FormsHost& host_;
};

// The installer's window on the real host, with the real file system, payload and shortcut;
// message boxes are recorded (answering Yes), ending the program is recorded, and nothing is
// started.
struct InstallerWin32Rig {
    InstallerWin32Rig() { RemoveShortcut(); }
    ~InstallerWin32Rig() { RemoveShortcut(); }

    // The host is attached before hWnd is taken from the host's window for this form. Load fires
    // before Show, and the final pump handles the messages that showing the form queued.
    installer::Form1& Start() {
        form.AttachHost(&host);
        form.hWnd = reinterpret_cast<platform::WindowHandle>(host.WindowOf(form));
        form.FireLoad();
        form.Show();
        host.ProcessPending();
        return form;
    }

    static fs::path Shortcut() { return DesktopFolder() / "Zelvani.lnk"; }
    static void RemoveShortcut() {
        std::error_code error;
        fs::remove(Shortcut(), error);
    }

    RecordingMessageBox messages;
    win32::Win32FileSystem files;
    win32::Win32CustomResources resources;
    win32::Win32ShortcutMaker shortcuts;
    RecordingProcesses processes;
    win32::Win32CommonDialogs dialogs;
    RecordingEnd end;
    win32::Win32ScreenMetrics screen;
    // Takes the running program's module handle for both of its first two arguments, plus screen,
    // which is declared and built before it.
    win32::Win32FormsHost host{GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen};
    HostEvents events{host};
    // Holds references to the members above; they are declared earlier and so are destroyed after
    // it.
    installer::InstallerServices services{messages, files, resources, shortcuts, processes, dialogs, events, end};
    installer::Form1 form{services};
};

}  // namespace zelvani::testing
