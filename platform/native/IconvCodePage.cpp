/*
 * Converts between UTF-16 text and code page 936 bytes through iconv. Each direction opens a
 * Converter for a single call and first tries the whole text in one pass. Only if that fails does
 * it walk the text unit by unit, so an unconvertible character becomes one '?' instead of the
 * whole text being lost. UTF-16 is handed to iconv as little-endian bytes, low byte first, and
 * read back the same way.
 */
#include "platform/native/IconvCodePage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zelvani::platform {
namespace {

// Owns one iconv descriptor for one direction; copying is deleted so the descriptor is closed
// exactly once, by the destructor.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input at once; false (and nothing appended) when any of it is not
    // convertible, so the caller can go unit by unit.
    bool ConvertAll(const char* in, size_t inBytes, std::string& out) {
        // Resets the descriptor's shift state so that whatever an earlier, possibly failed, call
        // left behind cannot affect this conversion.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // Room for twice the input plus 16 bytes; output that does not fit also makes iconv fail,
        // which sends the caller to the unit-by-unit path rather than keeping a truncated result.
        std::string buffer(inBytes * 2 + 16, '\0');
        char* inPtr = const_cast<char*>(in);
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        // inBytes stays non-zero when iconv stops before the end of the input, so that counts as
        // failure as well.
        if (iconv(handle_, &inPtr, &inBytes, &outPtr, &outLeft) == static_cast<size_t>(-1) || inBytes != 0)
            return false;
        out.append(buffer.data(), outPtr);
        return true;
    }

    // Converts one unit of input (a character or a multi-byte sequence); returns the bytes
    // produced, or nothing when the unit is not convertible.
    bool ConvertUnit(const char* in, size_t inBytes, std::string& out) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* inPtr = const_cast<char*>(in);
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        if (iconv(handle_, &inPtr, &inBytes, &outPtr, &outLeft) == static_cast<size_t>(-1) || inBytes != 0)
            return false;
        out.append(buffer, outPtr);
        return true;
    }

private:
    iconv_t handle_;
};

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string IconvCodePage936::ToAnsi(std::u16string_view text) const {
    Converter converter("CP936", "UTF-16LE");
    std::string result;
    std::string units;
    units.reserve(text.size() * 2);
    // Builds the UTF-16LE byte form: u'A' (0x0041) becomes the bytes 0x41, 0x00.
    for (char16_t c : text) {
        units.push_back(static_cast<char>(c & 0xFF));
        units.push_back(static_cast<char>(c >> 8));
    }
    if (converter.ConvertAll(units.data(), units.size(), result)) return result;
    result.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
            continue;
        }
        char units[4] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8), 0, 0};
        size_t length = 2;
        // A high surrogate followed by a low one is converted as one four-byte unit; a lone
        // surrogate stays a two-byte unit, which iconv rejects, so it becomes '?'.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            units[2] = static_cast<char>(text[i + 1] & 0xFF);
            units[3] = static_cast<char>(text[i + 1] >> 8);
            length = 4;
            ++i;
        }
        if (!converter.ConvertUnit(units, length, result)) result.push_back('?');
    }
    return result;
}

std::u16string IconvCodePage936::FromAnsi(std::string_view bytes) const {
    Converter converter("UTF-16LE", "CP936");
    std::u16string result;
    std::string wide;
    if (converter.ConvertAll(bytes.data(), bytes.size(), wide)) {
        result.resize(wide.size() / 2);
        for (size_t k = 0; k < result.size(); ++k)
            result[k] = static_cast<char16_t>(static_cast<unsigned char>(wide[2 * k]) |
                                              (static_cast<unsigned char>(wide[2 * k + 1]) << 8));
        return result;
    }
    result.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        wide.clear();
        // A byte of 0x80 or more is tried first together with the next byte as a two-byte
        // character, then alone; if both fail it becomes u'?' and only that one byte is skipped,
        // so the following byte gets its own chance.
        if (i + 1 < bytes.size() && converter.ConvertUnit(bytes.data() + i, 2, wide)) {
            i += 2;
        } else if (converter.ConvertUnit(bytes.data() + i, 1, wide)) {
            i += 1;
        } else {
            result.push_back(u'?');
            i += 1;
            continue;
        }
        // Reassembles the UTF-16LE bytes low byte first; wide was cleared above, so only this
        // unit's output is read.
        for (size_t k = 0; k + 1 < wide.size(); k += 2)
            result.push_back(static_cast<char16_t>(static_cast<unsigned char>(wide[k]) |
                                                   (static_cast<unsigned char>(wide[k + 1]) << 8)));
    }
    return result;
}

}  // namespace zelvani::platform
