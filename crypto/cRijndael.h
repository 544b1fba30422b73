#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "platform/AnsiCodePage.h"
#include "platform/MessageBoxService.h"

namespace zelvani::crypto {

using ByteArray = std::vector<uint8_t>;

// The 32-byte key array of a pass phrase: its ANSI bytes, cut after 32 or zero-filled to 32.
ByteArray PassPhraseKeyArray(std::u16string_view passPhrase, const platform::AnsiCodePage& codePage);

// Rijndael with a 128-bit block (AES, FIPS-197) and 128-, 192- or 256-bit keys, offered on one
// block, on byte arrays and on whole files (each block on its own, electronic code book).
// Programming errors are raised as LibraryError number 1; data errors are shown in a message
// box with an OK button and reported through the result.
class cRijndael {
public:
    static constexpr int32_t kBlockBytes = 16;
    static constexpr int64_t kFileChunkBytes = 4'000'000;

    cRijndael(platform::MessageBoxService& messages, const platform::AnsiCodePage& codePage);

    int32_t SetCipherKey(std::span<const uint8_t> pass, int32_t KeyBits);
    int32_t SetCipherKeyString(std::u16string_view PassPhrase, int32_t KeyBits);

    // Enciphers plaintext[p..p+15] into ciphertext[q..q+15]; BlockDecrypt goes the other way.
    // The two spans may be the same memory, the ranges may coincide.
    void BlockEncrypt(std::span<const uint8_t> plaintext, std::span<uint8_t> ciphertext, int32_t p, int32_t q) const;
    void BlockDecrypt(std::span<uint8_t> plaintext, std::span<const uint8_t> ciphertext, int32_t p, int32_t q) const;

    int32_t ArrayEncrypt(std::span<const uint8_t> plaintext, ByteArray& ciphertext, int32_t appendsize) const;
    int32_t ArrayDecrypt(ByteArray& plaintext, std::span<const uint8_t> ciphertext, int32_t appendsize) const;

    // The file operations write their output into a temporary file beside it and move it into
    // place only when it is complete: on any failure an existing output stays as it was and no
    // partial file is left. They refuse an output that is the input file, by whatever name.
    // Failures of the file system (a missing input, an output folder that does not exist, a
    // read-only output, a full disk, output = input) are raised as
    // std::filesystem::filesystem_error carrying the system's error.
    //
    // FileEncrypt returns 0.
    int32_t FileEncrypt(const std::filesystem::path& PlaintextFileName,
                        const std::filesystem::path& CiphertextFileName) const;
    // FileDecrypt returns
    //   0                    the plaintext file is written;
    //   kFileBadSize (1)     the ciphertext file is empty or not a whole number of blocks: a
    //                        message is shown and no output is written;
    //   kFileBadLengthField (2)  the last deciphered byte is no length (above 15), which almost
    //                        always means a wrong key or key size: a message is shown, and the
    //                        output IS written, holding every deciphered byte, fill included.
    int32_t FileDecrypt(const std::filesystem::path& PlaintextFileName,
                        const std::filesystem::path& CiphertextFileName) const;

    // Result codes of the data errors.
    static constexpr int32_t kArrayBadSize = -1;
    static constexpr int32_t kArrayBadLengthField = 1;
    static constexpr int32_t kFileBadSize = 1;
    static constexpr int32_t kFileBadLengthField = 2;

private:
    using Word = uint32_t;
    using Table = std::array<Word, 256>;

    void BuildTables();
    void EncryptBlock(const uint8_t* in, uint8_t* out) const;
    void DecryptBlock(const uint8_t* in, uint8_t* out) const;
    void EncryptInPlace(uint8_t* data, size_t blocks) const;
    void DecryptInPlace(uint8_t* data, size_t blocks) const;
    void ShowDataError(std::u16string_view text) const;

    platform::MessageBoxService& messages_;
    const platform::AnsiCodePage& codePage_;

    std::array<uint8_t, 256> sbox_{};
    std::array<uint8_t, 256> inverseSbox_{};
    std::array<Table, 4> forward_{};
    std::array<Table, 4> inverse_{};
    std::array<Word, 10> roundConstants_{};

    int32_t rounds_ = 0;
    std::array<Word, 60> encryptKeys_{};
    std::array<Word, 60> decryptKeys_{};
};

}  // namespace zelvani::crypto
