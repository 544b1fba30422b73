// Any file offered as a PNG: reading its size and decoding it, into rows of either pixel form
// with room for exactly the picture, must take it without crashing or writing out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/PngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zelvani::picture;
    const std::span<const uint8_t> png(data, size);
    PngSize picture;
    if (!ReadPngSize(png, picture)) return 0;
    // Large headers are the decoder's to refuse or take; the fuzzer need not fill gigabytes.
    if (uint64_t{picture.width} * picture.height > (uint64_t{1} << 22)) return 0;
    for (const PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Bgrx32}) {
        const size_t stride = size_t{picture.width} * BytesPerPixel(format);
        std::vector<uint8_t> pixels(stride * picture.height);
        DecodePng(png, pixels.data(), stride, format);
    }
    return 0;
}
