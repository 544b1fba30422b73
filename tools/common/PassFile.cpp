/*
 * Reads a pass file whole as bytes, drops every trailing CR and LF, and decodes the rest from
 * UTF-8 into UTF-16. It throws std::runtime_error naming the file when the file cannot be opened,
 * does not decode, or leaves nothing.
 */
#include "tools/common/PassFile.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "content/Utf8.h"

namespace zelvani::tools {

std::u16string ReadPassFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the pass file " + path.string());
    // Binary mode lets the line ends reach the trimming unchanged; a file of nothing but line ends
    // trims to empty and is refused below.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    std::optional<content::Utf8Error> error;
    std::u16string phrase = content::DecodeUtf8(bytes, &error);
    if (error) throw std::runtime_error("the pass file " + path.string() + " is not valid UTF-8");
    if (phrase.empty()) throw std::runtime_error("the pass file " + path.string() + " holds no pass phrase");
    return phrase;
}

}  // namespace zelvani::tools
