#pragma once
#include "platform/ShortcutMaker.h"

namespace zelvani::win32 {

// Desktop shortcuts through the script host's shell object ("Wscript.Shell"), called late-bound
// through IDispatch. The object lives only for one call.
class Win32ShortcutMaker final : public platform::ShortcutMaker {
public:
    bool CreateOnDesktop(std::u16string_view shortcutName, std::u16string_view target) override;
};

}  // namespace zelvani::win32
