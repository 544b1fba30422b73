#include "win32/system/Win32FileSystem.h"

#include <windows.h>

#include <string>

namespace zelvani::win32 {

namespace {

std::wstring Wide(std::u16string_view path) { return std::wstring(path.begin(), path.end()); }

DWORD Attributes(std::u16string_view path) { return GetFileAttributesW(Wide(path).c_str()); }

// A read-only file is neither removed nor written, as Windows itself refuses; said here once so
// that it holds on every system (Wine running as root would otherwise allow both).
bool ReadOnlyFile(std::u16string_view path) {
    const DWORD attributes = Attributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) return false;
    SetLastError(ERROR_ACCESS_DENIED);
    return true;
}

class Win32File final : public platform::WritableFile {
public:
    explicit Win32File(HANDLE handle) : handle_(handle) {}
    ~Win32File() override { Close(); }
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    bool WriteFromStart(std::span<const uint8_t> bytes) override {
        if (handle_ == INVALID_HANDLE_VALUE || bytes.size() > MAXDWORD) return false;
        if (SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return false;
        if (written != bytes.size()) return false;
        return SetEndOfFile(handle_) != FALSE;
    }

    bool Flush() override { return handle_ != INVALID_HANDLE_VALUE && FlushFileBuffers(handle_) != FALSE; }

    bool Close() override {
        if (handle_ == INVALID_HANDLE_VALUE) return true;
        const bool closed = CloseHandle(handle_) != FALSE;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

}  // namespace

bool Win32FileSystem::Exists(std::u16string_view path) const { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

bool Win32FileSystem::IsOrdinaryFile(std::u16string_view path) const {
    const DWORD attributes = Attributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::CreateFolder(std::u16string_view path) {
    return CreateDirectoryW(Wide(path).c_str(), nullptr) != FALSE;
}

bool Win32FileSystem::RemoveFile(std::u16string_view path) {
    if (ReadOnlyFile(path)) return false;
    return DeleteFileW(Wide(path).c_str()) != FALSE;
}

std::unique_ptr<platform::WritableFile> Win32FileSystem::CreateNewFile(std::u16string_view path) {
    // CREATE_NEW fails on any file of that name, in the same step that would create it. No
    // sharing: the file is the installer's alone while it is written.
    HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32File>(handle);
}

bool Win32FileSystem::MoveReplacing(std::u16string_view from, std::u16string_view to) {
    if (ReadOnlyFile(to)) return false;
    // Written through: the call returns when the new file stands in the old one's place on disk.
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
           FALSE;
}

std::optional<uint64_t> Win32FileSystem::FreeSpace(std::u16string_view path) const {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(Wide(path).c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

}  // namespace zelvani::win32
