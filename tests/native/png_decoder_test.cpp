// The PNG decoder on its own: rows worked by hand, and a real picture taken apart and put
// together again in every way a damaged or unusual file can differ.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "picture/PngDecoder.h"

namespace zelvani::picture {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes. An unopened stream yields an empty vector, which the callers then
// check.
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The layout a 24-bit bitmap uses: bytes in BGR order, rows top-down, each row padded to a
// multiple of four bytes.
struct Pixels {
    uint32_t width = 0, height = 0;
    Bytes rows;  // 24-bit, top-down, rows padded to four bytes
};

// The decoded pixels as a 24-bit bitmap holds them; nothing when the decoder refuses the file.
std::optional<Pixels> Decoded(const Bytes& png) {
    Pixels pixels;
    PngSize size;
    if (!ReadPngSize(png, size)) return std::nullopt;
    pixels.width = size.width;
    pixels.height = size.height;
    // Rounds width × 3 up to a multiple of four. Width 2 gives 6, which becomes 8; width 48 gives
    // 144 exactly.
    const size_t stride = (size_t{size.width} * 3 + 3) & ~size_t{3};
    pixels.rows.assign(stride * size.height, 0);
    if (!DecodePng(png, pixels.rows.data(), stride, PixelFormat::Bgr24)) return std::nullopt;
    return pixels;
}

// A PNG taken apart into its chunks and put together again with fresh CRCs, to make the
// damaged and unusual files below from a real one.
struct Chunk {
    std::string type;
    Bytes data;
};

uint32_t BigEndian32(const uint8_t* b) { return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]; }
void PutBigEndian32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Starts after the 8-byte signature. Each chunk takes 12 + length bytes: a 4-byte length, a 4-byte
// type, the data and a 4-byte CRC. The stored CRCs are dropped because Assemble writes fresh ones.
std::vector<Chunk> ChunksOf(const Bytes& png) {
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian32(&png[at]);
        chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                          Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)});
        at += 12 + length;
    }
    return chunks;
}

// Writes the PNG signature, then each chunk with a CRC-32 computed over its type and data, as PNG
// requires. Edited chunks therefore still carry valid CRCs.
Bytes Assemble(const std::vector<Chunk>& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Chunk& chunk : chunks) {
        PutBigEndian32(out, static_cast<uint32_t>(chunk.data.size()));
        const size_t typeAt = out.size();
        out.insert(out.end(), chunk.type.begin(), chunk.type.end());
        out.insert(out.end(), chunk.data.begin(), chunk.data.end());
        PutBigEndian32(out, static_cast<uint32_t>(crc32(0, &out[typeAt], static_cast<uInt>(out.size() - typeAt))));
    }
    return out;
}

// Returns the first chunk of the given type. If there is none, it fails the test and falls back to
// 0.
size_t IndexOf(const std::vector<Chunk>& chunks, const std::string& type) {
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].type == type) return i;
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return 0;
}

// A 2 × 5 picture, one row filter a row, worked by hand from the PNG standard: ties in the
// Paeth predictor, the average rounded down, and sums that wrap past 255.
TEST(PngDecoder, HandWorkedRowFiltersDecodeToTheirKnownPixels) {
    // Each row is one filter byte followed by 2 × 3 RGB bytes. Row 3's first red is an average
    // example: 1 + ⌊(0 + 13) / 2⌋ = 7. Row 5 shows wrapping: 252 + 4 = 256 becomes 0.
    const Bytes stored = {
        0, 10, 200, 255, 4, 100, 0,  // none
        4, 3, 0, 1, 50, 7, 9,        // Paeth: the first red ties up and up-left, the last blue left and up
        3, 1, 2, 3, 250, 0, 100,     // average of left and up
        1, 5, 6, 7, 255, 1, 2,       // left
        2, 1, 1, 1, 252, 0, 0,       // up
    };
    const uint8_t rgb[5][6] = {
        {10, 200, 255, 4, 100, 0},
        {13, 200, 0, 54, 107, 9},
        {7, 102, 3, 24, 104, 106},
        {5, 6, 7, 4, 7, 9},
        {6, 7, 8, 0, 7, 9},
    };
    Bytes packed(compressBound(static_cast<uLong>(stored.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    ASSERT_EQ(compress(packed.data(), &size, stored.data(), static_cast<uLong>(stored.size())), Z_OK);
    packed.resize(size);
    // The IHDR bytes give width 2, height 5, 8 bits per channel, colour type 2 (RGB), and no
    // interlacing.
    const Bytes png = Assemble({{"IHDR", {0, 0, 0, 2, 0, 0, 0, 5, 8, 2, 0, 0, 0}}, {"IDAT", packed}, {"IEND", {}}});

    const std::optional<Pixels> got = Decoded(png);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->width, 2u);
    ASSERT_EQ(got->height, 5u);
    // 2 × 3 = 6 bytes are padded to 8, so this is 8.
    const size_t stride = got->rows.size() / 5;
    for (size_t row = 0; row < 5; ++row) {
        for (size_t x = 0; x < 2; ++x) {
            const uint8_t* bgr = &got->rows[row * stride + x * 3];
            // The decoder writes BGR, so the bytes are reversed before comparing them with the RGB
            // table.
            EXPECT_EQ((std::vector<int>{bgr[2], bgr[1], bgr[0]}),
                      (std::vector<int>{rgb[row][x * 3], rgb[row][x * 3 + 1], rgb[row][x * 3 + 2]}))
                << "row " << row << ", pixel " << x;
        }
    }
}

// One change to a real PNG, and whether the result must still decode (to the same pixels).
struct Variant {
    // Names the case for SCOPED_TRACE.
    const char* name;
    // Builds the altered file from the original.
    std::function<Bytes(const Bytes& png)> make;
    // When true, the result must decode to exactly the original pixels; when false, the decoder
    // must refuse it.
    bool decodes;
};

// IHDR offsets: width at 0, height at 4, bit depth at 8, colour type at 9, compression at 10,
// filter at 11, interlace at 12.
Bytes WithHeaderByte(const Bytes& png, size_t offset, uint8_t value) {
    auto chunks = ChunksOf(png);
    chunks[IndexOf(chunks, "IHDR")].data.at(offset) = value;
    return Assemble(chunks);
}

// Writes a 32-bit big-endian field into IHDR, as the width and height at offsets 0 and 4 are
// stored.
Bytes WithHeaderWord(const Bytes& png, size_t offset, uint32_t value) {
    auto chunks = ChunksOf(png);
    Bytes& header = chunks[IndexOf(chunks, "IHDR")].data;
    for (int i = 0; i < 4; ++i) header.at(offset + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
    return Assemble(chunks);
}

Bytes WithChunkBefore(const Bytes& png, const std::string& before, Chunk extra) {
    auto chunks = ChunksOf(png);
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(IndexOf(chunks, before)), std::move(extra));
    return Assemble(chunks);
}

// The image data in two chunks, cut at a third of it, with OPTIONAL between them.
Bytes WithImageDataSplit(const Bytes& png, std::optional<Chunk> between) {
    auto chunks = ChunksOf(png);
    const size_t at = IndexOf(chunks, "IDAT");
    Bytes& data = chunks[at].data;
    // The data is cut at a third of its length. The second piece goes directly after the first.
    Chunk second{"IDAT", Bytes(data.begin() + static_cast<std::ptrdiff_t>(data.size() / 3), data.end())};
    data.resize(data.size() / 3);
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(second));
    // This insert also goes at at + 1, so the extra chunk lands before the second IDAT and
    // separates the two runs.
    if (between) chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(*between));
    return Assemble(chunks);
}

// The image data replaced by RAW compressed again: rows of the given filter bytes and pixels.
Bytes WithImageData(const Bytes& png, const Bytes& raw) {
    auto chunks = ChunksOf(png);
    Bytes packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
    packed.resize(size);
    const size_t at = IndexOf(chunks, "IDAT");
    chunks[at].data = packed;
    while (chunks.at(at + 1).type == "IDAT") chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    return Assemble(chunks);
}

Bytes RawImageOf(const Bytes& png) {
    Bytes image;
    for (const Chunk& chunk : ChunksOf(png)) {
        if (chunk.type == "IDAT") image.insert(image.end(), chunk.data.begin(), chunk.data.end());
    }
    // 1 MiB is ample for the ball's 48 × (1 + 144) = 6960 filtered bytes.
    Bytes raw(1 << 20);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, image.data(), static_cast<uLong>(image.size())), Z_OK);
    raw.resize(size);
    return raw;
}

TEST(PngDecoder, DamagedCutShortOrUnusualFilesAreRefusedAndHarmlessOnesDecode) {
    // The ball: 48 × 48, small enough to take apart in every way below.
    const Bytes original = FileBytes(fs::path(ZELVANI_ART_DIR) / "ball.png");
    ASSERT_FALSE(original.empty());
    const std::optional<Pixels> reference = Decoded(original);
    ASSERT_TRUE(reference);
    const Pixels& want = *reference;
    ASSERT_EQ(want.width, 48u);
    ASSERT_EQ(want.height, 48u);
    // IEND begins 12 bytes plus its data before the end of the file.
    const size_t imageDataEnd = [&] {
        const auto chunks = ChunksOf(original);
        return original.size() - 12 - chunks.back().data.size();  // where IEND begins
    }();

    // Ends with the last CRC before IEND, and IEND is cut off as well.
    const Variant variants[] = {
        {"nothing", [](const Bytes&) { return Bytes{}; }, false},
        {"the signature alone", [](const Bytes& p) { return Bytes(p.begin(), p.begin() + 8); }, false},
        {"a damaged signature", [](Bytes p) { p[1] = 'p'; return p; }, false},
        {"cut inside the header", [](const Bytes& p) { return Bytes(p.begin(), p.begin() + 20); }, false},
        {"cut inside the image data", [](const Bytes& p) { return Bytes(p.begin(), p.end() - 40); }, false},
        {"no end chunk", [&](const Bytes& p) { return Bytes(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(imageDataEnd)); }, false},
        {"a byte of the image data changed, CRC left", [&](Bytes p) { p[imageDataEnd - 20] ^= 0x10; return p; }, false},
        {"a byte of the image data changed, CRC made good",
         [](const Bytes& p) {
             auto chunks = ChunksOf(p);
             Bytes& data = chunks[IndexOf(chunks, "IDAT")].data;
             // Six bytes from the end of the compressed stream lie before zlib's 4-byte Adler-32
             // trailer. With the CRC made good, only the compressed stream itself can reveal the
             // damage.
             data[data.size() - 6] ^= 0x10;
             return Assemble(chunks);
         },
         false},
        {"16 bits per channel", [](const Bytes& p) { return WithHeaderByte(p, 8, 16); }, false},
        {"RGB with alpha", [](const Bytes& p) { return WithHeaderByte(p, 9, 6); }, false},
        {"a palette picture", [](const Bytes& p) { return WithHeaderByte(p, 9, 3); }, false},
        {"interlaced", [](const Bytes& p) { return WithHeaderByte(p, 12, 1); }, false},
        {"an unknown compression", [](const Bytes& p) { return WithHeaderByte(p, 10, 1); }, false},
        {"no width", [](const Bytes& p) { return WithHeaderWord(p, 0, 0); }, false},
        {"a height beyond the limit", [](const Bytes& p) { return WithHeaderWord(p, 4, kPngMaxSide + 1); }, false},
        {"a row more than the data holds", [](const Bytes& p) { return WithHeaderWord(p, 4, 49); }, false},
        {"a row less than the data holds", [](const Bytes& p) { return WithHeaderWord(p, 4, 47); }, false},
        {"an unknown critical chunk", [](const Bytes& p) { return WithChunkBefore(p, "IDAT", {"ZLVa", {1, 2, 3}}); }, false},
        {"an unknown filter type",
         [](const Bytes& p) {
             // Each row is 1 + 48 × 3 = 145 bytes, so this offset is row 10's filter byte. 5 is
             // past the defined types 0 to 4.
             Bytes raw = RawImageOf(p);
             raw[(1 + 48 * 3) * 10] = 5;
             return WithImageData(p, raw);
         },
         false},
        {"image data in two runs", [](const Bytes& p) { return WithImageDataSplit(p, Chunk{"zlVa", {7}}); }, false},
        // Harmless to a decoder: they must not cost the picture.
        {"an unknown ancillary chunk", [](const Bytes& p) { return WithChunkBefore(p, "IDAT", {"zlVa", {1, 2, 3}}); }, true},
        {"a suggested palette", [](const Bytes& p) { return WithChunkBefore(p, "IDAT", {"PLTE", {0, 0, 0, 255, 255, 255}}); }, true},
        {"image data in two chunks", [](const Bytes& p) { return WithImageDataSplit(p, std::nullopt); }, true},
        {"the image data compressed again", [](const Bytes& p) { return WithImageData(p, RawImageOf(p)); }, true},
        {"every row stored unfiltered",
         [&](const Bytes& p) {
             // Rebuilds the image from the reference pixels: each row gets filter byte 0, and BGR
             // is turned back to RGB.
             Bytes raw;
             const size_t stride = want.rows.size() / 48;
             for (size_t row = 0; row < 48; ++row) {
                 raw.push_back(0);
                 for (size_t x = 0; x < 48; ++x) {
                     const uint8_t* bgr = &want.rows[row * stride + x * 3];
                     raw.insert(raw.end(), {bgr[2], bgr[1], bgr[0]});
                 }
             }
             return WithImageData(p, raw);
         },
         true},
    };
    // Refused variants are only checked for refusal. Accepted ones must match the reference byte
    // for byte, padding included.
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        const Bytes png = variant.make(original);
        const std::optional<Pixels> decoded = Decoded(png);
        if (!variant.decodes) {
            EXPECT_FALSE(decoded);
            continue;
        }
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(decoded->rows == want.rows) << "pixels differ";
    }
}

TEST(PngDecoder, ThirtyTwoBitPixelsCarryAZeroByteAndRowsTooShortAreRefused) {
    const Bytes png = FileBytes(fs::path(ZELVANI_ART_DIR) / "ball.png");
    const std::optional<Pixels> narrow = Decoded(png);
    ASSERT_TRUE(narrow);
    // Filling with 0xAB shows that the decoder writes the fourth byte of each pixel as zero rather
    // than leaving it untouched.
    std::vector<uint8_t> wide(48 * 48 * 4, 0xAB);
    ASSERT_TRUE(DecodePng(png, wide.data(), 48 * 4, PixelFormat::Bgrx32));
    const size_t stride = narrow->rows.size() / 48;
    for (size_t row = 0; row < 48; ++row) {
        for (size_t x = 0; x < 48; ++x) {
            const uint8_t* bgr = &narrow->rows[row * stride + x * 3];
            const uint8_t* bgrx = &wide[(row * 48 + x) * 4];
            ASSERT_EQ((std::vector<int>{bgrx[0], bgrx[1], bgrx[2], bgrx[3]}), (std::vector<int>{bgr[0], bgr[1], bgr[2], 0}))
                << "row " << row << ", pixel " << x;
        }
    }
    // A row of 48 BGRX pixels needs 192 bytes, so a stride of 191 must be refused.
    EXPECT_FALSE(DecodePng(png, wide.data(), 48 * 4 - 1, PixelFormat::Bgrx32));
}

// The Win32 tests compare every picture with its BMP: between them the pictures use every row
// filter (type 0, unfiltered, is the encoder's rare choice; the damaged-file test decodes a
// picture stored so).
TEST(PngDecoder, ThePicturesUseEveryRowFilter) {
    // Collects the filter byte at the start of every row of every picture in the art directory.
    std::set<uint8_t> filtersSeen;
    for (const auto& entry : fs::directory_iterator(fs::path(ZELVANI_ART_DIR))) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const Bytes png = FileBytes(entry.path());
        ASSERT_TRUE(Decoded(png));
        Bytes image;
        for (const Chunk& chunk : ChunksOf(png)) {
            if (chunk.type == "IDAT") image.insert(image.end(), chunk.data.begin(), chunk.data.end());
        }
        PngSize size;
        ASSERT_TRUE(ReadPngSize(png, size));
        // This treats every picture as 8-bit RGB. Decoded() succeeding above confirms that the
        // decoder accepted the picture.
        const size_t rowBytes = 1 + size_t{size.width} * 3;
        // The buffer is exactly the expected size, so image data that inflates to more than this
        // makes uncompress fail instead of overflowing.
        Bytes raw(rowBytes * size.height);
        uLongf rawSize = static_cast<uLongf>(raw.size());
        ASSERT_EQ(uncompress(raw.data(), &rawSize, image.data(), static_cast<uLong>(image.size())), Z_OK);
        for (size_t row = 0; row < raw.size(); row += rowBytes) filtersSeen.insert(raw[row]);
    }
    // Type 0 is left out; the damaged-file test covers it by storing the ball unfiltered.
    for (const uint8_t filter : {1, 2, 3, 4}) {
        EXPECT_TRUE(filtersSeen.count(filter)) << "no picture has a row of filter type " << int{filter};
    }
}

}  // namespace
}  // namespace zelvani::picture
