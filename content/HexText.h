#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvani::content {

// Reads the hexadecimal text form: every character that is not a hexadecimal digit (judged by
// the low 8 bits of its code) is skipped, digits pair up across the skipped ones, a digit left
// without a partner is dropped. Returns the number of bytes produced.
int32_t HexToBytes(std::u16string_view text, std::vector<uint8_t>& bytes);

// Writes the first count bytes as uppercase digit pairs, two spaces after every group bytes.
// Needs count >= 1 and group >= 1.
std::u16string BytesToHex(std::span<const uint8_t> bytes, int32_t count, int32_t group);

}  // namespace zelvani::content
