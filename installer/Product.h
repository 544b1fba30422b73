#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/Product.h"

namespace zelvani::installer {

inline constexpr std::u16string_view kMakerName = u"泽瓦尼教育";
// Opened through a command line as well as through the shell: it must stay free of the
// command interpreter's special characters (& | < > ^ % and quotes).
inline constexpr std::u16string_view kMakerAddress = u"http://www.zelvani.example/";
// The destination offered when the user has chosen none.
inline std::u16string DefaultFolder() { return u"C:\\Program Files\\" + std::u16string(kProductName); }

// The payload: the reader's executable image, resource "CUSTOM" 101 of the installer.
inline constexpr std::u16string_view kPayloadType = u"custom";
inline constexpr int32_t kReaderPayloadId = 101;

}  // namespace zelvani::installer
