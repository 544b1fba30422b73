/*
 * Shows a task-modal wide message box owned by the window given to SetOwner, turns the platform's
 * buttons and icon into MB_ flags, and maps the answer back.
 */
#include "win32/system/Win32MessageBox.h"

#include <windows.h>

#include <string>

namespace zelvani::win32 {

platform::MessageAnswer Win32MessageBox::Show(std::u16string_view text, std::u16string_view title, platform::MessageButtons buttons,
                                    platform::MessageIcon icon) {
    // Only YesNo changes the buttons; any other value gets a single OK button.
    UINT style = buttons == platform::MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (icon) {
        case platform::MessageIcon::None: break;
        case platform::MessageIcon::Question: style |= MB_ICONQUESTION; break;
        case platform::MessageIcon::Information: style |= MB_ICONINFORMATION; break;
        case platform::MessageIcon::Exclamation: style |= MB_ICONEXCLAMATION; break;
        case platform::MessageIcon::Critical: style |= MB_ICONERROR; break;
    }
    // The copies supply the terminating NUL that MessageBoxW needs and a string_view may lack.
    const std::u16string textZ(text);
    const std::u16string titleZ(title);
    const int answer = MessageBoxW(owner_, reinterpret_cast<const wchar_t*>(textZ.c_str()),
                                   reinterpret_cast<const wchar_t*>(titleZ.c_str()), style | MB_TASKMODAL);
    switch (answer) {
        case IDYES: return platform::MessageAnswer::Yes;
        case IDNO: return platform::MessageAnswer::No;
        // Any other answer reads as Ok, including 0 from a failed call.
        default: return platform::MessageAnswer::Ok;
    }
}

}  // namespace zelvani::win32
