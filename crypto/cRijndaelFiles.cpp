// The file operations of cRijndael, apart from the block and array ones, so that a program that
// enciphers only in memory links none of the file-system code they need.
#include <filesystem>

#include "crypto/CipherFiles.h"
#include "crypto/cRijndael.h"

namespace zelvani::crypto {

// Both file operations read the whole input before their output takes its place (see
// ReplacingOutput), so a failure part-way leaves an existing output as it was.
int32_t cRijndael::FileEncrypt(const std::filesystem::path& PlaintextFileName,
                               const std::filesystem::path& CiphertextFileName) const {
    const auto n = static_cast<int64_t>(std::filesystem::file_size(PlaintextFileName));
    files::RefuseSameFile(PlaintextFileName, CiphertextFileName);
    int64_t remaining = 16 * (n / 16) + 16;
    files::InputFile in(PlaintextFileName);
    files::ReplacingOutput out(CiphertextFileName);
    ByteArray buffer;
    while (remaining > kFileChunkBytes) {
        buffer.resize(kFileChunkBytes);
        in.ReadExactly(buffer.data(), kFileChunkBytes);
        EncryptInPlace(buffer.data(), kFileChunkBytes / 16);
        out.Write(buffer.data(), kFileChunkBytes);
        remaining -= kFileChunkBytes;
    }
    buffer.assign(static_cast<size_t>(remaining), 0);
    const int64_t alreadyRead = 16 * (n / 16) + 16 - remaining;
    in.ReadExactly(buffer.data(), static_cast<size_t>(n - alreadyRead));
    buffer.back() = static_cast<uint8_t>(n % 16);
    EncryptInPlace(buffer.data(), buffer.size() / 16);
    out.Write(buffer.data(), buffer.size());
    out.Commit();
    return 0;
}

int32_t cRijndael::FileDecrypt(const std::filesystem::path& PlaintextFileName,
                               const std::filesystem::path& CiphertextFileName) const {
    int64_t m = static_cast<int64_t>(std::filesystem::file_size(CiphertextFileName));
    if (m == 0 || m % 16 != 0) {
        ShowDataError(u"File Size Error - ciphertext file not a multiple of block size");
        return kFileBadSize;
    }
    files::RefuseSameFile(CiphertextFileName, PlaintextFileName);
    files::InputFile in(CiphertextFileName);
    files::ReplacingOutput out(PlaintextFileName);
    ByteArray buffer;
    while (m > kFileChunkBytes) {
        buffer.resize(kFileChunkBytes);
        in.ReadExactly(buffer.data(), kFileChunkBytes);
        DecryptInPlace(buffer.data(), kFileChunkBytes / 16);
        out.Write(buffer.data(), kFileChunkBytes);
        m -= kFileChunkBytes;
    }
    buffer.resize(static_cast<size_t>(m));
    in.ReadExactly(buffer.data(), buffer.size());
    DecryptInPlace(buffer.data(), buffer.size() / 16);
    const uint8_t length = buffer.back();
    int32_t result = 0;
    if (length > 15) {
        out.Write(buffer.data(), buffer.size());
        out.Commit();
        // The output is in place before the message is shown, so what it says holds.
        ShowDataError(u"warning - incorrect length field in decrypted file.\r\nWrong key or keysize?");
        result = kFileBadLengthField;
    } else {
        out.Write(buffer.data(), static_cast<size_t>(m - 16 + length));
        out.Commit();
    }
    return result;
}

}  // namespace zelvani::crypto
