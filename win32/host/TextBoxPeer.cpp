/*
 * Backs a forms text box with the system's edit control. Create picks the window styles from the
 * box's multi-line, scroll-bar and locked settings. ApplyCaption and ApplyAppearance push later
 * changes of text and lock onto the window. Each change notification from the control hands its
 * whole text back to the box.
 */
#include "win32/host/TextBoxPeer.h"

namespace zelvani::win32 {

TextBoxPeer::TextBoxPeer(PeerHost& host, forms::Control& control)
    : SystemControlPeer(host, control), box_(static_cast<forms::TextBox&>(control)) {}

bool TextBoxPeer::Create(const CreateArgs& args) {
    DWORD style = args.childStyle | WS_TABSTOP | ES_AUTOHSCROLL;
    // A multi-line box drops ES_AUTOHSCROLL, so its lines wrap at the right edge; ES_WANTRETURN
    // makes Enter add a line break to the text.
    if (box_.MultiLine()) style = (style & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (box_.ScrollBars() == forms::ScrollBars::Vertical || box_.ScrollBars() == forms::ScrollBars::Both) {
        style |= WS_VSCROLL;
    }
    if (box_.ScrollBars() == forms::ScrollBars::Horizontal || box_.ScrollBars() == forms::ScrollBars::Both) {
        style |= WS_HSCROLL;
    }
    if (box_.Locked()) style |= ES_READONLY;
    return CreateWindowOf(L"EDIT", box_.Text(), WS_EX_CLIENTEDGE, style, args);
}

void TextBoxPeer::ApplyCaption() { SetWindowTextW(hwnd_, Wide(box_.Text())); }

void TextBoxPeer::ApplyAppearance() {
    SendMessageW(hwnd_, EM_SETREADONLY, box_.Locked(), 0);
    SystemControlPeer::ApplyAppearance();
}

void TextBoxPeer::Command(WORD code) {
    if (code != EN_CHANGE) return;
    const int length = GetWindowTextLengthW(hwnd_);
    // One more than the length makes room for the NUL that GetWindowTextW writes, and resize then
    // drops it; an empty box gives length 0 and an empty string.
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    GetWindowTextW(hwnd_, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<size_t>(length));
    box_.UserEdited(std::move(text));
}

}  // namespace zelvani::win32
