// Any file handed to FileDecrypt is taken without crashing; any file enciphered comes back exact.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "crypto/cRijndael.h"
#include "fakes/SilentMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace {

using namespace zelvani;

std::filesystem::path Scratch(const char* name) {
    return std::filesystem::temp_directory_path() / ("zelvani-fuzz-" + std::to_string(getpid()) + "-" + name);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testing::SilentMessageBox messages;
    static platform::IconvCodePage936 codePage;
    static const auto input = Scratch("input");
    static const auto output = Scratch("output");
    static const auto back = Scratch("back");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    crypto::cRijndael cipher(messages, codePage);
    cipher.SetCipherKey(std::vector<uint8_t>(32, 3), 256);
    cipher.FileDecrypt(output, input);

    cipher.FileEncrypt(input, output);
    if (cipher.FileDecrypt(back, output) != 0) __builtin_trap();
    if (ReadAll(back) != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
    return 0;
}
