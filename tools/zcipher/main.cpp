// Command-line cipher for preparing and checking enciphered files:
//   zcipher encrypt|decrypt [--bits 128|192|256] --pass-file FILE IN OUT
// The key comes from the pass phrase in FILE (UTF-8) as the reader makes it: its code page 936
// bytes, cut or zero-filled. Exit status 0 on success; otherwise one line on standard error, and
// status 3 when decrypt wrote its output but found no valid length field at its end (wrong key).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "content/Utf8.h"
#include "crypto/LibraryError.h"
#include "crypto/cRijndael.h"
#include "platform/native/IconvCodePage.h"
#include "tools/common/PassFile.h"

namespace {

using namespace zelvani;

// A command-line tool shows no message boxes: it keeps the message for its one line of error.
class RememberedMessage final : public platform::MessageBoxService {
public:
    platform::MessageAnswer Show(std::u16string_view text, std::u16string_view, platform::MessageButtons,
                                 platform::MessageIcon) override {
        // One line: the message's own line break becomes a blank.
        message.clear();
        for (char c : content::EncodeUtf8(text)) {
            if (c == '\r') continue;
            message.push_back(c == '\n' ? ' ' : c);
        }
        return platform::MessageAnswer::Ok;
    }
    std::string message;
};

int Usage() {
    std::cerr << "usage: zcipher encrypt|decrypt [--bits 128|192|256] --pass-file FILE IN OUT\n";
    return 2;
}

int Fail(const std::string& message, int status = 1) {
    std::cerr << "zcipher: " << message << "\n";
    return status;
}

// The library's file errors without the generic prefix: what was done, the system's reason, the file.
std::string Describe(const std::filesystem::filesystem_error& error) {
    std::string text = error.what();
    const std::string prefix = "filesystem error: ";
    if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    if (mode != "encrypt" && mode != "decrypt") return Usage();
    int bits = 128;
    std::optional<std::filesystem::path> passFile;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bits" && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value != "128" && value != "192" && value != "256") return Fail("--bits must be 128, 192 or 256");
            bits = std::stoi(value);
        } else if (arg == "--pass-file" && i + 1 < argc) {
            passFile = argv[++i];
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Usage();
        } else {
            files.push_back(arg);
        }
    }
    if (!passFile || files.size() != 2) return Usage();

    std::u16string passPhrase;
    try {
        passPhrase = tools::ReadPassFile(*passFile);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }

    const std::filesystem::path in = files[0];
    const std::filesystem::path out = files[1];
    if (!std::filesystem::is_regular_file(in)) return Fail("no such file: " + in.string());

    platform::IconvCodePage936 codePage;
    RememberedMessage messages;
    try {
        crypto::cRijndael cipher(messages, codePage);
        cipher.SetCipherKeyString(passPhrase, bits);
        const int32_t result = mode == "encrypt" ? cipher.FileEncrypt(in, out) : cipher.FileDecrypt(out, in);
        if (result == crypto::cRijndael::kFileBadLengthField) {
            return Fail(messages.message + " " + out.string() +
                            " was written with every deciphered byte; the key or key size is probably wrong.",
                        3);
        }
        if (result != 0) return Fail(messages.message);
    } catch (const crypto::LibraryError& error) {
        return Fail(error.Description());
    } catch (const std::filesystem::filesystem_error& error) {
        return Fail(Describe(error));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}
