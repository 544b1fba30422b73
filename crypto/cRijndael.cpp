/*
 * Implements AES with precomputed tables: the constructor builds the S-boxes and four forward and
 * four inverse column tables once, SetCipherKey expands a key into an encryption schedule and an
 * equivalent-inverse decryption schedule, and the block, array and in-place operations run
 * EncryptBlock or DecryptBlock on each 16-byte block independently. State words hold one column
 * with row 0 in the low byte, matching the key words loaded from bytes. A key must be set before
 * any block is processed, since the block routines read rounds_ and the schedules SetCipherKey
 * leaves. Bad arguments raise LibraryError number 1; bad data shows a message and returns a code.
 */
#include "crypto/cRijndael.h"

#include <algorithm>
#include <string>

#include "crypto/LibraryError.h"

namespace zelvani::crypto {
namespace {

// Multiplies by x in GF(2^8): a top bit shifted out is reduced by xoring 0x1B, the low byte of the
// AES polynomial 0x11B. Example: 0x80 gives 0x1B.
uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00)); }

// Shift-and-add product in GF(2^8): each set bit of b adds (xors) the matching doubling of a.
// Example: Multiply(s, 3) is s ^ Times2(s).
uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    while (b) {
        if (b & 1) product ^= a;
        a = Times2(a);
        b >>= 1;
    }
    return product;
}

// Moves each row up by one and row 3 round to row 0; BuildTables derives each row's table from the
// row-0 one with it.
uint32_t RotateLeft8(uint32_t w) { return (w << 8) | (w >> 24); }
uint32_t RotateRight8(uint32_t w) { return (w >> 8) | (w << 24); }

// Column words carry row 0 in their low byte.
uint32_t Pack(uint8_t r0, uint8_t r1, uint8_t r2, uint8_t r3) {
    return uint32_t(r0) | (uint32_t(r1) << 8) | (uint32_t(r2) << 16) | (uint32_t(r3) << 24);
}

// Bytes are combined by shifts in memory order, so p[0] lands in row 0 whatever the machine's byte
// order; StoreWord undoes it exactly.
uint32_t LoadWord(const uint8_t* p) { return Pack(p[0], p[1], p[2], p[3]); }

void StoreWord(uint8_t* p, uint32_t w) {
    p[0] = uint8_t(w);
    p[1] = uint8_t(w >> 8);
    p[2] = uint8_t(w >> 16);
    p[3] = uint8_t(w >> 24);
}

uint8_t Byte(uint32_t w, int row) { return uint8_t(w >> (8 * row)); }

[[noreturn]] void RaiseProgrammingError(const std::string& operationAndText) {
    // Every programming error carries number 1 and the class prefix, so the description reads as
    // class, operation and text.
    throw LibraryError(1, "cRijndael." + operationAndText);
}

// The block operations take positions inside caller-owned arrays; a position that would
// reach outside the array is a programming error, not something to read or write past.
void CheckBlockInside(size_t size, int32_t start, const char* operation) {
    // The size < 16 test comes first so that the unsigned size - 16 cannot wrap. Example: size 32
    // accepts starts 0..16, refuses 17 (it would reach byte 32), and any size below 16 refuses
    // every start.
    if (start < 0 || size < 16 || static_cast<size_t>(start) > size - 16)
        RaiseProgrammingError(std::string(operation) + " - block lies outside the array");
}

}  // namespace

cRijndael::cRijndael(platform::MessageBoxService& messages, const platform::AnsiCodePage& codePage)
    : messages_(messages), codePage_(codePage) {
    // Tables are filled before any key can be set, since SetCipherKey reads sbox_, inverse_ and
    // roundConstants_.
    BuildTables();
}

void cRijndael::BuildTables() {
    // Multiplicative inverses through powers of the generator 3: 3^i walks every non-zero
    // element, and the inverse of 3^i is 3^(255-i).
    std::array<uint8_t, 256> power{};
    std::array<uint8_t, 256> logarithm{};
    // Walks the powers of 3, as x ^ Times2(x) is x times 3; the 255 steps give each non-zero byte
    // exactly one logarithm, and logarithm[0] is never read.
    uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = x;
        logarithm[x] = static_cast<uint8_t>(i);
        x = static_cast<uint8_t>(x ^ Times2(x));
    }
    for (int value = 0; value < 256; ++value) {
        // Zero has no inverse and maps to 0 by rule; the % 255 keeps value 1 (logarithm 0) at
        // power[0] = 1 instead of reading power[255].
        uint8_t inverse = value == 0 ? 0 : power[(255 - logarithm[value]) % 255];
        // Affine transformation of FIPS-197 5.1.1.
        uint8_t s = inverse;
        uint8_t rotated = inverse;
        for (int k = 0; k < 4; ++k) {
            rotated = static_cast<uint8_t>((rotated << 1) | (rotated >> 7));
            s ^= rotated;
        }
        // Example: value 0 has inverse 0 and gives 0x63; value 1 has inverse 1, rotations 2, 4, 8
        // and 16, and gives 0x1F ^ 0x63 = 0x7C.
        s ^= 0x63;
        sbox_[value] = s;
        // inverseSbox_ is filled in every place only because the S-box is a permutation of the 256
        // bytes.
        inverseSbox_[s] = static_cast<uint8_t>(value);
    }
    for (int value = 0; value < 256; ++value) {
        const uint8_t s = sbox_[value];
        // Forward tables are indexed by the byte before substitution and inverse tables by the
        // byte before inverse substitution, so one lookup does SubBytes and MixColumns, or their
        // inverses, together.
        const uint8_t t = inverseSbox_[value];
        // One MixColumns column (2 1 1 3) and one InvMixColumns column (14 9 13 11); the
        // other row positions are byte rotations of these.
        Word forward = Pack(Multiply(s, 2), s, s, Multiply(s, 3));
        Word inverse = Pack(Multiply(t, 14), Multiply(t, 9), Multiply(t, 13), Multiply(t, 11));
        for (int row = 0; row < 4; ++row) {
            forward_[row][value] = forward;
            inverse_[row][value] = inverse;
            // Row r's table is the row-0 column rotated up r bytes: forward_[1][v] holds 3s, 2s,
            // s, s in rows 0..3, the contribution of a byte sitting in row 1.
            forward = RotateLeft8(forward);
            inverse = RotateLeft8(inverse);
        }
    }
    // Successive doublings: 1, 2, 4 up to 0x80, then 0x1B and 0x36 after reduction; ten cover
    // every key size, as a 128-bit key reads indices 0..9, 192 bits 0..7 and 256 bits 0..6.
    uint8_t rc = 1;
    for (auto& constant : roundConstants_) {
        constant = rc;
        rc = Times2(rc);
    }
}

int32_t cRijndael::SetCipherKey(std::span<const uint8_t> pass, int32_t KeyBits) {
    int keyWords = 0;
    int rounds = 0;
    switch (KeyBits) {
        case 128: keyWords = 4; rounds = 10; break;
        case 192: keyWords = 6; rounds = 12; break;
        case 256: keyWords = 8; rounds = 14; break;
        default: RaiseProgrammingError("SetCipherKey - Illegal KeyBits Value");
    }
    // Only the first keyWords * 4 bytes are read, so a longer array is accepted and its tail
    // ignored: a 32-byte array with KeyBits 128 uses bytes 0..15.
    if (pass.size() < static_cast<size_t>(keyWords * 4))
        RaiseProgrammingError("SetCipherKey - key array shorter than KeyBits");

    // One four-word round key per round plus the initial one gives 44, 52 or 60 words, so the
    // 60-word arrays fit a 256-bit key exactly.
    const int totalWords = 4 * (rounds + 1);
    std::array<Word, 60> w{};
    for (int i = 0; i < keyWords; ++i) w[i] = LoadWord(&pass[4 * i]);
    auto subWord = [this](Word v) {
        return Pack(sbox_[Byte(v, 0)], sbox_[Byte(v, 1)], sbox_[Byte(v, 2)], sbox_[Byte(v, 3)]);
    };
    for (int i = keyWords; i < totalWords; ++i) {
        Word temp = w[i - 1];
        // Example with a 128-bit key: w[4] = w[0] ^ SubWord(RotWord(w[3])) ^ 1, and the constant
        // index i / 4 - 1 reaches 9 at w[40]. The constant xors into the low byte, row 0.
        if (i % keyWords == 0)
            temp = subWord(RotateRight8(temp)) ^ roundConstants_[i / keyWords - 1];
        else if (keyWords > 6 && i % keyWords == 4)
            temp = subWord(temp);
        w[i] = w[i - keyWords] ^ temp;
    }

    // Equivalent inverse cipher: round keys in reverse round order, InvMixColumns applied to
    // all but the first and the last. InvMixColumns of a word is the inverse tables applied
    // to the S-box of its bytes, which cancels the inverse S-box folded into them.
    std::array<Word, 60> d{};
    for (int round = 0; round <= rounds; ++round) {
        for (int c = 0; c < 4; ++c) {
            // Example for 10 rounds: d[0..3] takes w[40..43], the last encryption key, and
            // d[40..43] takes w[0..3], so DecryptBlock walks d forward just as EncryptBlock walks
            // w.
            Word k = w[4 * (rounds - round) + c];
            if (round != 0 && round != rounds)
                k = inverse_[0][sbox_[Byte(k, 0)]] ^ inverse_[1][sbox_[Byte(k, 1)]] ^
                    inverse_[2][sbox_[Byte(k, 2)]] ^ inverse_[3][sbox_[Byte(k, 3)]];
            d[4 * round + c] = k;
        }
    }
    // The members change only after every check has passed, so a raised error leaves the previous
    // key in force.
    rounds_ = rounds;
    encryptKeys_ = w;
    decryptKeys_ = d;
    return 0;
}

ByteArray PassPhraseKeyArray(std::u16string_view passPhrase, const platform::AnsiCodePage& codePage) {
    const std::string ansi = codePage.ToAnsi(passPhrase);
    ByteArray key(32, 0);
    // A shorter ANSI form is followed by zeros: 3 ANSI bytes give those bytes and 29 zeros, and
    // with KeyBits 128 SetCipherKey uses only the first 16 of the 32.
    std::copy_n(ansi.begin(), std::min<size_t>(ansi.size(), key.size()), key.begin());
    return key;
}

int32_t cRijndael::SetCipherKeyString(std::u16string_view PassPhrase, int32_t KeyBits) {
    // The array is always 32 bytes, enough for any key size, so only a bad KeyBits can raise here.
    return SetCipherKey(PassPhraseKeyArray(PassPhrase, codePage_), KeyBits);
}

void cRijndael::EncryptBlock(const uint8_t* in, uint8_t* out) const {
    const Word* rk = encryptKeys_.data();
    const Table& t0 = forward_[0];
    const Table& t1 = forward_[1];
    const Table& t2 = forward_[2];
    const Table& t3 = forward_[3];
    // Initial AddRoundKey; rk then steps four words per round through rounds_ + 1 round keys.
    Word s0 = LoadWord(in) ^ rk[0];
    Word s1 = LoadWord(in + 4) ^ rk[1];
    Word s2 = LoadWord(in + 8) ^ rk[2];
    Word s3 = LoadWord(in + 12) ^ rk[3];
    for (int round = 1; round < rounds_; ++round) {
        rk += 4;
        // New column c takes row r from column (c + r) mod 4, which is ShiftRows, and the four
        // lookups do SubBytes and MixColumns; n0 takes row 1 from s1 and row 3 from s3.
        const Word n0 = t0[Byte(s0, 0)] ^ t1[Byte(s1, 1)] ^ t2[Byte(s2, 2)] ^ t3[Byte(s3, 3)] ^ rk[0];
        const Word n1 = t0[Byte(s1, 0)] ^ t1[Byte(s2, 1)] ^ t2[Byte(s3, 2)] ^ t3[Byte(s0, 3)] ^ rk[1];
        const Word n2 = t0[Byte(s2, 0)] ^ t1[Byte(s3, 1)] ^ t2[Byte(s0, 2)] ^ t3[Byte(s1, 3)] ^ rk[2];
        const Word n3 = t0[Byte(s3, 0)] ^ t1[Byte(s0, 1)] ^ t2[Byte(s1, 2)] ^ t3[Byte(s2, 3)] ^ rk[3];
        // All four columns are computed before any is replaced, since each reads all four old
        // ones.
        s0 = n0; s1 = n1; s2 = n2; s3 = n3;
    }
    rk += 4;
    const auto& s = sbox_;
    // The last round has no MixColumns, so the plain S-box is used with the same ShiftRows
    // pattern. The whole input was loaded before any store, so in and out may be the same block.
    StoreWord(out, Pack(s[Byte(s0, 0)], s[Byte(s1, 1)], s[Byte(s2, 2)], s[Byte(s3, 3)]) ^ rk[0]);
    StoreWord(out + 4, Pack(s[Byte(s1, 0)], s[Byte(s2, 1)], s[Byte(s3, 2)], s[Byte(s0, 3)]) ^ rk[1]);
    StoreWord(out + 8, Pack(s[Byte(s2, 0)], s[Byte(s3, 1)], s[Byte(s0, 2)], s[Byte(s1, 3)]) ^ rk[2]);
    StoreWord(out + 12, Pack(s[Byte(s3, 0)], s[Byte(s0, 1)], s[Byte(s1, 2)], s[Byte(s2, 3)]) ^ rk[3]);
}

void cRijndael::DecryptBlock(const uint8_t* in, uint8_t* out) const {
    const Word* rk = decryptKeys_.data();
    const Table& t0 = inverse_[0];
    const Table& t1 = inverse_[1];
    const Table& t2 = inverse_[2];
    const Table& t3 = inverse_[3];
    Word s0 = LoadWord(in) ^ rk[0];
    Word s1 = LoadWord(in + 4) ^ rk[1];
    Word s2 = LoadWord(in + 8) ^ rk[2];
    Word s3 = LoadWord(in + 12) ^ rk[3];
    for (int round = 1; round < rounds_; ++round) {
        rk += 4;
        // Inverse ShiftRows: column c takes row r from column (c - r) mod 4, so n0 reads row 1
        // from s3 and row 3 from s1; the middle decryption keys went through InvMixColumns to
        // match these tables.
        const Word n0 = t0[Byte(s0, 0)] ^ t1[Byte(s3, 1)] ^ t2[Byte(s2, 2)] ^ t3[Byte(s1, 3)] ^ rk[0];
        const Word n1 = t0[Byte(s1, 0)] ^ t1[Byte(s0, 1)] ^ t2[Byte(s3, 2)] ^ t3[Byte(s2, 3)] ^ rk[1];
        const Word n2 = t0[Byte(s2, 0)] ^ t1[Byte(s1, 1)] ^ t2[Byte(s0, 2)] ^ t3[Byte(s3, 3)] ^ rk[2];
        const Word n3 = t0[Byte(s3, 0)] ^ t1[Byte(s2, 1)] ^ t2[Byte(s1, 2)] ^ t3[Byte(s0, 3)] ^ rk[3];
        s0 = n0; s1 = n1; s2 = n2; s3 = n3;
    }
    rk += 4;
    const auto& s = inverseSbox_;
    // The last round uses the inverse S-box alone with the same column pattern; as in
    // EncryptBlock, in and out may coincide.
    StoreWord(out, Pack(s[Byte(s0, 0)], s[Byte(s3, 1)], s[Byte(s2, 2)], s[Byte(s1, 3)]) ^ rk[0]);
    StoreWord(out + 4, Pack(s[Byte(s1, 0)], s[Byte(s0, 1)], s[Byte(s3, 2)], s[Byte(s2, 3)]) ^ rk[1]);
    StoreWord(out + 8, Pack(s[Byte(s2, 0)], s[Byte(s1, 1)], s[Byte(s0, 2)], s[Byte(s3, 3)]) ^ rk[2]);
    StoreWord(out + 12, Pack(s[Byte(s3, 0)], s[Byte(s2, 1)], s[Byte(s1, 2)], s[Byte(s0, 3)]) ^ rk[3]);
}

void cRijndael::EncryptInPlace(uint8_t* data, size_t blocks) const {
    // Blocks are enciphered independently at consecutive 16-byte offsets; data must hold 16 *
    // blocks bytes.
    for (size_t i = 0; i < blocks; ++i) EncryptBlock(data + 16 * i, data + 16 * i);
}

void cRijndael::DecryptInPlace(uint8_t* data, size_t blocks) const {
    for (size_t i = 0; i < blocks; ++i) DecryptBlock(data + 16 * i, data + 16 * i);
}

void cRijndael::BlockEncrypt(std::span<const uint8_t> plaintext, std::span<uint8_t> ciphertext, int32_t p, int32_t q) const {
    // Both positions are checked before anything is written, so a refused call leaves the output
    // untouched.
    CheckBlockInside(plaintext.size(), p, "BlockEncrypt");
    CheckBlockInside(ciphertext.size(), q, "BlockEncrypt");
    EncryptBlock(plaintext.data() + p, ciphertext.data() + q);
}

void cRijndael::BlockDecrypt(std::span<uint8_t> plaintext, std::span<const uint8_t> ciphertext, int32_t p, int32_t q) const {
    CheckBlockInside(plaintext.size(), p, "BlockDecrypt");
    CheckBlockInside(ciphertext.size(), q, "BlockDecrypt");
    // The ciphertext is the input here and the plaintext the output, the reverse of the argument
    // order.
    DecryptBlock(ciphertext.data() + q, plaintext.data() + p);
}

int32_t cRijndael::ArrayEncrypt(std::span<const uint8_t> plaintext, ByteArray& ciphertext, int32_t appendsize) const {
    const size_t n = plaintext.size();
    const size_t whole = n / 16;
    const size_t rest = n % 16;
    // With appendsize the output always gains a final block whose last byte records rest: n = 20
    // gives 32 bytes with out[31] = 4, n = 32 gives 48. Without it the tail is zero-filled to a
    // whole block and n = 32 stays 32.
    ByteArray out(appendsize != 0 ? 16 * whole + 16 : (n + 15) / 16 * 16, 0);
    if (appendsize != 0) out.back() = static_cast<uint8_t>(rest);
    for (size_t i = 0; i < whole; ++i) EncryptBlock(plaintext.data() + 16 * i, out.data() + 16 * i);
    // The tail is at most 15 bytes, so it never reaches the length byte already in the last place.
    if (rest != 0) std::copy_n(plaintext.data() + 16 * whole, rest, out.begin() + 16 * whole);
    // Enciphers the final block of tail, zeros and length byte where there is one; without
    // appendsize and with n a multiple of 16 there is none.
    if (out.size() > 16 * whole) EncryptBlock(out.data() + 16 * whole, out.data() + 16 * whole);
    // The output is built apart and moved in at the end, so ciphertext may be the vector that
    // plaintext views.
    ciphertext = std::move(out);
    return 0;
}

int32_t cRijndael::ArrayDecrypt(ByteArray& plaintext, std::span<const uint8_t> ciphertext, int32_t appendsize) const {
    const size_t m = ciphertext.size();
    if (m % 16 != 0) {
        ShowDataError(u"ciphertext size not a multiple of block size");
        return kArrayBadSize;
    }
    ByteArray out(m);
    for (size_t i = 0; i < m / 16; ++i) DecryptBlock(ciphertext.data() + 16 * i, out.data() + 16 * i);
    // An empty input gives an empty result and 0 rather than reading a length byte.
    if (appendsize == 0 || m == 0) {
        plaintext = std::move(out);
        return 0;
    }
    const uint8_t length = out.back();
    // ArrayEncrypt never writes a length above 15, so the full deciphered bytes are handed back
    // with the warning code.
    if (length > 15) {
        ShowDataError(u"warning - incorrect length field");
        plaintext = std::move(out);
        return kArrayBadLengthField;
    }
    // m is at least 16 here, so only the last block shrinks: m = 32 with length 4 leaves 20 bytes.
    out.resize(m - 16 + length);
    plaintext = std::move(out);
    return 0;
}

void cRijndael::ShowDataError(std::u16string_view text) const {
    // The message has an OK button and an exclamation icon; the callers report the error through
    // their result codes as well.
    messages_.Show(text, u"提示", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace zelvani::crypto
