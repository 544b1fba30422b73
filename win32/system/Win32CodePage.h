#pragma once
#include "platform/AnsiCodePage.h"

namespace zelvani::win32 {

// Code page 936 through MultiByteToWideChar / WideCharToMultiByte.
class Win32CodePage936 final : public platform::AnsiCodePage {
public:
    std::string ToAnsi(std::u16string_view text) const override;
    std::u16string FromAnsi(std::string_view bytes) const override;
};

}  // namespace zelvani::win32
