/*
 * Turns stored hexadecimal bodies into plain text and back. Deciphering reads the digits into
 * bytes, deciphers them with a fresh cipher keyed from the pass phrase, and maps the result
 * through the ANSI code page. Enciphering takes the same path in reverse.
 */
#include "content/ContentCodec.h"

#include <algorithm>

#include "content/HexText.h"
#include "crypto/cRijndael.h"

namespace zelvani::content {

std::vector<uint8_t> PassPhraseToKey(std::u16string_view passPhrase, const platform::AnsiCodePage& codePage) {
    return crypto::PassPhraseKeyArray(passPhrase, codePage);
}

ContentCodec::ContentCodec(std::u16string passPhrase, platform::MessageBoxService& messages,
                           const platform::AnsiCodePage& codePage)
    : passPhrase_(std::move(passPhrase)), messages_(messages), codePage_(codePage) {}

std::u16string ContentCodec::DecodeText(std::u16string_view body) const {
    const std::vector<uint8_t> key = PassPhraseToKey(passPhrase_, codePage_);
    std::vector<uint8_t> bytes;
    // A body with no digit pair gives no bytes, so the empty text returns before any cipher is
    // built.
    if (HexToBytes(body, bytes) == 0) return {};
    crypto::cRijndael cipher(messages_, codePage_);
    cipher.SetCipherKey(key, 128);
    std::vector<uint8_t> plain;
    if (cipher.ArrayDecrypt(plain, bytes, 0) != 0) return {};
    return codePage_.FromAnsi(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

std::u16string ContentCodec::EncodeText(std::u16string_view text) const {
    const std::string ansi = codePage_.ToAnsi(text);
    crypto::cRijndael cipher(messages_, codePage_);
    cipher.SetCipherKeyString(passPhrase_, 128);
    std::vector<uint8_t> cipherBytes;
    cipher.ArrayEncrypt(std::span(reinterpret_cast<const uint8_t*>(ansi.data()), ansi.size()), cipherBytes, 0);
    // BytesToHex throws on a count below 1, so an empty cipher output has to return here first.
    if (cipherBytes.empty()) return {};
    return BytesToHex(cipherBytes, static_cast<int32_t>(cipherBytes.size()), 16);
}

}  // namespace zelvani::content
