#pragma once
#include "platform/MessageBoxService.h"

struct HWND__;

namespace zelvani::win32 {

// Modal message boxes owned by a window (or by none, before the first window exists).
class Win32MessageBox final : public platform::MessageBoxService {
public:
    void SetOwner(HWND__* owner) { owner_ = owner; }
    platform::MessageAnswer Show(std::u16string_view text, std::u16string_view title, platform::MessageButtons buttons,
                       platform::MessageIcon icon) override;

private:
    HWND__* owner_ = nullptr;
};

}  // namespace zelvani::win32
