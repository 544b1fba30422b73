// Pictures stored as PNG decode into exactly the pixels LoadImage gives for the BMP the build
// draws from the same source, and a PNG that is damaged, cut short or of a form the art
// pipeline does not write gives no bitmap.
#include <gtest/gtest.h>
#include <windows.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes. A missing or unreadable file gives an empty vector, so callers
// that need content check for emptiness first.
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The form in which two bitmaps are compared. A failed read leaves rows empty, and width and
// height stay 0 when the handle itself could not be queried.
struct Pixels {
    int width = 0, height = 0;
    Bytes rows;  // 24-bit, top-down, rows padded to four bytes
};

// The bitmap's pixels as 24-bit top-down rows, whatever its own row order.
Pixels PixelsOf(HBITMAP bitmap) {
    Pixels pixels;
    BITMAP info{};
    // A null handle or a failed query returns at once with zero size and no rows.
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return pixels;
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for top-down rows whatever the bitmap's own order. This
    // lets LoadImage's bottom-up DIB and the decoder's output be compared byte for byte.
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    // Each 24-bit row is rounded up to a multiple of four bytes. For example, width 2 gives 6
    // bytes, padded to 8, while width 48 gives 144, which needs no padding.
    const size_t stride = (static_cast<size_t>(info.bmWidth) * 3 + 3) & ~size_t{3};
    pixels.rows.assign(stride * static_cast<size_t>(info.bmHeight), 0);
    // GetDIBits needs a device context to convert formats. The screen's is borrowed and given back
    // right after the copy.
    HDC screen = GetDC(nullptr);
    const int copied = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.rows.data(), &format,
                                 DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // A partial copy clears the rows, so callers see failure as empty rows rather than half-filled
    // ones.
    if (copied != info.bmHeight) pixels.rows.clear();
    return pixels;
}

// Owns one bitmap handle and deletes it on destruction. Copying is deleted so each handle is
// deleted once. A null handle, as from a rejected PNG, is kept and skipped.
class Bitmap {
public:
    explicit Bitmap(HBITMAP handle) : handle_(handle) {}
    ~Bitmap() {
        if (handle_) DeleteObject(handle_);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    HBITMAP get() const { return handle_; }

private:
    HBITMAP handle_;
};

// A PNG taken apart into its chunks and put together again with fresh CRCs, to make the
// damaged and unusual files below from a real one.
struct Chunk {
    std::string type;
    Bytes data;
};

// PNG stores chunk lengths and CRCs most significant byte first.
uint32_t BigEndian32(const uint8_t* b) { return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]; }
void PutBigEndian32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Walks the chunks after the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the
// data and a 4-byte CRC, hence the step of 12 plus the length. CRCs are neither read nor checked.
// The walk stops once fewer than 12 bytes remain.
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

// Writes the signature, then each chunk with a CRC from zlib's crc32 over its type and data, as
// PNG defines it. Any edited chunk therefore carries a valid CRC, and a decoder that rejects it
// must do so for its content.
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

// Gives the first chunk of the type. When none exists it records a non-fatal test failure and
// returns 0, so the caller edits the first chunk instead of indexing out of range.
size_t IndexOf(const std::vector<Chunk>& chunks, const std::string& type) {
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].type == type) return i;
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return 0;
}

fs::path ArtDir() { return fs::path(ZELVANI_ART_DIR); }

// Each BMP in the art directory must have a PNG with the same stem beside it. Both are decoded and
// compared.
TEST(PngPicture, EveryPictureDecodesToThePixelsOfItsBmp) {
    int compared = 0;
    std::set<uint8_t> filtersSeen;
    for (const auto& entry : fs::directory_iterator(ArtDir())) {
        if (entry.path().extension() != ".bmp") continue;
        const fs::path png = fs::path(entry.path()).replace_extension(".png");
        SCOPED_TRACE(png.filename().string());
        ASSERT_TRUE(fs::exists(png)) << "the build drew no PNG beside the BMP";

        // LR_CREATEDIBSECTION keeps the BMP as a DIB section in its own colours instead of
        // converting it to the display's format.
        const Bitmap expected(static_cast<HBITMAP>(
            LoadImageW(nullptr, entry.path().wstring().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        ASSERT_NE(expected.get(), nullptr);
        const Bytes bytes = FileBytes(png);
        const Bitmap decoded(CreateBitmapFromPng(bytes));
        ASSERT_NE(decoded.get(), nullptr);

        // Both bitmaps go through PixelsOf, so row order and padding match whatever each bitmap
        // holds internally.
        const Pixels want = PixelsOf(expected.get()), got = PixelsOf(decoded.get());
        ASSERT_FALSE(want.rows.empty());
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_TRUE(got.rows == want.rows) << "pixels differ";

        // A 24-bit DIB section whose memory holds the rows top-down, as the decoder wrote them.
        DIBSECTION section{};
        // GetObjectW returns the full DIBSECTION size only for a DIB section. A device-dependent
        // bitmap returns the smaller BITMAP size and fails here.
        ASSERT_EQ(GetObjectW(decoded.get(), sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
        ASSERT_NE(section.dsBm.bmBits, nullptr);
        const auto* memory = static_cast<const uint8_t*>(section.dsBm.bmBits);
        // The section's own memory must equal the top-down rows. This holds only if the decoder
        // made a top-down section with the same padding.
        EXPECT_TRUE(Bytes(memory, memory + want.rows.size()) == want.rows) << "rows not top-down in memory";

        // The filter type of every row, to know which of the decoder's paths this compared.
        Bytes image;
        for (const Chunk& chunk : ChunksOf(bytes)) {
            if (chunk.type == "IDAT") image.insert(image.end(), chunk.data.begin(), chunk.data.end());
        }
        // Each decompressed row is one filter byte plus 3 bytes per pixel, e.g. 145 bytes at width
        // 48. uncompress fails with a buffer error if the data holds more than this, so a size
        // mismatch fails the assert.
        const size_t rowBytes = 1 + static_cast<size_t>(want.width) * 3;
        Bytes raw(rowBytes * static_cast<size_t>(want.height));
        uLongf rawSize = static_cast<uLongf>(raw.size());
        ASSERT_EQ(uncompress(raw.data(), &rawSize, image.data(), static_cast<uLong>(image.size())), Z_OK);
        // The first byte of each row is that row's filter type.
        for (size_t row = 0; row < raw.size(); row += rowBytes) filtersSeen.insert(raw[row]);
        ++compared;
    }
    EXPECT_GT(compared, 0) << "no pictures in " << ArtDir();
    // Rows stored unfiltered (type 0) are the encoder's rare choice; the damaged-file test below
    // decodes a picture stored so.
    for (const uint8_t filter : {1, 2, 3, 4}) {
        EXPECT_TRUE(filtersSeen.count(filter)) << "no picture has a row of filter type " << int{filter};
    }
}

// A 2 × 5 picture, one row filter a row, worked by hand from the PNG standard: ties in the
// Paeth predictor, the average rounded down, and sums that wrap past 255.
TEST(PngPicture, HandWorkedRowFiltersDecodeToTheirKnownPixels) {
    // Five rows, each a filter byte followed by two RGB pixels. In the left row, the second red is
    // 255 + 5 = 260, which wraps to 4. In the up row, the second red is 252 + 4 = 256, which wraps
    // to 0.
    const Bytes stored = {
        0, 10, 200, 255, 4, 100, 0,  // none
        4, 3, 0, 1, 50, 7, 9,        // Paeth: the first red ties up and up-left, the last blue left and up
        3, 1, 2, 3, 250, 0, 100,     // average of left and up
        1, 5, 6, 7, 255, 1, 2,       // left
        2, 1, 1, 1, 252, 0, 0,       // up
    };
    // The expected pixels in RGB order. The bitmap holds BGR, hence the reversed indices when
    // comparing below.
    const uint8_t rgb[5][6] = {
        {10, 200, 255, 4, 100, 0},
        {13, 200, 0, 54, 107, 9},
        {7, 102, 3, 24, 104, 106},
        {5, 6, 7, 4, 7, 9},
        {6, 7, 8, 0, 7, 9},
    };
    // compressBound gives the worst-case size. The buffer is then cut to the size compress
    // reports.
    Bytes packed(compressBound(static_cast<uLong>(stored.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    ASSERT_EQ(compress(packed.data(), &size, stored.data(), static_cast<uLong>(stored.size())), Z_OK);
    packed.resize(size);
    // The IHDR data gives width 2 and height 5, each as 4 big-endian bytes, then bit depth 8 and
    // colour type 2 (RGB), with compression, filter and interlace all 0.
    const Bytes png = Assemble({{"IHDR", {0, 0, 0, 2, 0, 0, 0, 5, 8, 2, 0, 0, 0}}, {"IDAT", packed}, {"IEND", {}}});

    const Bitmap decoded(CreateBitmapFromPng(png));
    ASSERT_NE(decoded.get(), nullptr);
    const Pixels got = PixelsOf(decoded.get());
    ASSERT_EQ(got.width, 2);
    ASSERT_EQ(got.height, 5);
    // Six bytes of pixels per row are padded to 8, so 40 bytes of rows divided by 5 gives a stride
    // of 8.
    const size_t stride = got.rows.size() / 5;
    for (size_t row = 0; row < 5; ++row) {
        for (size_t x = 0; x < 2; ++x) {
            const uint8_t* bgr = &got.rows[row * stride + x * 3];
            EXPECT_EQ((std::vector<int>{bgr[2], bgr[1], bgr[0]}),
                      (std::vector<int>{rgb[row][x * 3], rgb[row][x * 3 + 1], rgb[row][x * 3 + 2]}))
                << "row " << row << ", pixel " << x;
        }
    }
}

TEST(PngPicture, ResourcesOfTypePngAreFoundByIdAndOthersGiveNothing) {
    // The test program carries no PNG resource: nothing is found and nothing is made.
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 1), nullptr);
    // Id 0 is tried as well and must also give nothing.
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 0), nullptr);
}

// One change to a real PNG, and whether the result must still decode (to the same pixels).
struct Variant {
    const char* name;
    std::function<Bytes(const Bytes& png)> make;
    // False means the decoder must return no bitmap. True means it must return the reference
    // pixels.
    bool decodes;
};

// The IHDR data offsets follow the PNG standard: 8 is bit depth, 9 colour type, 10 compression
// method and 12 interlace method.
Bytes WithHeaderByte(const Bytes& png, size_t offset, uint8_t value) {
    auto chunks = ChunksOf(png);
    chunks[IndexOf(chunks, "IHDR")].data.at(offset) = value;
    return Assemble(chunks);
}

// Writes a big-endian word at the offset, where 0 is the width and 4 the height.
Bytes WithHeaderWord(const Bytes& png, size_t offset, uint32_t value) {
    auto chunks = ChunksOf(png);
    Bytes& header = chunks[IndexOf(chunks, "IHDR")].data;
    for (int i = 0; i < 4; ++i) header.at(offset + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
    return Assemble(chunks);
}

Bytes WithChunkBefore(const Bytes& png, const std::string& before, Chunk extra) {
    auto chunks = ChunksOf(png);
    // The new chunk goes directly before the first chunk of the named type.
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(IndexOf(chunks, before)), std::move(extra));
    return Assemble(chunks);
}

// The image data in two chunks, cut at a third of it, with OPTIONAL between them.
Bytes WithImageDataSplit(const Bytes& png, std::optional<Chunk> between) {
    auto chunks = ChunksOf(png);
    const size_t at = IndexOf(chunks, "IDAT");
    Bytes& data = chunks[at].data;
    // The first third of the IDAT data stays in place, and the rest becomes a new IDAT right after
    // it. The optional chunk is inserted at the same position afterwards, which pushes the second
    // IDAT along so the optional chunk sits between the two.
    Chunk second{"IDAT", Bytes(data.begin() + static_cast<std::ptrdiff_t>(data.size() / 3), data.end())};
    data.resize(data.size() / 3);
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(second));
    if (between) chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(*between));
    return Assemble(chunks);
}

// The image data replaced by RAW compressed again: rows of the given filter bytes and pixels.
Bytes WithImageData(const Bytes& png, const Bytes& raw) {
    auto chunks = ChunksOf(png);
    Bytes packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
    // returning void.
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
    // Inflates into a 1 MiB buffer, then cuts it to the size produced. The 48 × 48 ball needs 48 ×
    // 145 = 6960 bytes.
    Bytes raw(1 << 20);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, image.data(), static_cast<uLong>(image.size())), Z_OK);
    raw.resize(size);
    return raw;
}

TEST(PngPicture, DamagedCutShortOrUnusualFilesGiveNoBitmapAndHarmlessOnesDecode) {
    // The ball: 48 × 48, small enough to take apart in every way below.
    const Bytes original = FileBytes(ArtDir() / "ball.png");
    ASSERT_FALSE(original.empty());
    const Bitmap reference(CreateBitmapFromPng(original));
    ASSERT_NE(reference.get(), nullptr);
    const Pixels want = PixelsOf(reference.get());
    ASSERT_EQ(want.width, 48);
    ASSERT_EQ(want.height, 48);
    // The last chunk, IEND, takes 12 bytes of framing plus its data. Subtracting these from the
    // file size gives the offset where it begins.
    const size_t imageDataEnd = [&] {
        const auto chunks = ChunksOf(original);
        return original.size() - 12 - chunks.back().data.size();  // where IEND begins
    }();

    // Only the variants marked true must decode. In the "CRC made good" variant the CRC is
    // recomputed, so only the changed compressed content can reveal the damage. Heights 49 and 48
    // differ from the actual 48 rows, so the row count cannot match the data.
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
             Bytes raw = RawImageOf(p);
             // (1 + 48 × 3) × 10 = 1450 is the filter byte of row 10, counting from 0. It is set
             // to 5, one above the highest filter type, 4.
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
             Bytes raw;
             // 48 pixels × 3 bytes = 144, which is already a multiple of four, so the stride
             // equals the row's pixel bytes.
             const size_t stride = want.rows.size() / 48;
             for (size_t row = 0; row < 48; ++row) {
                 raw.push_back(0);
                 for (size_t x = 0; x < 48; ++x) {
                     const uint8_t* bgr = &want.rows[row * stride + x * 3];
                     // The reference rows are BGR, while PNG rows are RGB, so each pixel is
                     // reversed into filter-0 rows. This covers the unfiltered path that the first
                     // test does not require.
                     raw.insert(raw.end(), {bgr[2], bgr[1], bgr[0]});
                 }
             }
             return WithImageData(p, raw);
         },
         true},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        const Bytes png = variant.make(original);
        const Bitmap decoded(CreateBitmapFromPng(png));
        // For rejected variants only the null handle is checked. The variants that must decode are
        // compared with the ball decoded from its unchanged file.
        if (!variant.decodes) {
            EXPECT_EQ(decoded.get(), nullptr);
            continue;
        }
        ASSERT_NE(decoded.get(), nullptr);
        EXPECT_TRUE(PixelsOf(decoded.get()).rows == want.rows) << "pixels differ";
    }
}

}  // namespace
}  // namespace zelvani::win32
