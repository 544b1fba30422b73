#pragma once
// The files of the cipher's file operations. Every failure is a std::filesystem::filesystem_error
// that carries the system's own error (no such folder, permission denied, disk full …) and the
// name the caller gave.
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace zelvani::crypto::files {

// Refuses (filesystem_error) when writing `output` would overwrite `input`, however either is
// named: the same path, a symbolic link to it, another hard link of it.
void RefuseSameFile(const std::filesystem::path& input, const std::filesystem::path& output);

// A file read from its start, in order.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads exactly `count` bytes; a file that ends sooner is an error.
    void ReadExactly(uint8_t* data, size_t count);

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path name_;
};

// An output file that takes its place only when complete: the bytes go into a new temporary
// file in the same folder, and Commit moves it over the output (replacing an existing one in
// one step). Until then an existing output stays as it was; a failure, or an output that is
// destroyed without Commit, leaves no temporary file behind.
class ReplacingOutput {
public:
    explicit ReplacingOutput(const std::filesystem::path& name);
    ~ReplacingOutput();
    ReplacingOutput(const ReplacingOutput&) = delete;
    ReplacingOutput& operator=(const ReplacingOutput&) = delete;

    void Write(const uint8_t* data, size_t count);
    void Commit();

    const std::filesystem::path& TemporaryName() const { return temporary_; }

private:
    void Discard() noexcept;

    std::filesystem::path name_;       // as the caller named it, for messages
    std::filesystem::path target_;     // the file to replace (a symbolic link's target)
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

}  // namespace zelvani::crypto::files
