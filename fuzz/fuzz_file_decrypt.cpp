// Any file handed to FileDecrypt is taken without crashing; any file enciphered comes back exact.
//
// The file operations take only names. The input is therefore a memory file, reached through its
// /proc name and refilled for every input, so that one output file, named once per process and
// written over each time, is all that the run adds to the file system.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "crypto/cRijndael.h"
#include "fakes/SilentMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace {

using namespace zelvani;
namespace fs = std::filesystem;

// A failure of the harness itself ends the run, naming the call that failed.
[[noreturn]] void Stop(const char* call) {
    std::perror(call);
    std::abort();
}

class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("zelvani-fuzz-input", MFD_CLOEXEC)) {
        if (fd_ < 0) Stop("memfd_create");
    }
    ~MemoryFile() { close(fd_); }

    fs::path Name() const { return "/proc/self/fd/" + std::to_string(fd_); }

    void Fill(std::span<const uint8_t> bytes) const {
        if (ftruncate(fd_, 0) != 0) Stop("ftruncate");
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (written <= 0) Stop("pwrite");
            done += static_cast<size_t>(written);
        }
    }

private:
    int fd_;
};

// The one output file of the process, removed when the run ends. It lies in shared memory where
// there is such a folder: on a disk, each replacing rename waits for the disk, and slows every
// input down a hundredfold.
class ScratchFile {
public:
    ScratchFile() : name_(Folder() / ("zelvani-fuzz-" + std::to_string(getpid()) + ".out")) {}
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(name_, ignored);
    }

    const fs::path& Name() const { return name_; }

    std::vector<uint8_t> Bytes() const {
        std::ifstream in(name_, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

private:
    static fs::path Folder() {
        std::error_code error;
        if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
        return fs::temp_directory_path();
    }

    fs::path name_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testing::SilentMessageBox messages;
    static platform::IconvCodePage936 codePage;
    static const MemoryFile input;
    static const ScratchFile output;
    static const crypto::cRijndael cipher = [] {
        crypto::cRijndael keyed(messages, codePage);
        keyed.SetCipherKey(std::vector<uint8_t>(32, 3), 256);
        return keyed;
    }();
    const std::span<const uint8_t> bytes(data, size);

    input.Fill(bytes);
    cipher.FileDecrypt(output.Name(), input.Name());

    cipher.FileEncrypt(input.Name(), output.Name());
    input.Fill(output.Bytes());
    if (cipher.FileDecrypt(output.Name(), input.Name()) != 0) __builtin_trap();
    if (output.Bytes() != std::vector<uint8_t>(bytes.begin(), bytes.end())) __builtin_trap();
    return 0;
}
