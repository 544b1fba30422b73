#include "crypto/CipherFiles.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

// Only the C runtime differs between the systems: wide file names, exclusive creation and the
// write-access test. The C runtime's calls carry the system's error in errno on both.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelvani::crypto::files {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& name, int error) {
    throw fs::filesystem_error(what, name, std::error_code(error, std::generic_category()));
}

[[noreturn]] void FailWithErrno(const char* what, const fs::path& name) {
    const int error = errno;
    Fail(what, name, error != 0 ? error : EIO);
}

std::FILE* OpenForReading(const fs::path& name) {
#ifdef _WIN32
    return _wfopen(name.c_str(), L"rb");
#else
    return std::fopen(name.c_str(), "rb");
#endif
}

// Creates a file that did not exist (so that another program's file of the same name is never
// taken over) and opens it for writing.
std::FILE* CreateNew(const fs::path& name) {
#ifdef _WIN32
    const int fd = _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) _close(fd);
#else
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
#endif
    return file;
}

// Whether an existing file may be written over. A file marked read-only is refused even for the
// administrator, who could write it, as the system refuses to overwrite it on Windows.
bool MayReplace(const fs::path& name) {
    std::error_code error;
    const fs::perms perms = fs::status(name, error).permissions();
    if (error) return true;  // the move reports what is wrong with it
    if ((perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
        return false;
#ifdef _WIN32
    return _waccess(name.c_str(), 2) == 0;
#else
    return ::access(name.c_str(), W_OK) == 0;
#endif
}

fs::path TemporaryNameBeside(const fs::path& target, unsigned attempt) {
    static thread_local std::mt19937_64 random(std::random_device{}());
    const auto stamp = random() ^ attempt;
    // Built from path pieces, so that a name in any script keeps its native form.
    fs::path name = ".";
    name += target.filename();
    name += "." + std::to_string(stamp % 1000000000) + ".tmp";
    return target.parent_path() / name;
}

}  // namespace

void RefuseSameFile(const fs::path& input, const fs::path& output) {
    std::error_code error;
    if (!fs::exists(output, error)) return;
    if (fs::equivalent(input, output, error))
        throw fs::filesystem_error("refused: the output is the input file itself (the same file by another name)",
                                   input, output, std::make_error_code(std::errc::invalid_argument));
}

InputFile::InputFile(const fs::path& name) : name_(name) {
    errno = 0;
    file_ = OpenForReading(name);
    if (!file_) FailWithErrno("cannot open file", name);
}

InputFile::~InputFile() {
    if (file_) std::fclose(file_);
}

void InputFile::ReadExactly(uint8_t* data, size_t count) {
    if (count == 0) return;
    errno = 0;
    if (std::fread(data, 1, count, file_) == count) return;
    if (std::ferror(file_)) FailWithErrno("cannot read file", name_);
    Fail("cannot read file: it ended early", name_, EIO);
}

ReplacingOutput::ReplacingOutput(const fs::path& name) : name_(name), target_(name) {
    std::error_code error;
    // Through a symbolic link the file it names is replaced; the link stays.
    if (fs::is_symlink(name, error)) {
        const fs::path resolved = fs::weakly_canonical(name, error);
        if (!error) target_ = resolved;
    }
    if (fs::exists(target_, error) && !MayReplace(target_))
        Fail("cannot replace file", name, EACCES);

    if (target_.parent_path().empty()) target_ = fs::path(".") / target_;
    for (unsigned attempt = 0; attempt < 100 && !file_; ++attempt) {
        temporary_ = TemporaryNameBeside(target_, attempt);
        errno = 0;
        file_ = CreateNew(temporary_);
        if (!file_ && errno != EEXIST) FailWithErrno("cannot create file", name);
    }
    if (!file_) Fail("cannot create file", name, EEXIST);
}

ReplacingOutput::~ReplacingOutput() {
    if (!committed_) Discard();
}

void ReplacingOutput::Write(const uint8_t* data, size_t count) {
    if (count == 0) return;
    errno = 0;
    if (std::fwrite(data, 1, count, file_) != count) {
        const int error = errno != 0 ? errno : EIO;
        Discard();
        Fail("cannot write file", name_, error);
    }
}

void ReplacingOutput::Commit() {
    errno = 0;
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) {
        const int error = errno != 0 ? errno : EIO;
        Discard();
        Fail("cannot write file", name_, error);
    }
    std::error_code error;
    // The replaced file's permissions carry over to its successor.
    const fs::file_status existing = fs::status(target_, error);
    if (!error && fs::exists(existing)) fs::permissions(temporary_, existing.permissions(), error);
    fs::rename(temporary_, target_, error);
    if (error) {
        Discard();
        throw fs::filesystem_error("cannot replace file", name_, error);
    }
    committed_ = true;
}

void ReplacingOutput::Discard() noexcept {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
        temporary_.clear();
    }
}

}  // namespace zelvani::crypto::files
