// The cipher against an independent implementation: the openssl command (AES-ECB, no padding).
#include <gtest/gtest.h>

#include <random>

#include "crypto/cRijndael.h"
#include "fakes/Bytes.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/TempDir.h"
#include "platform/native/IconvCodePage.h"

namespace zelvani {
namespace {

using testing::Quote;
using testing::RunCommand;
using testing::ToHex;

// Fills n bytes from the generator, keeping the low 8 bits of each 32-bit draw. Because the
// generator is seeded, every run repeats the same keys and blocks, so a mismatch can be
// reproduced.
std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t n) {
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

// Builds the openssl command line. ECB needs no IV, and -K takes the raw key as hex, so no
// pass-phrase derivation is involved. With -nopad, openssl neither adds nor strips padding, so the
// input must be whole 16-byte blocks and the output keeps every deciphered byte.
std::string OpenSsl(int bits, bool decrypt, const std::vector<uint8_t>& key, const std::filesystem::path& in,
                    const std::filesystem::path& out) {
    return "openssl enc -aes-" + std::to_string(bits) + "-ecb -nopad " + (decrypt ? "-d " : "-e ") + "-K " +
           ToHex(key) + " -in " + Quote(in) + " -out " + Quote(out);
}

TEST(CipherAgreement, RandomKeysAndBlocksMatchOpenSslBothWays) {
    testing::TempDir dir;
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    // A fixed seed keeps the 300 keys and plaintexts the same from run to run.
    std::mt19937 random(20261213);
    int compared = 0;
    for (int bits : {128, 192, 256}) {
        for (int round = 0; round < 100; ++round) {
            // bits / 8 gives a key of 16, 24 or 32 bytes, one byte per key bit group of eight.
            const std::vector<uint8_t> key = RandomBytes(random, static_cast<size_t>(bits / 8));
            // random() % 4 is 0..3, so the plaintext is 16, 32, 48 or 64 bytes, always whole
            // blocks, as -nopad requires.
            const std::vector<uint8_t> plain = RandomBytes(random, 16 * (1 + random() % 4));
            crypto::cRijndael cipher(messages, codePage);
            cipher.SetCipherKey(key, bits);
            std::vector<uint8_t> ours;
            // Appendsize 0 adds no length field, so the output is plain ECB blocks and can be
            // compared byte for byte with openssl.
            cipher.ArrayEncrypt(plain, ours, 0);

            dir.Write("plain", plain);
            const auto encrypted = RunCommand(OpenSsl(bits, false, key, dir / "plain", dir / "theirs"));
            ASSERT_EQ(encrypted.status, 0) << encrypted.output;
            // Read returns a string, so our bytes are turned into one; the key is printed so that
            // a failing case can be rerun by hand.
            ASSERT_EQ(dir.Read("theirs"), std::string(ours.begin(), ours.end())) << bits << " bits, key " << ToHex(key);

            // And openssl deciphers what we enciphered back to the plaintext.
            dir.Write("ours", ours);
            const auto decrypted = RunCommand(OpenSsl(bits, true, key, dir / "ours", dir / "back"));
            ASSERT_EQ(decrypted.status, 0) << decrypted.output;
            ASSERT_EQ(dir.Read("back"), std::string(plain.begin(), plain.end()));
            ++compared;
        }
    }
    // 3 key sizes × 100 rounds; a smaller count would mean the loops did not run in full.
    EXPECT_EQ(compared, 300);
    EXPECT_TRUE(messages.shown.empty());
}

// zcipher's key is taken to be the phrase's code page 936 bytes without the file's trailing
// newline, zero-filled to bits / 8 bytes. openssl, given that raw key, must decipher zcipher's
// output.
TEST(CipherAgreement, ZcipherFilesDecryptWithOpenSslUnderThePassPhraseKey) {
    testing::TempDir dir;
    // "泽瓦" is D4 F3 CD DF in code page 936.
    dir.Write("pass", std::string("泽瓦 key\n"));
    const std::vector<uint8_t> passBytes = {0xD4, 0xF3, 0xCD, 0xDF, ' ', 'k', 'e', 'y'};
    std::mt19937 random(5);
    for (int bits : {128, 192, 256}) {
        // Empty, under one block, exactly one block, and 1000 = 62 × 16 + 8, which leaves a
        // partial last block.
        for (size_t n : {size_t{0}, size_t{1}, size_t{16}, size_t{1000}}) {
            SCOPED_TRACE(std::to_string(bits) + " bits, " + std::to_string(n) + " bytes");
            const std::vector<uint8_t> plain = RandomBytes(random, n);
            dir.Write("plain", plain);
            const auto run = RunCommand(std::string(ZELVANI_ZCIPHER) + " encrypt --bits " + std::to_string(bits) +
                                        " --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "plain") + " " +
                                        Quote(dir / "cipher"));
            ASSERT_EQ(run.status, 0) << run.output;

            std::vector<uint8_t> key = passBytes;
            // For 128 bits the key is the 8 phrase bytes followed by 8 zero bytes; for 256 bits,
            // by 24 zero bytes.
            key.resize(static_cast<size_t>(bits / 8), 0);
            const auto decrypted = RunCommand(OpenSsl(bits, true, key, dir / "cipher", dir / "raw"));
            ASSERT_EQ(decrypted.status, 0) << decrypted.output;
            const std::string raw = dir.Read("raw");
            // The ciphertext always carries one block more than the plaintext's whole blocks: n =
            // 0 gives 16, n = 16 gives 32, n = 1000 gives 1008.
            ASSERT_EQ(raw.size(), 16 * (n / 16) + 16);
            EXPECT_EQ(raw.substr(0, n), std::string(plain.begin(), plain.end()));
            // Between the plaintext and the last byte lies zero fill; for n = 1000 that is bytes
            // 1000..1006.
            EXPECT_EQ(raw.substr(n, raw.size() - n - 1), std::string(raw.size() - n - 1, '\0'));
            // The last byte is the length field, n mod 16: 8 for n = 1000, and 0 for both n = 0
            // and n = 16.
            EXPECT_EQ(static_cast<uint8_t>(raw.back()), n % 16);

            const auto back = RunCommand(std::string(ZELVANI_ZCIPHER) + " decrypt --bits " + std::to_string(bits) +
                                         " --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "cipher") + " " +
                                         Quote(dir / "back"));
            ASSERT_EQ(back.status, 0) << back.output;
            EXPECT_EQ(dir.Read("back"), std::string(plain.begin(), plain.end()));
        }
    }
}

// Each bad invocation must exit nonzero and print exactly one line that holds the expected text.
TEST(Zcipher, FailsWithOneLineForBadInput) {
    testing::TempDir dir;
    dir.Write("pass", std::string("one pass"));
    dir.Write("other", std::string("another pass"));
    // 20 bytes is not a multiple of the 16-byte block, which triggers the size error on decrypt.
    dir.Write("ragged", std::string(20, 'x'));
    dir.Write("plain", std::string(100, 'p'));
    const std::string zcipher = ZELVANI_ZCIPHER;
    // A real ciphertext under "one pass", so that deciphering it under "another pass" reaches the
    // length-field check.
    ASSERT_EQ(RunCommand(zcipher + " encrypt --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "plain") + " " +
                         Quote(dir / "cipher")).status, 0);
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"decrypt --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "absent") + " " + Quote(dir / "out"), "no such file"},
        {"decrypt --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "ragged") + " " + Quote(dir / "out"),
         "File Size Error - ciphertext file not a multiple of block size"},
        {"decrypt --pass-file " + Quote(dir / "other") + " " + Quote(dir / "cipher") + " " + Quote(dir / "out"),
         "warning - incorrect length field in decrypted file. Wrong key or keysize?"},
        {"encrypt --bits 64 --pass-file " + Quote(dir / "pass") + " " + Quote(dir / "plain") + " " + Quote(dir / "out"), "--bits"},
        {"encrypt --pass-file " + Quote(dir / "nopass") + " " + Quote(dir / "plain") + " " + Quote(dir / "out"), "pass file"},
    };
    for (const Case& c : cases) {
        const auto result = RunCommand(zcipher + " " + c.arguments);
        EXPECT_NE(result.status, 0) << c.arguments;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        // Exactly one newline: the error is reported on a single line, with nothing else printed.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

}  // namespace
}  // namespace zelvani
