#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowHandle.h"

namespace zelvani::platform {

// The state of one file-dialog record, kept by its owner between calls so that what the dialog
// writes back into it (the chosen filter, for one) carries over to the next call. Only the
// dialog service that made it can read it.
class FileDialogRecord {
public:
    virtual ~FileDialogRecord() = default;
};

// What a file dialog is filled with for one call. Texts are UTF-16 here and cross into the
// system in its ANSI code page.
struct FileDialogRequest {
    WindowHandle owner = 0;
    // Pairs of description and pattern, each text ended by a NUL; the list ends with one more.
    std::u16string filter;
    // The name buffer's initial content and its size in characters, its terminator included;
    // the same for the buffer that receives the bare file name.
    std::u16string file;
    uint32_t maxFile = 0;
    std::u16string fileTitle;
    uint32_t maxFileTitle = 0;
    std::u16string initialDir;
    std::u16string title;
    uint32_t flags = 0;
};

enum class FileDialogKind { Open, Save };

inline constexpr size_t kCustomColourCount = 16;
// Colours are &H00BBGGRR.
using CustomColours = std::array<uint32_t, kCustomColourCount>;

// The system's standard dialogs. The file and colour dialogs are called in their ANSI forms; the
// folder browser in its wide form, so that a folder named in any script comes back exactly.
// Each call is modal and returns when the user has closed the dialog.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;

    // The folder browser, rooted at the desktop, over the given title. Nothing when the user
    // cancelled; otherwise the path buffer of 260 characters as the system filled it (NUL-padded,
    // all NUL when the choice has no file-system path).
    virtual std::optional<std::u16string> BrowseForFolder(WindowHandle owner, std::u16string_view title,
                                                          uint32_t flags) = 0;

    virtual std::unique_ptr<FileDialogRecord> NewFileDialogRecord() = 0;
    // Nothing when cancelled or failed; otherwise the whole name buffer as the dialog left it.
    virtual std::optional<std::u16string> ShowFileDialog(FileDialogKind kind, FileDialogRecord& record,
                                                         const FileDialogRequest& request) = 0;

    // The colour chooser, showing and editing the custom colours. Nothing when cancelled.
    virtual std::optional<uint32_t> ChooseColour(WindowHandle owner, CustomColours& customColours) = 0;
};

}  // namespace zelvani::platform
