/*
 * Converts between bytes and the hexadecimal text form of stored bodies.
 */
#include "content/HexText.h"

#include <stdexcept>

namespace zelvani::content {
namespace {

int DigitValue(char16_t c) {
    // Only the low byte is tested, so U+0141 reads as 'A', the digit 10.
    const unsigned low = c & 0xFF;
    if (low >= '0' && low <= '9') return static_cast<int>(low - '0');
    if (low >= 'A' && low <= 'F') return static_cast<int>(low - 'A' + 10);
    if (low >= 'a' && low <= 'f') return static_cast<int>(low - 'a' + 10);
    return -1;
}

}  // namespace

int32_t HexToBytes(std::u16string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    bytes.reserve(text.size() / 2);
    // high holds a first digit still waiting for its partner, or -1 when there is none. "4 1"
    // yields 0x41, and a lone trailing digit is never pushed.
    int high = -1;
    for (char16_t c : text) {
        const int value = DigitValue(c);
        if (value < 0) continue;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | value));
            high = -1;
        }
    }
    return static_cast<int32_t>(bytes.size());
}

std::u16string BytesToHex(std::span<const uint8_t> bytes, int32_t count, int32_t group) {
    if (count < 1 || group < 1 || static_cast<size_t>(count) > bytes.size())
        throw std::invalid_argument("BytesToHex needs 1 <= count <= bytes and group >= 1");
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    // The reserve is two digits per byte plus two spaces per group break: count 33 with group 16
    // gives 66 + 4 = 70.
    text.reserve(2 * static_cast<size_t>(count) + 2 * static_cast<size_t>((count - 1) / group));
    for (int32_t i = 0; i < count; ++i) {
        // Spaces go before each byte whose index is a multiple of group, so none follow the last
        // group.
        if (i != 0 && i % group == 0) text += u"  ";
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace zelvani::content
