/*
 * Declares the file system over the wide Win32 calls: existence and kind checks, folder creation,
 * file removal, exclusive creation of a writable file, replacing moves and free-space queries.
 */
#pragma once
#include "platform/FileSystem.h"

namespace zelvani::win32 {

// The file system through the wide-character Win32 calls.
class Win32FileSystem final : public platform::FileSystem {
public:
    bool Exists(std::u16string_view path) const override;
    bool IsOrdinaryFile(std::u16string_view path) const override;
    bool CreateFolder(std::u16string_view path) override;
    bool RemoveFile(std::u16string_view path) override;
    // Null when a file of that name already exists or cannot be opened.
    std::unique_ptr<platform::WritableFile> CreateNewFile(std::u16string_view path) override;
    bool MoveReplacing(std::u16string_view from, std::u16string_view to) override;
    std::optional<uint64_t> FreeSpace(std::u16string_view path) const override;
};

}  // namespace zelvani::win32
