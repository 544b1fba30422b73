/*
 * Converts between UTF-8 bytes and UTF-16 text. Decoding reads a lead byte, gathers its
 * continuation bytes, and rejects overlong, surrogate and out-of-range values. Each bad byte
 * becomes U+FFFD and decoding resumes at the next byte. Encoding joins surrogate pairs and
 * replaces lone surrogates.
 */
#include "content/Utf8.h"

#include <cstdint>

namespace zelvani::content {

std::u16string DecodeUtf8(std::string_view bytes, std::optional<Utf8Error>* error) {
    std::u16string text;
    // Each byte yields at most one UTF-16 unit (four bytes become two), so this reserve is enough.
    text.reserve(bytes.size());
    if (error) error->reset();
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        uint32_t value = 0;
        size_t length = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) { value = lead; length = 1; }
        else if ((lead & 0xE0) == 0xC0) { value = lead & 0x1F; length = 2; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { value = lead & 0x0F; length = 3; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { value = lead & 0x07; length = 4; minimum = 0x10000; }
        // A continuation byte in the lead position, or a byte of 0xF8 and above, leaves length 0
        // and is invalid.
        bool valid = length != 0 && i + length <= bytes.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            // "C3 A9" gives 0x03 << 6 | 0x29 = 0xE9.
            value = value << 6 | (next & 0x3F);
        }
        if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) valid = false;
        // Only one byte is skipped, so "C0 80" gives two U+FFFD. Only the first bad offset is
        // recorded.
        if (!valid) {
            if (error && !*error) *error = Utf8Error{i};
            text.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // U+1F600 minus 0x10000 is 0xF600, so 0xD800 + 0x3D and 0xDC00 + 0x200 give D83D DE00.
        if (value >= 0x10000) {
            value -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(value));
        }
        i += length;
    }
    return text;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    // One unit gives at most three bytes and a pair of units gives four, so this bound holds.
    bytes.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t value = text[i];
        if (value >= 0xD800 && value <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            value = 0x10000 + ((value - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (value >= 0xD800 && value <= 0xDFFF) {
            // A lone surrogate is written as U+FFFD, the three bytes EF BF BD.
            value = 0xFFFD;
        }
        if (value < 0x80) {
            bytes.push_back(static_cast<char>(value));
        } else if (value < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | value >> 6));
            bytes.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        } else if (value < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | value >> 12));
            bytes.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | value >> 18));
            bytes.push_back(static_cast<char>(0x80 | (value >> 12 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace zelvani::content
