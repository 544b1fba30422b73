/*
 * Tests cRijndael directly. Single blocks are checked against the FIPS-197 Appendix C vectors at
 * arbitrary offsets and in place. Bad offsets and key sizes must throw LibraryError number 1, and
 * a phrase key must match its code page 936 bytes. Arrays are checked with and without the length
 * field, and files are checked across sizes and failure cases. A RecordingMessageBox captures what
 * the cipher would show the user, so tests can assert both that no message appeared and the exact
 * text, title and buttons of one that did. Across the calls, the plaintext-side array or path
 * comes first and the ciphertext side second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "crypto/LibraryError.h"
#include "crypto/cRijndael.h"
#include "fakes/Bytes.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/TempDir.h"
#include "platform/native/IconvCodePage.h"

namespace zelvani {
namespace {

using testing::FromHex;
using testing::ToHex;

// Members are initialized in declaration order, so messages and codePage exist before cipher is
// built from them.
class CipherTest : public ::testing::Test {
protected:
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    crypto::cRijndael cipher{messages, codePage};

    // A failed ASSERT here ends only this helper, not the calling test.
    void Key(std::string_view hex, int bits) { ASSERT_EQ(cipher.SetCipherKey(FromHex(hex), bits), 0); }
};

struct AppendixCVector {
    int bits;
    const char* key;
    const char* ciphertext;
};

// FIPS-197 Appendix C: plaintext 00112233445566778899aabbccddeeff under keys 000102...
const AppendixCVector kAppendixC[] = {
    {128, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {192, "000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {256, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
};

TEST_F(CipherTest, BlockOperationsGiveTheFips197AppendixCVectorsBothWays) {
    for (const auto& vector : kAppendixC) {
        SCOPED_TRACE(vector.bits);
        Key(vector.key, vector.bits);
        // The block sits at different offsets in the two arrays, as callers use them.
        std::vector<uint8_t> plain = FromHex("ffff00112233445566778899aabbccddeeff");
        std::vector<uint8_t> encrypted(20, 0xEE);
        cipher.BlockEncrypt(plain, encrypted, 2, 3);
        EXPECT_EQ(ToHex({encrypted.begin() + 3, encrypted.begin() + 19}), vector.ciphertext);
        EXPECT_EQ(encrypted[0], 0xEE);
        EXPECT_EQ(encrypted[19], 0xEE);

        std::vector<uint8_t> decrypted(16, 0);
        // Reads the ciphertext at offset 3 of the second array and writes the plaintext at offset
        // 0 of the first.
        cipher.BlockDecrypt(decrypted, encrypted, 0, 3);
        EXPECT_EQ(ToHex(decrypted), "00112233445566778899aabbccddeeff");

        // In place, both directions.
        std::vector<uint8_t> block = FromHex("00112233445566778899aabbccddeeff");
        // Source and destination are the same vector, which must give the same result.
        cipher.BlockEncrypt(block, block, 0, 0);
        EXPECT_EQ(ToHex(block), vector.ciphertext);
        cipher.BlockDecrypt(block, block, 0, 0);
        EXPECT_EQ(ToHex(block), "00112233445566778899aabbccddeeff");
    }
}

TEST_F(CipherTest, ABlockReachingOutsideItsArrayIsAProgrammingError) {
    Key(kAppendixC[0].key, 128);
    std::vector<uint8_t> small(20, 0), out(16, 0);
    // In a 20-byte array the last valid start is 4. Here -1 is negative, 5 ends at 21, and 20
    // starts past the end.
    for (int32_t position : {-1, 5, 20}) {
        try {
            cipher.BlockEncrypt(small, out, position, 0);
            ADD_FAILURE() << "no error for position " << position;
        } catch (const crypto::LibraryError& error) {
            EXPECT_EQ(error.Number(), 1);
        }
    }
    // Here the output fits, but the input read at 5..20 overruns the 20-byte source.
    EXPECT_THROW(cipher.BlockDecrypt(out, small, 0, 5), crypto::LibraryError);
}

TEST_F(CipherTest, AnIllegalKeySizeRaisesErrorOneAndKeepsThePreviousKey) {
    Key(kAppendixC[0].key, 128);
    std::vector<uint8_t> secret = FromHex("00112233445566778899aabbccddeeff00112233");
    std::vector<uint8_t> encrypted;
    cipher.ArrayEncrypt(secret, encrypted, 1);

    // The offered key has 32 bytes, so only the bit count makes these calls illegal.
    for (int bits : {64, 0, 127, 512}) {
        try {
            cipher.SetCipherKey(FromHex("ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"), bits);
            ADD_FAILURE() << "no error for " << bits << " bits";
        } catch (const crypto::LibraryError& error) {
            EXPECT_EQ(error.Number(), 1);
            EXPECT_EQ(error.Description(), "cRijndael.SetCipherKey - Illegal KeyBits Value");
        }
    }
    std::vector<uint8_t> decrypted;
    // Deciphering under the earlier 128-bit key still works, so a rejected size leaves the
    // schedule unchanged.
    EXPECT_EQ(cipher.ArrayDecrypt(decrypted, encrypted, 1), 0);
    EXPECT_EQ(decrypted, secret);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CipherTest, AKeyArrayShorterThanTheKeySizeIsRefused) {
    // 15 bytes for a 16-byte key, and 16 bytes for a 24-byte key.
    EXPECT_THROW(cipher.SetCipherKey(FromHex("000102030405060708090a0b0c0d0e"), 128), crypto::LibraryError);
    EXPECT_THROW(cipher.SetCipherKey(FromHex("000102030405060708090a0b0c0d0e0f"), 192), crypto::LibraryError);
}

TEST_F(CipherTest, KeyStringIsTheCodePage936BytesCutOrZeroFilled) {
    struct Case {
        std::u16string phrase;
        const char* keyHex;  // the first 32 key bytes SetCipherKey receives
        int bits;
    };
    // Each expected key is resized to 32 bytes: the first case ends in zeros, and the second's 36
    // bytes are cut to "0…9a…v". Equal ciphertexts show that the phrase is cut or zero-filled the
    // same way.
    const Case cases[] = {
        // "泽瓦" is D4 F3 CD DF in code page 936; the rest of the key is zero.
        {u"泽瓦ab", "d4f3cddf6162000000000000000000000000000000000000000000000000000000", 128},
        {u"0123456789abcdefghijklmnopqrstuvwxyzXYZ", "303132333435363738396162636465666768696a6b6c6d6e6f707172737475767778797a", 256},
    };
    for (const Case& c : cases) {
        crypto::cRijndael fromString(messages, codePage);
        fromString.SetCipherKeyString(c.phrase, c.bits);
        crypto::cRijndael fromBytes(messages, codePage);
        std::vector<uint8_t> key = FromHex(c.keyHex);
        key.resize(32);
        fromBytes.SetCipherKey(key, c.bits);
        std::vector<uint8_t> block = FromHex("00112233445566778899aabbccddeeff"), a(16), b(16);
        fromString.BlockEncrypt(block, a, 0, 0);
        fromBytes.BlockEncrypt(block, b, 0, 0);
        EXPECT_EQ(a, b);
    }
}

TEST_F(CipherTest, ArraySizesWithAndWithoutLengthField) {
    Key(kAppendixC[0].key, 128);
    struct Case { size_t plain; int32_t appendsize; size_t cipher; };
    // With a nonzero appendsize, 15 bytes still fit one block beside the length byte, but 16 and
    // 32 need an extra block. With 0, the size only rounds up to whole blocks. The 99-byte prefill
    // shows that the output is resized, not appended to.
    const Case cases[] = {{15, 1, 16}, {15, 0, 16}, {16, 1, 32}, {16, 0, 16}, {1, 0, 16}, {17, 0, 32}, {31, 7, 32}, {32, -1, 48}};
    for (const Case& c : cases) {
        std::vector<uint8_t> out(99, 1);
        EXPECT_EQ(cipher.ArrayEncrypt(std::vector<uint8_t>(c.plain, 7), out, c.appendsize), 0);
        EXPECT_EQ(out.size(), c.cipher) << c.plain << " bytes, appendsize " << c.appendsize;
    }
}

TEST_F(CipherTest, LengthFieldRoundTripsEveryLengthFromOneTo48) {
    Key(kAppendixC[1].key, 192);
    std::mt19937 random(48);
    for (size_t n = 1; n <= 48; ++n) {
        std::vector<uint8_t> plain(n);
        for (auto& b : plain) b = static_cast<uint8_t>(random());
        std::vector<uint8_t> encrypted, decrypted;
        cipher.ArrayEncrypt(plain, encrypted, 1);
        ASSERT_EQ(encrypted.size(), 16 * (n / 16) + 16);
        ASSERT_EQ(cipher.ArrayDecrypt(decrypted, encrypted, 1), 0);
        EXPECT_EQ(decrypted, plain) << n;

        // The last block holds the rest, zero fill and n mod 16 as its 16th byte.
        std::vector<uint8_t> raw;
        // Appendsize 0 returns the raw last block, fill and length byte included.
        cipher.ArrayDecrypt(raw, encrypted, 0);
        EXPECT_EQ(raw.back(), n % 16);
        // Bytes from n up to the one before last must be zero.
        for (size_t i = n; i + 1 < raw.size(); ++i) EXPECT_EQ(raw[i], 0);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// 21 bytes encipher to 32, and without a length field the 11 fill bytes cannot be told from data,
// so they come back.
TEST_F(CipherTest, WithoutLengthFieldTheZeroFillComesBack) {
    Key(kAppendixC[2].key, 256);
    std::vector<uint8_t> plain = FromHex("0102030405060708090a0b0c0d0e0f101112131415");
    std::vector<uint8_t> encrypted, decrypted;
    cipher.ArrayEncrypt(plain, encrypted, 0);
    ASSERT_EQ(cipher.ArrayDecrypt(decrypted, encrypted, 0), 0);
    std::vector<uint8_t> expected = plain;
    expected.resize(32, 0);
    EXPECT_EQ(decrypted, expected);
}

TEST_F(CipherTest, EqualBlocksGiveEqualCiphertextBlocks) {
    Key(kAppendixC[0].key, 128);
    std::vector<uint8_t> plain(48, 0x5A);
    // Byte 20 lies in block 1, so blocks 0 and 2 stay identical. Equal ciphertext blocks show ECB
    // has no chaining.
    plain[20] = 1;
    std::vector<uint8_t> encrypted;
    cipher.ArrayEncrypt(plain, encrypted, 0);
    EXPECT_TRUE(std::equal(encrypted.begin(), encrypted.begin() + 16, encrypted.begin() + 32));
    EXPECT_FALSE(std::equal(encrypted.begin(), encrypted.begin() + 16, encrypted.begin() + 16));
}

TEST_F(CipherTest, DecryptingARaggedArrayShowsItsMessageAndLeavesTheOutputAlone) {
    Key(kAppendixC[0].key, 128);
    std::vector<uint8_t> untouched = {9, 9, 9};
    // 17 bytes is not whole blocks. The call returns -1, leaves the output untouched, and shows
    // one message.
    EXPECT_EQ(cipher.ArrayDecrypt(untouched, std::vector<uint8_t>(17, 0), 1), -1);
    EXPECT_EQ(untouched, (std::vector<uint8_t>{9, 9, 9}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"ciphertext size not a multiple of block size");
    EXPECT_EQ(messages.shown[0].title, u"提示");
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(CipherTest, AWrongKeyShowsUpOnlyAsABadLengthField) {
    Key(kAppendixC[0].key, 128);
    std::vector<uint8_t> encrypted;
    cipher.ArrayEncrypt(std::vector<uint8_t>(40, 3), encrypted, 1);
    // Find a key under which the length byte deciphers above 15 (almost any key does).
    std::vector<uint8_t> decrypted;
    int32_t result = 0;
    // Keys filled with k are tried until ArrayDecrypt returns nonzero; a key that happens to give
    // a length byte of 0..15 is passed over.
    for (int k = 1; result == 0 && k < 50; ++k) {
        cipher.SetCipherKey(std::vector<uint8_t>(16, static_cast<uint8_t>(k)), 128);
        result = cipher.ArrayDecrypt(decrypted, encrypted, 1);
    }
    EXPECT_EQ(result, 1);
    // On a bad length field, every deciphered byte is kept: 48 for the 40-byte plaintext.
    EXPECT_EQ(decrypted.size(), encrypted.size());
    EXPECT_GT(decrypted.back(), 15);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, u"warning - incorrect length field");
}

// Each test gets its own temporary folder and the 128-bit Appendix C key. dir is a reference into
// temp, so it must be declared after temp.
class CipherFileTest : public CipherTest {
protected:
    testing::TempDir temp;
    const std::filesystem::path& dir = temp.Path();
    void SetUp() override { Key(kAppendixC[0].key, 128); }

    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        return temp.Write(name, bytes);
    }
    std::vector<uint8_t> Read(const std::string& name) {
        const std::string bytes = temp.Read(name);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
};

TEST_F(CipherFileTest, AnEmptyFileBecomesOneBlockAndComesBackEmpty) {
    Write("plain", {});
    EXPECT_EQ(cipher.FileEncrypt(dir / "plain", dir / "cipher"), 0);
    // The empty file still gets one block, which holds zero fill and a length byte of 0.
    EXPECT_EQ(std::filesystem::file_size(dir / "cipher"), 16u);
    EXPECT_EQ(cipher.FileDecrypt(dir / "back", dir / "cipher"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "back"));
    EXPECT_EQ(std::filesystem::file_size(dir / "back"), 0u);
}

TEST_F(CipherFileTest, ChunkBoundariesKeepTheFileExact) {
    std::mt19937 random(7);
    // For each size, the file result must equal ArrayEncrypt of the whole array with the length
    // field. For example, 4 000 001 bytes give 250 000 full blocks plus one, 4 000 016 bytes in
    // all.
    for (size_t n : {size_t{4'000'000}, size_t{4'000'001}, size_t{3'999'999}, size_t{8'000'017}}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> plain(n);
        for (auto& b : plain) b = static_cast<uint8_t>(random());
        Write("plain", plain);
        ASSERT_EQ(cipher.FileEncrypt(dir / "plain", dir / "cipher"), 0);
        EXPECT_EQ(std::filesystem::file_size(dir / "cipher"), 16 * (n / 16) + 16);
        // Identical to enciphering the whole array at once with the length field.
        std::vector<uint8_t> whole;
        cipher.ArrayEncrypt(plain, whole, 1);
        EXPECT_TRUE(Read("cipher") == whole);
        ASSERT_EQ(cipher.FileDecrypt(dir / "back", dir / "cipher"), 0);
        EXPECT_TRUE(Read("back") == plain);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CipherFileTest, ACiphertextFileOfBadSizeIsRefusedBeforeAnythingIsOpened) {
    // An empty ciphertext is refused as well, although an empty plaintext enciphers to 16 bytes.
    for (size_t size : {size_t{0}, size_t{20}}) {
        Write("cipher", std::vector<uint8_t>(size, 1));
        messages.shown.clear();
        // The refusal returns 1, and no output file is created.
        EXPECT_EQ(cipher.FileDecrypt(dir / "out", dir / "cipher"), 1);
        EXPECT_FALSE(std::filesystem::exists(dir / "out"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, u"File Size Error - ciphertext file not a multiple of block size");
    }
}

TEST_F(CipherFileTest, AMissingInputFileFailsBeforeAnyFileIsCreated) {
    // A missing input throws filesystem_error, and neither call creates its output path.
    EXPECT_THROW(cipher.FileEncrypt(dir / "absent", dir / "cipher"), std::filesystem::filesystem_error);
    EXPECT_THROW(cipher.FileDecrypt(dir / "plain", dir / "absent"), std::filesystem::filesystem_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "cipher"));
    EXPECT_FALSE(std::filesystem::exists(dir / "plain"));
}

TEST_F(CipherFileTest, AWrongKeyWritesEveryByteAndReportsTheBadLengthField) {
    Write("plain", std::vector<uint8_t>(100, 0x41));
    cipher.FileEncrypt(dir / "plain", dir / "cipher");
    int32_t result = 0;
    for (int k = 1; result == 0 && k < 50; ++k) {
        cipher.SetCipherKey(std::vector<uint8_t>(16, static_cast<uint8_t>(k)), 128);
        result = cipher.FileDecrypt(dir / "back", dir / "cipher");
    }
    EXPECT_EQ(result, crypto::cRijndael::kFileBadLengthField);
    // 100 plaintext bytes encipher to 112, and every one of them is written back under the wrong
    // key.
    EXPECT_EQ(std::filesystem::file_size(dir / "back"), 112u);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, u"warning - incorrect length field in decrypted file.\r\nWrong key or keysize?");
}

}  // namespace
}  // namespace zelvani
