#pragma once
#include "platform/CommonDialogs.h"

namespace zelvani::platform::win32 {

// The shell's folder browser and the common dialogs, called in their ANSI forms
// (SHBrowseForFolderA, GetOpenFileNameA, GetSaveFileNameA, ChooseColorA).
class Win32CommonDialogs final : public CommonDialogs {
public:
    std::optional<std::u16string> BrowseForFolder(WindowHandle owner, std::u16string_view title,
                                                  uint32_t flags) override;
    std::unique_ptr<FileDialogRecord> NewFileDialogRecord() override;
    std::optional<std::u16string> ShowFileDialog(FileDialogKind kind, FileDialogRecord& record,
                                                 const FileDialogRequest& request) override;
    std::optional<uint32_t> ChooseColour(WindowHandle owner, CustomColours& customColours) override;
};

}  // namespace zelvani::platform::win32
