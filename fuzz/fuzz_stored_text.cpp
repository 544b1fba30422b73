// Any stored text, read as UTF-16: the hexadecimal form, the decipher and the code-page
// conversion must take it without crashing or reading out of bounds, and an entry made of it
// must load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/ContentCodec.h"
#include "content/EntryText.h"
#include "content/HexText.h"
#include "content/MemoryTextTable.h"
#include "crypto/cRijndael.h"
#include "fakes/SilentMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace {

using namespace zelvani;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text(size / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);

    static testing::SilentMessageBox messages;
    static platform::IconvCodePage936 codePage;

    std::vector<uint8_t> bytes;
    const int32_t count = content::HexToBytes(text, bytes);
    if (count != static_cast<int32_t>(bytes.size())) __builtin_trap();

    crypto::cRijndael cipher(messages, codePage);
    cipher.SetCipherKey(std::vector<uint8_t>(16, 7), 128);
    for (int32_t appendsize : {0, 1}) {
        std::vector<uint8_t> plain;
        if (cipher.ArrayDecrypt(plain, bytes, appendsize) == 0)
            codePage.FromAnsi(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
    }
    codePage.ToAnsi(text);

    // The same text as every stored form of an entry.
    const content::ContentCodec codec(u"fuzz", messages, codePage);
    content::MemoryTextTable table;
    table.Put(1404, text);
    table.Put(14040, text);
    table.Put(801, u"#" + text);
    content::LoadEntryText(table, codec, 14, 4);
    content::LoadEntryText(table, codec, 8, 1);
    return 0;
}
