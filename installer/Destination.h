#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace zelvani::installer {

// The longest path the system takes in its ordinary calls and in a shortcut, its terminating
// NUL included.
inline constexpr size_t kSystemPathLimit = 260;

// A destination folder split as Windows reads it: a root (a drive's "D:\" or a share's
// "\\server\share") and the folder names below it. Backslashes and slashes both separate;
// runs of them count as one, as the system folds them.
struct DestinationPath {
    bool absolute = false;
    // The root as typed, and as the system is asked about it ("D:\", "\\server\share\").
    std::u16string_view root;
    std::u16string rootToAsk;
    // The folder names below the root, and where each one ends in the text as typed.
    std::vector<std::u16string_view> names;
    std::vector<size_t> nameEnds;
};

DestinationPath SplitDestination(std::u16string_view path);

// What is wrong with a destination typed on the folder page. A folder that does not exist yet
// is no fault, nor are missing folders above it: the installation creates every missing level.
enum class DestinationFault : uint8_t {
    None,
    Blank,               // nothing but blanks
    NotAbsolute,         // no drive and root, no \\server\share
    ForbiddenCharacter,  // one Windows refuses in names
    DotName,             // "." or "..": the folder itself or the one above, never a name
    DeviceName,          // a name Windows keeps for a device (CON, NUL, COM1 …), extension or not
    BadNameEnd,          // a folder name ending in a blank or a dot
    TooLong,             // the reader's full path would pass the system's limit
    NoSuchDrive,         // the drive or the share is not there
    FileInTheWay,        // a file where a folder of the path should be
};

struct DestinationVerdict {
    DestinationFault fault = DestinationFault::None;
    // What the message names: the character, the folder name, the limit, the drive or the file.
    std::u16string detail;
};

// Checks the text of the folder page: its form first, then what the file system holds along
// it. `fileName` is the name the reader is written under inside the folder.
DestinationVerdict CheckDestination(std::u16string_view path, std::u16string_view fileName,
                                    const platform::FileSystem& files);

// The message that refuses the destination (title "提示").
std::u16string DestinationMessage(const DestinationVerdict& verdict);

// The folders of the path, from the outermost below the root to the folder itself, each as
// typed up to its end.
std::vector<std::u16string> FolderLevels(std::u16string_view path);

}  // namespace zelvani::installer
