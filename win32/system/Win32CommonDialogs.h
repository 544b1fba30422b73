#pragma once
#include "platform/CommonDialogs.h"

namespace zelvani::win32 {

// The shell's folder browser in its wide form (SHBrowseForFolderW), and the common dialogs in
// their ANSI forms (GetOpenFileNameA, GetSaveFileNameA, ChooseColorA).
class Win32CommonDialogs final : public platform::CommonDialogs {
public:
    std::optional<std::u16string> BrowseForFolder(platform::WindowHandle owner, std::u16string_view title,
                                                  uint32_t flags) override;
    std::unique_ptr<platform::FileDialogRecord> NewFileDialogRecord() override;
    std::optional<std::u16string> ShowFileDialog(platform::FileDialogKind kind, platform::FileDialogRecord& record,
                                                 const platform::FileDialogRequest& request) override;
    std::optional<uint32_t> ChooseColour(platform::WindowHandle owner, platform::CustomColours& customColours) override;
};

}  // namespace zelvani::win32
