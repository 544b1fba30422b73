#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace zelvani::crypto {

// A programming error raised by a library class: a number and a description of the form
// "Class.Operation - text".
class LibraryError : public std::runtime_error {
public:
    LibraryError(int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int32_t Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    int32_t number_;
};

}  // namespace zelvani::crypto
