#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zelvani::platform {

// A file open for reading and writing, owned by one operation.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Writes the bytes from the start of the file in one write; the file then ends where they
    // end. False when not all of them could be written.
    virtual bool WriteFromStart(std::span<const uint8_t> bytes) = 0;
    // False when the system reports that the file could not be closed cleanly (its data may
    // not have reached the disk). A closed file takes no more writes.
    virtual bool Close() = 0;
};

// Paths are the system's own, as the user typed them: nothing is normalised here.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A directory or a file of that name exists.
    virtual bool Exists(std::u16string_view path) const = 0;
    // An ordinary file (not a directory) of that name exists.
    virtual bool IsOrdinaryFile(std::u16string_view path) const = 0;
    // Creates one directory; its parent must exist. False when it was not created.
    virtual bool CreateFolder(std::u16string_view path) = 0;
    // A read-only file is not removed.
    virtual bool RemoveFile(std::u16string_view path) = 0;
    // Opens a file for reading and writing, creating it when it is missing; an existing file
    // keeps its content until it is written. Nothing when it cannot be opened, or when it is
    // read-only.
    virtual std::unique_ptr<WritableFile> OpenReadWrite(std::u16string_view path) = 0;
};

}  // namespace zelvani::platform
