#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiCodePage.h"
#include "platform/MessageBoxService.h"

namespace zelvani::content {

// The 32-byte key array of a pass phrase: its ANSI bytes, cut after 32 or zero-filled to 32.
std::vector<uint8_t> PassPhraseToKey(std::u16string_view passPhrase, const platform::AnsiCodePage& codePage);

// Deciphers and enciphers the hexadecimal bodies of stored texts with AES-128 (ECB, zero fill,
// no length field) under the content pass phrase.
class ContentCodec {
public:
    ContentCodec(std::u16string passPhrase, platform::MessageBoxService& messages,
                 const platform::AnsiCodePage& codePage);

    // Plain text of a body; the zero fill of the last block comes back as NUL characters.
    // A body without a complete digit pair, or whose byte count is not a multiple of 16,
    // gives the empty text (the second after a message box).
    std::u16string DecodeText(std::u16string_view body) const;

    // Hexadecimal body of a plain text, 16 bytes to a group.
    std::u16string EncodeText(std::u16string_view text) const;

private:
    std::u16string passPhrase_;
    platform::MessageBoxService& messages_;
    const platform::AnsiCodePage& codePage_;
};

}  // namespace zelvani::content
