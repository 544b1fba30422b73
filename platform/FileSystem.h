#pragma once
#include <cstdint>
#include <memory>
#include <optional>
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
    // Returns once the system has put what was written on the disk itself (a rename does not
    // wait for the data it moves). False when it could not.
    virtual bool Flush() = 0;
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
    // Creates a new, empty file and opens it for reading and writing, in one step that never
    // opens a file already there. Nothing when anything of that name exists or the file cannot
    // be made.
    virtual std::unique_ptr<WritableFile> CreateNewFile(std::u16string_view path) = 0;
    // Puts the file `from` in the place of `to` in one step, replacing a file there; `to` is
    // never seen half written. False, with both left as they were, when it cannot be done (a
    // read-only or running `to`, a folder of that name).
    virtual bool MoveReplacing(std::u16string_view from, std::u16string_view to) = 0;
    // The bytes the user may still write on the volume that holds the existing folder `path`;
    // nothing when the system cannot tell.
    virtual std::optional<uint64_t> FreeSpace(std::u16string_view path) const = 0;
};

}  // namespace zelvani::platform
