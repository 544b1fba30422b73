#pragma once
#include <concepts>
#include <string>

namespace zelvani::forms {

// A whole number in decimal digits, as a caption shows it.
template <std::integral Number>
std::u16string Decimal(Number value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace zelvani::forms
