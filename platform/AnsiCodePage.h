#pragma once
#include <string>
#include <string_view>

namespace zelvani::platform {

// Conversion between UTF-16 text and the bytes of the ANSI code page (936, GBK, on the
// systems the programs are made for). Neither direction fails: a character the code page
// cannot encode becomes "?", and a byte sequence that is not valid becomes one "?" per
// offending byte, so that undecipherable content still shows as something.
class AnsiCodePage {
public:
    virtual ~AnsiCodePage() = default;
    virtual std::string ToAnsi(std::u16string_view text) const = 0;
    virtual std::u16string FromAnsi(std::string_view bytes) const = 0;
};

}  // namespace zelvani::platform
