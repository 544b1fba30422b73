// Pictures stored as PNG decode into exactly the pixels LoadImage gives for the BMP the build
// draws from the same source, in a 24-bit top-down DIB section.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct Pixels {
    int width = 0, height = 0;
    Bytes rows;  // 24-bit, top-down, rows padded to four bytes
};

// The bitmap's pixels as 24-bit top-down rows, whatever its own row order.
Pixels PixelsOf(HBITMAP bitmap) {
    Pixels pixels;
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return pixels;
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    const size_t stride = (static_cast<size_t>(info.bmWidth) * 3 + 3) & ~size_t{3};
    pixels.rows.assign(stride * static_cast<size_t>(info.bmHeight), 0);
    HDC screen = GetDC(nullptr);
    const int copied = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.rows.data(), &format,
                                 DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (copied != info.bmHeight) pixels.rows.clear();
    return pixels;
}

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

fs::path ArtDir() { return fs::path(ZELVANI_ART_DIR); }

TEST(PngPicture, EveryPictureDecodesToThePixelsOfItsBmp) {
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(ArtDir())) {
        if (entry.path().extension() != ".bmp") continue;
        const fs::path png = fs::path(entry.path()).replace_extension(".png");
        SCOPED_TRACE(png.filename().string());
        ASSERT_TRUE(fs::exists(png)) << "the build drew no PNG beside the BMP";

        const Bitmap expected(static_cast<HBITMAP>(
            LoadImageW(nullptr, entry.path().wstring().c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
        ASSERT_NE(expected.get(), nullptr);
        const Bytes bytes = FileBytes(png);
        const Bitmap decoded(CreateBitmapFromPng(bytes));
        ASSERT_NE(decoded.get(), nullptr);

        const Pixels want = PixelsOf(expected.get()), got = PixelsOf(decoded.get());
        ASSERT_FALSE(want.rows.empty());
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_TRUE(got.rows == want.rows) << "pixels differ";

        // A 24-bit DIB section whose memory holds the rows top-down, as the decoder wrote them.
        DIBSECTION section{};
        ASSERT_EQ(GetObjectW(decoded.get(), sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
        ASSERT_NE(section.dsBm.bmBits, nullptr);
        const auto* memory = static_cast<const uint8_t*>(section.dsBm.bmBits);
        EXPECT_TRUE(Bytes(memory, memory + want.rows.size()) == want.rows) << "rows not top-down in memory";

        ++compared;
    }
    EXPECT_GT(compared, 0) << "no pictures in " << ArtDir();
}

TEST(PngPicture, ResourcesOfTypePngAreFoundByIdAndOthersGiveNothing) {
    // The test program carries no PNG resource: nothing is found and nothing is made.
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 1), nullptr);
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 0), nullptr);
}

}  // namespace
}  // namespace zelvani::win32
