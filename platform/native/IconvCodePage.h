#pragma once
#include "platform/AnsiCodePage.h"

namespace zelvani::platform {

// Code page 936 through iconv, for the native build (tools and tests).
class IconvCodePage936 final : public AnsiCodePage {
public:
    std::string ToAnsi(std::u16string_view text) const override;
    std::u16string FromAnsi(std::string_view bytes) const override;
};

}  // namespace zelvani::platform
