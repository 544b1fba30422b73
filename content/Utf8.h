#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvani::content {

struct Utf8Error {
    size_t byteOffset;  // where the first malformed sequence starts
};

// Strict UTF-8 to UTF-16: overlong forms, surrogates and values above U+10FFFF are errors.
std::u16string DecodeUtf8(std::string_view bytes, std::optional<Utf8Error>* error = nullptr);
std::string EncodeUtf8(std::u16string_view text);

}  // namespace zelvani::content
