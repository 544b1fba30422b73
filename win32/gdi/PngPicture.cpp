#include "win32/gdi/PngPicture.h"

#include <zlib.h>

#include <cstring>
#include <utility>
#include <vector>

namespace zelvani::win32 {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kBytesPerPixel = 3;  // in the PNG: red, green, blue
constexpr size_t kChunkFrame = 12;  // length, type and CRC around the data

constexpr uint32_t ChunkType(const char (&name)[5]) {
    return (uint32_t(uint8_t(name[0])) << 24) | (uint32_t(uint8_t(name[1])) << 16) |
           (uint32_t(uint8_t(name[2])) << 8) | uint32_t(uint8_t(name[3]));
}
constexpr uint32_t kHeader = ChunkType("IHDR");
constexpr uint32_t kPalette = ChunkType("PLTE");
constexpr uint32_t kImageData = ChunkType("IDAT");
constexpr uint32_t kEnd = ChunkType("IEND");

// A chunk whose type begins with a capital letter is critical: a decoder that does not know it
// cannot show the picture correctly.
constexpr bool IsCritical(uint32_t type) { return (type & 0x20000000u) == 0; }

uint32_t BigEndian32(const uint8_t* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

struct Chunk {
    uint32_t type = 0;
    std::span<const uint8_t> data;
};

// The chunks after the signature, each checked against its CRC.
class ChunkReader {
public:
    explicit ChunkReader(std::span<const uint8_t> png) : rest_(png.subspan(sizeof kSignature)) {}

    // False at the end of the file, and on a chunk that is cut short or fails its CRC.
    bool Next(Chunk& chunk) {
        if (rest_.size() < kChunkFrame) return false;
        const uint32_t length = BigEndian32(rest_.data());
        if (length > rest_.size() - kChunkFrame) return false;
        const uint8_t* typeAndData = rest_.data() + 4;
        const uint32_t stored = BigEndian32(typeAndData + 4 + length);
        if (crc32(crc32(0, nullptr, 0), typeAndData, 4 + length) != stored) return false;
        chunk.type = BigEndian32(typeAndData);
        chunk.data = rest_.subspan(8, length);
        rest_ = rest_.subspan(kChunkFrame + length);
        return true;
    }

private:
    std::span<const uint8_t> rest_;
};

// The header, when it describes a picture this decodes: 8-bit RGB, not interlaced.
bool ReadHeader(const Chunk& chunk, PngSize& size) {
    if (chunk.type != kHeader || chunk.data.size() != 13) return false;
    const uint8_t* h = chunk.data.data();
    const uint32_t width = BigEndian32(h), height = BigEndian32(h + 4);
    const uint8_t bitDepth = h[8], colourType = h[9], compression = h[10], filter = h[11], interlace = h[12];
    if (width == 0 || height == 0 || width > kPngMaxSide || height > kPngMaxSide) return false;
    if (bitDepth != 8 || colourType != 2 || compression != 0 || filter != 0 || interlace != 0) return false;
    size = {width, height};
    return true;
}

uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = estimate > left ? estimate - left : left - estimate;
    const int toUp = estimate > up ? estimate - up : up - estimate;
    const int toUpLeft = estimate > upLeft ? estimate - upLeft : upLeft - estimate;
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place; PRIOR is the row above, already unfiltered (zeros above the
// first row). False on an unknown filter type.
bool Unfilter(uint8_t type, uint8_t* row, const uint8_t* prior, size_t length) {
    constexpr size_t bpp = kBytesPerPixel;
    switch (type) {
    case 0:
        return true;
    case 1:
        for (size_t i = bpp; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        return true;
    case 3:
        for (size_t i = 0; i < length; ++i) {
            const unsigned left = i >= bpp ? row[i - bpp] : 0;
            row[i] = static_cast<uint8_t>(row[i] + ((left + prior[i]) >> 1));
        }
        return true;
    case 4:
        for (size_t i = 0; i < length; ++i) {
            const int left = i >= bpp ? row[i - bpp] : 0;
            const int upLeft = i >= bpp ? prior[i - bpp] : 0;
            row[i] = static_cast<uint8_t>(row[i] + Paeth(left, prior[i], upLeft));
        }
        return true;
    default:
        return false;
    }
}

// Inflates the image data as it arrives, chunk by chunk, one row at a time, and writes each
// finished row into the pixels as blue, green, red (and a zero byte, in 32-bit pixels).
class RowInflater {
public:
    RowInflater(PngSize size, uint8_t* pixels, size_t stride, PixelFormat format)
        : size_(size), pixels_(pixels), stride_(stride), format_(format),
          previous_(1 + size.width * kBytesPerPixel), current_(previous_.size()) {
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~RowInflater() {
        if (ready_) inflateEnd(&stream_);
    }
    RowInflater(const RowInflater&) = delete;
    RowInflater& operator=(const RowInflater&) = delete;

    // False when the data is not a valid compressed stream of exactly the picture's rows.
    bool Feed(std::span<const uint8_t> data) {
        if (!ready_) return false;
        stream_.next_in = const_cast<Bytef*>(data.data());
        stream_.avail_in = static_cast<uInt>(data.size());
        while (stream_.avail_in > 0) {
            if (ended_) return false;  // data after the end of the stream
            if (row_ == size_.height) {
                // Every row is in; only the stream's end (and its checksum) may follow.
                uint8_t spare = 0;
                stream_.next_out = &spare;
                stream_.avail_out = 1;
                const int result = inflate(&stream_, Z_NO_FLUSH);
                if (stream_.avail_out == 0) return false;
                if (result == Z_STREAM_END) ended_ = true;
                else if (!Progressing(result)) return false;
                continue;
            }
            stream_.next_out = current_.data() + filled_;
            stream_.avail_out = static_cast<uInt>(current_.size() - filled_);
            const int result = inflate(&stream_, Z_NO_FLUSH);
            filled_ = current_.size() - stream_.avail_out;
            if (result == Z_STREAM_END) ended_ = true;
            else if (!Progressing(result)) return false;
            if (filled_ == current_.size() && !FinishRow()) return false;
            if (ended_ && row_ < size_.height) return false;  // the stream ends before the picture
        }
        return true;
    }

    bool Finished() const { return ended_ && row_ == size_.height; }

private:
    // Going on, or waiting for the next chunk's data.
    bool Progressing(int result) const { return result == Z_OK || (result == Z_BUF_ERROR && stream_.avail_in == 0); }

    bool FinishRow() {
        const size_t length = current_.size() - 1;
        uint8_t* rgb = current_.data() + 1;
        if (!Unfilter(current_[0], rgb, previous_.data() + 1, length)) return false;
        uint8_t* out = pixels_ + static_cast<size_t>(row_) * stride_;
        if (format_ == PixelFormat::Bgr24) {
            for (size_t i = 0; i < length; i += kBytesPerPixel, out += 3) {
                out[0] = rgb[i + 2];
                out[1] = rgb[i + 1];
                out[2] = rgb[i];
            }
        } else {
            for (size_t i = 0; i < length; i += kBytesPerPixel, out += 4) {
                out[0] = rgb[i + 2];
                out[1] = rgb[i + 1];
                out[2] = rgb[i];
                out[3] = 0;
            }
        }
        std::swap(previous_, current_);
        filled_ = 0;
        ++row_;
        return true;
    }

    PngSize size_;
    uint8_t* pixels_;
    size_t stride_;
    PixelFormat format_;
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
    std::vector<uint8_t> previous_, current_;  // filter type byte, then the row
    size_t filled_ = 0;
    uint32_t row_ = 0;
};

bool HasSignature(std::span<const uint8_t> png) {
    return png.size() >= sizeof kSignature && std::memcmp(png.data(), kSignature, sizeof kSignature) == 0;
}

}  // namespace

bool ReadPngSize(std::span<const uint8_t> png, PngSize& size) {
    if (!HasSignature(png)) return false;
    ChunkReader chunks(png);
    Chunk header;
    return chunks.Next(header) && ReadHeader(header, size);
}

bool DecodePng(std::span<const uint8_t> png, uint8_t* pixels, size_t stride, PixelFormat format) {
    if (!HasSignature(png)) return false;
    ChunkReader chunks(png);
    Chunk chunk;
    PngSize size;
    if (!chunks.Next(chunk) || !ReadHeader(chunk, size)) return false;
    if (stride < size_t{size.width} * BytesPerPixel(format)) return false;

    RowInflater rows(size, pixels, stride, format);
    bool inImageData = false, imageDataDone = false;
    while (chunks.Next(chunk)) {
        if (chunk.type == kImageData) {
            if (imageDataDone) return false;  // the image data must be one run of chunks
            inImageData = true;
            if (!rows.Feed(chunk.data)) return false;
            continue;
        }
        if (inImageData) imageDataDone = true;
        if (chunk.type == kEnd) return rows.Finished();
        // A palette is only a suggestion for RGB pictures; other critical chunks are unknown.
        if (IsCritical(chunk.type) && chunk.type != kPalette) return false;
    }
    return false;  // cut short, damaged, or no end chunk
}

HBITMAP CreateTopDownDib(SIZE size, PixelFormat format, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(BytesPerPixel(format) * 8);
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    if (bitmap && !*bits) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

HBITMAP CreateBitmapFromPng(std::span<const uint8_t> png) {
    PngSize size;
    if (!ReadPngSize(png, size)) return nullptr;
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateTopDownDib({static_cast<LONG>(size.width), static_cast<LONG>(size.height)}, PixelFormat::Bgr24, &bits);
    if (!bitmap) return nullptr;
    const size_t stride = (size_t{size.width} * kBytesPerPixel + 3) & ~size_t{3};
    if (!DecodePng(png, static_cast<uint8_t*>(bits), stride, PixelFormat::Bgr24)) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

std::span<const uint8_t> FindPngResource(HMODULE module, uint16_t id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), kPngResourceType);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return {};
    return {bytes, SizeofResource(module, found)};
}

HBITMAP LoadPngResource(HMODULE module, uint16_t id) {
    const std::span<const uint8_t> png = FindPngResource(module, id);
    return png.empty() ? nullptr : CreateBitmapFromPng(png);
}

}  // namespace zelvani::win32
