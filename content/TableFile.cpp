/*
 * Writes and reads the text table file, one record per text, going through UTF-8.
 */
#include "content/TableFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/Utf8.h"

namespace zelvani::content {

void WriteTableFile(const std::filesystem::path& path, const std::map<int32_t, std::u16string>& texts) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& [number, text] : texts) {
        const std::string bytes = EncodeUtf8(text);
        // The size is the UTF-8 byte count, so a text that contains line ends is read back whole.
        // Records come out in ascending number order.
        out << number << ' ' << bytes.size() << '\n';
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out << '\n';
    }
    // A stream that failed to open is already in a failed state, so this check reports that case
    // too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

MemoryTextTable ReadTableFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open text table " + path.string());
    MemoryTextTable table;
    int32_t number = 0;
    size_t size = 0;
    // The loop stops when a header no longer parses. Only a clean end of file counts as success.
    while (in >> number >> size) {
        if (in.get() != '\n') throw std::runtime_error("malformed text table " + path.string());
        std::string bytes(size, '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(size)) || in.get() != '\n')
            throw std::runtime_error("truncated text table " + path.string());
        // A repeated number keeps its last text, and bad UTF-8 becomes U+FFFD with no error.
        table.Put(number, DecodeUtf8(bytes));
    }
    if (!in.eof()) throw std::runtime_error("malformed text table " + path.string());
    return table;
}

}  // namespace zelvani::content
