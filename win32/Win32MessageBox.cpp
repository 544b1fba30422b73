/*
 * Shows a task-modal Win32 message box. The button set and icon become MessageBoxW style flags,
 * the UTF-16 views are copied into null-terminated strings, and the pressed button is mapped back
 * to an answer.
 */
#include "platform/win32/Win32MessageBox.h"

#include <windows.h>

#include <string>

namespace zelvani::platform::win32 {

MessageAnswer Win32MessageBox::Show(std::u16string_view text, std::u16string_view title, MessageButtons buttons,
                                    MessageIcon icon) {
    // Any button set other than YesNo gets a single OK button.
    UINT style = buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (icon) {
        case MessageIcon::None: break;
        case MessageIcon::Question: style |= MB_ICONQUESTION; break;
        case MessageIcon::Information: style |= MB_ICONINFORMATION; break;
        case MessageIcon::Exclamation: style |= MB_ICONEXCLAMATION; break;
        case MessageIcon::Critical: style |= MB_ICONERROR; break;
    }
    // A string_view need not end in a null, so owned copies are passed to MessageBoxW.
    const std::u16string textZ(text);
    const std::u16string titleZ(title);
    const int answer = MessageBoxW(owner_, reinterpret_cast<const wchar_t*>(textZ.c_str()),
                                   reinterpret_cast<const wchar_t*>(titleZ.c_str()), style | MB_TASKMODAL);
    switch (answer) {
        case IDYES: return MessageAnswer::Yes;
        case IDNO: return MessageAnswer::No;
        // IDOK and any other result map to Ok.
        default: return MessageAnswer::Ok;
    }
}

}  // namespace zelvani::platform::win32
