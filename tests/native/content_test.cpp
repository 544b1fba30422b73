/*
 * Tests hex reading and writing, the mapping from topic and entry to stored text numbers, the
 * pass-phrase codec, and LoadEntryText, which combines these over a text table. The codec turns
 * text into code page 936 bytes, enciphers them in 16-byte blocks and stores them as grouped
 * uppercase hex. Decoding reverses these steps and keeps the zero fill as NUL characters. The
 * codec fixture shares one recording message box and one code page with the cipher objects the
 * tests build directly, so expected ciphertext can be recomputed on its own. A stored entry text
 * is either plain, or a form character ('#' or '$') followed by an enciphered body; a '$' text
 * also needs a second part.
 */
#include <gtest/gtest.h>

#include "content/ContentCodec.h"
#include "content/EntryText.h"
#include "content/HexText.h"
#include "content/MemoryTextTable.h"
#include "content/TextNumbers.h"
#include "crypto/cRijndael.h"
#include "fakes/Bytes.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace zelvani::content {
namespace {

using testing::FromHex;
using testing::ToHex;

// Characters that are not hex digits are skipped, digits pair up across them, and a last unpaired
// digit is dropped. Only the low 8 bits of each character decide whether it is a digit: U+4E41
// reads as 0x41.
TEST(HexToBytes, ReadsLeniently) {
    struct Case {
        std::u16string text;
        const char* bytes;
    };
    const Case cases[] = {
        {u"0a 1B", "0a1b"},
        {u"ABC", "ab"},                      // the unpaired last digit is dropped
        {u"  ", ""},
        {u"", ""},
        {u"0\r\n0f  F\tf", "00ff"},          // pairs form across skipped characters
        {u"\u4E41\u0142", "ab"},             // judged by the low 8 bits: 0x41 "A" and 0x42 "B"
        {u"g0h1-z", "01"},
    };
    for (const Case& c : cases) {
        // Starts from a non-empty vector to show that HexToBytes replaces its contents rather than
        // appending, and that the count returned equals the new size.
        std::vector<uint8_t> bytes{1, 2, 3};
        const int32_t count = HexToBytes(c.text, bytes);
        EXPECT_EQ(ToHex(bytes), c.bytes);
        EXPECT_EQ(count, static_cast<int32_t>(bytes.size()));
    }
}

// 33 bytes in groups of 16 give 16*2 + 2 + 16*2 + 2 + 2 = 70 characters, with the two-space gaps
// at offsets 32 and 66. A count of zero, a group size of zero, or a count above the vector's size
// each throw invalid_argument.
TEST(BytesToHex, GroupsWithTwoSpaces) {
    std::vector<uint8_t> bytes(33);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 0xA0);
    const std::u16string text = BytesToHex(bytes, 33, 16);
    ASSERT_EQ(text.size(), 70u);
    EXPECT_EQ(text.substr(0, 4), u"A0A7");
    EXPECT_EQ(text.substr(32, 2), u"  ");
    EXPECT_EQ(text.substr(66, 2), u"  ");
    EXPECT_EQ(text.substr(68), u"80");  // byte 32: (32 * 7 + 0xA0) mod 256 = 0x80

    EXPECT_EQ(BytesToHex(FromHex("0a1b2c"), 3, 1), u"0A  1B  2C");
    EXPECT_EQ(BytesToHex(FromHex("0a1b2c"), 2, 16), u"0A1B");
    EXPECT_THROW(BytesToHex(FromHex("0a"), 0, 16), std::invalid_argument);
    EXPECT_THROW(BytesToHex(FromHex("0a"), 1, 0), std::invalid_argument);
    EXPECT_THROW(BytesToHex(FromHex("0a"), 2, 16), std::invalid_argument);
}

// Most entries map to topic*100 + entry, so 14/4 gives 1404. Certain entries of topics 11 to 17
// map instead to 103, the shared notice, while the others in those topics keep their own number.
// SecondPartNumber appends a zero digit, so 1404 gives 14040.
TEST(TextNumbers, EntriesChooseTheirOwnTextOrTheProductScopeNotice) {
    struct Case { int32_t topic, entry, number; };
    const Case cases[] = {
        {2, 1, 201}, {10, 3, 1003}, {10, 5, 1005}, {14, 4, 1404}, {9, 7, 907},
        {11, 4, 103}, {11, 5, 103}, {11, 6, 103}, {13, 4, 103}, {15, 4, 103}, {17, 6, 103},
        {11, 1, 1101}, {13, 3, 1303}, {15, 2, 1502}, {17, 3, 1703}, {12, 15, 103}, {8, 6, 806},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredTextNumberForEntry(c.topic, c.entry), c.number) << c.topic << "/" << c.entry;
    EXPECT_EQ(SecondPartNumber(1404), 14040);
    EXPECT_EQ(SecondPartNumber(1406), 14060);
}

// Each test gets a fresh codec keyed by a fixed pass phrase. The recording message box captures
// what the codec shows, so tests can tell silent failures from failures that show one message.
class CodecTest : public ::testing::Test {
protected:
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    ContentCodec codec{u"泽瓦Kova内容2026", messages, codePage};
};

// The key is always 32 bytes: the phrase's code page 936 bytes, followed by zeros when shorter or
// cut when longer. The two characters give 4 bytes and then 28 zero bytes; 40 'x' become 32 'x'.
TEST_F(CodecTest, PassPhraseToKeyCutsOrFills) {
    EXPECT_EQ(ToHex(PassPhraseToKey(u"泽瓦", codePage)), "d4f3cddf" + std::string(56, '0'));
    const std::vector<uint8_t> long_ = PassPhraseToKey(std::u16string(40, u'x'), codePage);
    EXPECT_EQ(long_, std::vector<uint8_t>(32, 'x'));
}

// Text is filled with zeros to a whole number of 16-byte blocks, and decoding returns one NUL per
// fill byte. 33 bytes fill to 48 and leave 15 NULs; exactly 32 bytes leave none.
TEST_F(CodecTest, EncodeThenDecodeGivesTheTextWithItsZeroFill) {
    struct Case { std::u16string text; size_t nuls; };
    const Case cases[] = {
        {u"【提示】家长朋友们，您好！ABCDEF", 0},  // exactly 32 bytes in code page 936
        {u"【提示】家长朋友们，您好！ABCDEFG", 15},  // 33 bytes
        {u"a", 15},
    };
    for (const Case& c : cases) {
        // Checks each case's byte count first, so that a wrong NUL count in a case is reported
        // before the codec is blamed.
        ASSERT_EQ(codePage.ToAnsi(c.text).size() % 16, (16 - c.nuls) % 16);
        const std::u16string body = codec.EncodeText(c.text);
        EXPECT_EQ(codec.DecodeText(body), c.text + std::u16string(c.nuls, u'\0'));
    }
    EXPECT_TRUE(messages.shown.empty());
}

// 25 bytes fill to two blocks. They are shown as two 32-digit groups separated by two spaces, 66
// characters in all. The first block is then enciphered again with a separate cipher set up with
// the same derived key and arguments, and compared with the first 16 stored bytes.
TEST_F(CodecTest, TheStoredFormIsAesEcbOfTheAnsiBytesInUppercaseGroups) {
    const std::u16string body = codec.EncodeText(u"Kova 0123456789ABCDEFGHIJ");  // 25 bytes: two blocks
    ASSERT_EQ(body.size(), 66u);
    EXPECT_EQ(body.substr(32, 2), u"  ");
    for (char16_t c : body.substr(0, 32)) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));

    crypto::cRijndael cipher(messages, codePage);
    cipher.SetCipherKey(PassPhraseToKey(u"泽瓦Kova内容2026", codePage), 128);
    std::vector<uint8_t> block(16, 0), expected(16);
    const std::string first = "Kova 0123456789A";
    std::copy(first.begin(), first.end(), block.begin());
    cipher.BlockEncrypt(block, expected, 0, 0);
    std::vector<uint8_t> stored;
    HexToBytes(body, stored);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 16), expected);
}

// Builds three variants of one body: lowercase digits, a space after every digit, and a line break
// inserted at every fifth position. Each must decode to the same text as the original, because hex
// reading skips non-digits and ignores case.
TEST_F(CodecTest, LenientBodiesDecodeLikeTheStoredForm) {
    const std::u16string text = u"阅读至上：每天十分钟，亲子共读。";
    const std::u16string body = codec.EncodeText(text);
    std::u16string lower, spaced, broken;
    for (size_t i = 0; i < body.size(); ++i) {
        const char16_t c = body[i];
        if (c == u' ') continue;
        lower.push_back(c >= u'A' && c <= u'F' ? static_cast<char16_t>(c + 32) : c);
        spaced += std::u16string(1, c) + u" ";
        broken += (i % 5 == 0) ? std::u16string(u"\r\n") + c : std::u16string(1, c);
    }
    const std::u16string expected = codec.DecodeText(body);
    EXPECT_EQ(codec.DecodeText(lower), expected);
    EXPECT_EQ(codec.DecodeText(spaced), expected);
    EXPECT_EQ(codec.DecodeText(broken), expected);
}

// A longer phrase that shares its first 16 key bytes with the fixture's decodes alike. The
// four-byte phrase then decodes a block enciphered under its bytes followed by zeros, giving "hi"
// and 14 fill NULs.
TEST_F(CodecTest, PassPhrasesAgreeingInTheirFirst16BytesDecodeAlike) {
    ContentCodec longer(u"泽瓦Kova内容2026和更多的字", messages, codePage);
    const std::u16string body = codec.EncodeText(u"习惯原理");
    EXPECT_EQ(longer.DecodeText(body), codec.DecodeText(body));

    // A short pass phrase works; its missing key bytes are zero.
    ContentCodec shortPhrase(u"Kova", messages, codePage);
    crypto::cRijndael cipher(messages, codePage);
    cipher.SetCipherKey(FromHex("4b6f766100000000000000000000000000"), 128);
    std::vector<uint8_t> plain(16, 0), encrypted;
    plain[0] = 'h';
    plain[1] = 'i';
    cipher.ArrayEncrypt(plain, encrypted, 0);
    EXPECT_EQ(shortPhrase.DecodeText(BytesToHex(encrypted, 16, 16)), std::u16string(u"hi") + std::u16string(14, u'\0'));
}

// A wrong key still yields whole blocks, so decoding produces text without any message. The test
// only checks that known fragments are absent and that the correct phrase still reads the body.
TEST_F(CodecTest, ABodyEncipheredUnderAnotherPassPhraseGivesUnreadableTextAndNoMessage) {
    const std::u16string text = u"习惯是可以培养形成的。每天读一点。";  // 34 bytes: three blocks
    ContentCodec other(u"另一个口令", messages, codePage);
    const std::u16string body = other.EncodeText(text);
    const std::u16string decoded = codec.DecodeText(body);
    EXPECT_TRUE(messages.shown.empty()) << "nothing can tell a wrong key here";
    // Something comes out, as long as the text, but none of the text's characters in place.
    EXPECT_FALSE(decoded.empty());
    EXPECT_EQ(decoded.find(u"习惯"), std::u16string::npos);
    EXPECT_EQ(decoded.find(u"每天"), std::u16string::npos);
    EXPECT_NE(decoded.substr(0, text.size()), text);
    // The right pass phrase still reads it.
    EXPECT_EQ(other.DecodeText(body).substr(0, text.size()), text);
}

// Bodies without a complete digit pair decode to the empty text silently. 17 bytes are not a whole
// number of blocks: decoding then also gives the empty text, but shows exactly one OK message.
TEST_F(CodecTest, UndecipherableBodiesGiveTheEmptyText) {
    EXPECT_EQ(codec.DecodeText(u"  x"), u"");
    EXPECT_EQ(codec.DecodeText(u"A"), u"");
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(codec.DecodeText(u"00112233445566778899AABBCCDDEEFF00"), u"");  // 17 bytes
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"ciphertext size not a multiple of block size");
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok);
}

// A stored text: its form's first character, then the body.
std::u16string Stored(char16_t form, std::u16string body) {
    // Puts the form character in front of the body.
    body.insert(body.begin(), form);
    return body;
}

// 103, 201 and 907 are plain texts. 801 is a '#' text. 1404 and 1406 are '$' first parts: 14040 is
// the second part of 1404, while 14060 is left out. 1101 and 1405 hold markers with no usable
// body.
class LoadEntryTextTest : public CodecTest {
protected:
    MemoryTextTable table;
    void SetUp() override {
        table.Put(103, u"\r\n【温馨提示】本品只含英语。");
        table.Put(201, u"    泽瓦早教的奥秘。");
        table.Put(907, u"    第七篇。");
        table.Put(801, Stored(u'#', codec.EncodeText(u"习惯是可以培养形成的。")));
        table.Put(1404, Stored(u'$', codec.EncodeText(u"第一部分")));
        table.Put(14040, Stored(u'#', codec.EncodeText(u"第二部分")));
        table.Put(1406, Stored(u'$', codec.EncodeText(u"前")));
        table.Put(1101, u"$$");
        table.Put(1405, u"#");
    }
};

// For 14/4 each part is 8 bytes in code page 936. The first part is cut at its first NUL; the
// second is appended with its own 8 fill NULs.
TEST_F(LoadEntryTextTest, FormsAndNumbers) {
    EXPECT_EQ(LoadEntryText(table, codec, 2, 1), u"    泽瓦早教的奥秘。");
    EXPECT_EQ(LoadEntryText(table, codec, 9, 7), u"    第七篇。");
    EXPECT_EQ(LoadEntryText(table, codec, 11, 4), u"\r\n【温馨提示】本品只含英语。");
    EXPECT_EQ(LoadEntryText(table, codec, 17, 6), u"\r\n【温馨提示】本品只含英语。");
    // "习惯是可以培养形成的。" is 22 bytes: ten bytes of fill come back as NUL characters.
    EXPECT_EQ(LoadEntryText(table, codec, 8, 1), u"习惯是可以培养形成的。" + std::u16string(10, u'\0'));
    // The first part is cut at its first NUL; the second keeps its own.
    EXPECT_EQ(LoadEntryText(table, codec, 14, 4), u"第一部分第二部分" + std::u16string(16 - 8, u'\0'));
    // A "#" body with no complete digit pair decodes to the empty text.
    EXPECT_EQ(LoadEntryText(table, codec, 14, 5), u"");
}

// A missing number, or a '$' text whose second part is missing, gives nullopt rather than an empty
// string. 14/7 maps to 1407, which is not in the table.
TEST_F(LoadEntryTextTest, MissingTextsFailTheLoad) {
    EXPECT_EQ(LoadEntryText(table, codec, 14, 6), std::nullopt);  // its second part 14060 is missing
    EXPECT_EQ(LoadEntryText(table, codec, 3, 1), std::nullopt);
    EXPECT_EQ(LoadEntryText(table, codec, 14, 4 + 3), std::nullopt);
    EXPECT_EQ(LoadEntryText(table, codec, 11, 1), std::nullopt);  // "$" whose second part 11010 is missing
}

// The body of "$ " is one space, which decodes to the empty text, so the result is the second part
// alone. That part's 16 bytes fill exactly one block, so no NULs follow it.
TEST_F(LoadEntryTextTest, AnEmptyFirstPartLeavesTheSecondAlone) {
    table.Put(1406, u"$ ");
    table.Put(14060, Stored(u'#', codec.EncodeText(u"0123456789abcdef")));
    EXPECT_EQ(LoadEntryText(table, codec, 14, 6), u"0123456789abcdef");
}

}  // namespace
}  // namespace zelvani::content
