#pragma once
#include <string_view>

namespace zelvani::platform {

// Shortcuts on the current user's desktop.
class ShortcutMaker {
public:
    virtual ~ShortcutMaker() = default;
    // Creates, or replaces, the shortcut of that file name on the desktop, pointing at target.
    // False when any step failed; nothing is reported to the user.
    virtual bool CreateOnDesktop(std::u16string_view shortcutName, std::u16string_view target) = 0;
};

}  // namespace zelvani::platform
