#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/CommonDialogs.h"

namespace zelvani::installer {

// The standard dialogs behind a small object: the folder browser, the colour chooser and the
// open and save file dialogs. The file-dialog record and the custom colours live as long as the
// object, so a second call starts where the first left off.
class Class1 {
public:
    explicit Class1(platform::CommonDialogs& dialogs);

    // File-type filter of the file dialogs: a description, a comma, an extension ("文本,txt").
    std::u16string filter;
    // Initial folder of the file dialogs; the first file dialog sets it to "C:\" when empty.
    std::u16string initdir;

    // The chosen folder's full path, or "" when cancelled or when the choice is no file-system
    // folder.
    std::u16string getFolder(platform::WindowHandle hwn, std::u16string_view title);
    // The chosen colour (&H00BBGGRR), or -1 when cancelled.
    int32_t ShowColor(platform::WindowHandle x);
    // The chosen file's full path, or "" when cancelled.
    std::u16string ShowOpen(platform::WindowHandle x);
    std::u16string ShowSave(platform::WindowHandle x);

    // The custom colours as the colour dialog will next show them.
    const platform::CustomColours& CustomColours() const { return customColours_; }

private:
    std::u16string BuildFilter();
    std::u16string ShowFileDialog(platform::FileDialogKind kind, platform::WindowHandle owner,
                                  std::u16string_view title);

    platform::CommonDialogs& dialogs_;
    std::unique_ptr<platform::FileDialogRecord> fileDialog_;
    platform::CustomColours customColours_;
};

}  // namespace zelvani::installer
