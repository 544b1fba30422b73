#include "win32/system/Win32CommonDialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "win32/system/ComApartment.h"
#include "win32/system/SystemAnsi.h"

namespace zelvani::win32 {

namespace {

// The file-dialog record itself, in its pre-Windows-2000 size. Between calls it keeps what the
// dialog wrote back; its text pointers are set again for every call.
class AnsiFileDialogRecord final : public platform::FileDialogRecord {
public:
    AnsiFileDialogRecord() { record.lStructSize = OPENFILENAME_SIZE_VERSION_400A; }
    OPENFILENAMEA record{};
};

// A buffer the dialog may write into: the initial text, then NULs up to its full size.
std::vector<char> Buffer(std::u16string_view text, uint32_t size) {
    const std::string bytes = ToSystemAnsi(text);
    std::vector<char> buffer(std::max<size_t>(size, bytes.size() + 1), '\0');
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return buffer;
}

}  // namespace

std::optional<std::u16string> Win32CommonDialogs::BrowseForFolder(platform::WindowHandle owner, std::u16string_view title,
                                                                  uint32_t flags) {
    ComApartment com;
    // Wide, so that a folder named in any script comes back as it is (the ANSI call turns what
    // code page 936 lacks into question marks). The title must stay alive until the dialog closes.
    const std::wstring wideTitle(title.begin(), title.end());
    BROWSEINFOW info{};
    info.hwndOwner = reinterpret_cast<HWND>(owner);
    info.pidlRoot = nullptr;
    info.pszDisplayName = nullptr;
    info.lpszTitle = wideTitle.c_str();
    info.ulFlags = flags;
    info.lpfn = nullptr;
    info.lParam = 0;
    info.iImage = 0;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen) return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    SHGetPathFromIDListW(chosen, path);
    CoTaskMemFree(chosen);
    return std::u16string(path, path + MAX_PATH);
}

std::unique_ptr<platform::FileDialogRecord> Win32CommonDialogs::NewFileDialogRecord() {
    return std::make_unique<AnsiFileDialogRecord>();
}

std::optional<std::u16string> Win32CommonDialogs::ShowFileDialog(platform::FileDialogKind kind, platform::FileDialogRecord& record,
                                                                  const platform::FileDialogRequest& request) {
    OPENFILENAMEA& dialog = static_cast<AnsiFileDialogRecord&>(record).record;
    // The filter's own terminator closes the list with its second NUL.
    const std::string filter = ToSystemAnsi(request.filter);
    std::vector<char> file = Buffer(request.file, request.maxFile);
    std::vector<char> fileTitle = Buffer(request.fileTitle, request.maxFileTitle);
    const std::string initialDir = ToSystemAnsi(request.initialDir);
    const std::string title = ToSystemAnsi(request.title);

    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = reinterpret_cast<HWND>(request.owner);
    dialog.hInstance = GetModuleHandleW(nullptr);
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = request.maxFile;
    dialog.lpstrFileTitle = fileTitle.data();
    dialog.nMaxFileTitle = request.maxFileTitle;
    dialog.lpstrInitialDir = initialDir.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = request.flags;
    const BOOL chosen = kind == platform::FileDialogKind::Open ? GetOpenFileNameA(&dialog) : GetSaveFileNameA(&dialog);

    // The buffers die with this call: the record must not point at them afterwards.
    dialog.lpstrFilter = nullptr;
    dialog.lpstrFile = nullptr;
    dialog.lpstrFileTitle = nullptr;
    dialog.lpstrInitialDir = nullptr;
    dialog.lpstrTitle = nullptr;
    if (!chosen) return std::nullopt;
    return FromSystemAnsi(std::string_view(file.data(), file.size()));
}

std::optional<uint32_t> Win32CommonDialogs::ChooseColour(platform::WindowHandle owner, platform::CustomColours& customColours) {
    static_assert(sizeof(COLORREF) == sizeof(uint32_t));
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = reinterpret_cast<HWND>(owner);
    dialog.hInstance = reinterpret_cast<HWND>(GetModuleHandleW(nullptr));
    dialog.rgbResult = 0;
    dialog.lpCustColors = reinterpret_cast<COLORREF*>(customColours.data());
    dialog.Flags = 0;
    dialog.lCustData = 0;
    dialog.lpfnHook = nullptr;
    dialog.lpTemplateName = nullptr;
    if (!ChooseColorA(&dialog)) return std::nullopt;
    return static_cast<uint32_t>(dialog.rgbResult);
}

}  // namespace zelvani::win32
