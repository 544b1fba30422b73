// A persistent image's background painted straight into its pixels is, pixel for pixel and byte
// for byte, what GDI paints: the decoded picture copied to the corner and the colour filled
// right of it and below it. Pictures it cannot take leave the painting to GDI.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "win32/gdi/ImageBackground.h"
#include "win32/gdi/PngPicture.h"

namespace zelvani::win32 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes ArtPng(const std::string& name) {
    std::ifstream in(fs::path(ZELVANI_ART_DIR) / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint32_t> PixelsOf(const ImageBitmap& image, SIZE size) {
    GdiFlush();
    return std::vector<uint32_t>(image.pixels, image.pixels + static_cast<size_t>(size.cx) * size.cy);
}

// The background as GDI paints it on a new image of SIZE.
std::vector<uint32_t> PaintedByGdi(SIZE size, COLORREF colour, const Bytes& png) {
    ImageBitmap image = CreateImageBitmap(size);
    EXPECT_TRUE(image.bitmap);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, image.bitmap.Get());
    const OwnedBrush brush(CreateSolidBrush(colour));
    const OwnedBitmap picture(png.empty() ? nullptr : CreateBitmapFromPng(png));
    BITMAP info{};
    if (picture && GetObjectW(picture.Get(), sizeof info, &info)) {
        HDC source = CreateCompatibleDC(nullptr);
        HGDIOBJ oldSource = SelectObject(source, picture.Get());
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, oldSource);
        DeleteDC(source);
    }
    const RECT right{info.bmWidth, 0, size.cx, size.cy}, below{0, info.bmHeight, info.bmWidth, size.cy};
    for (const RECT& rest : {right, below}) {
        if (rest.left < rest.right && rest.top < rest.bottom) FillRect(dc, &rest, brush.Get());
    }
    std::vector<uint32_t> pixels = PixelsOf(image, size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return pixels;
}

TEST(ImageBackground, EveryPictureAndPlainColourPaintsAsGdiDoes) {
    struct Case {
        std::string png;
        SIZE size;  // of the image; {0, 0}: the picture's own size plus a margin
        COLORREF colour;
    };
    std::vector<Case> cases = {
        {"", {64, 40}, RGB(0x65, 0x9B, 0xFF)},
        {"ball.png", {48, 48}, RGB(0, 0, 0)},    // exactly covered: no colour at all
        {"ball.png", {48, 90}, RGB(1, 2, 3)},    // colour below only
        {"ball.png", {75, 48}, RGB(250, 0, 7)},  // colour right only
    };
    for (const auto& entry : fs::directory_iterator(ZELVANI_ART_DIR)) {
        if (entry.path().extension() == ".png") cases.push_back({entry.path().filename().string(), {0, 0}, RGB(0x24, 0x5E, 0xDC)});
    }
    ASSERT_GT(cases.size(), 10u) << "no pictures in " << ZELVANI_ART_DIR;

    for (Case& c : cases) {
        SCOPED_TRACE(c.png.empty() ? "no picture" : c.png);
        const Bytes png = c.png.empty() ? Bytes{} : ArtPng(c.png);
        if (c.size.cx == 0) {
            PngSize picture;
            ASSERT_TRUE(ReadPngSize(png, picture));
            c.size = {static_cast<LONG>(picture.width) + 3, static_cast<LONG>(picture.height) + 2};
        }
        ImageBitmap image = CreateImageBitmap(c.size);
        ASSERT_TRUE(image.bitmap);
        ASSERT_TRUE(PaintBackgroundPixels(image.pixels, c.size, c.colour, png));
        EXPECT_TRUE(PixelsOf(image, c.size) == PaintedByGdi(c.size, c.colour, png)) << "pixels differ from GDI's";
    }
}

TEST(ImageBackground, PicturesItCannotTakeAreLeftToGdi) {
    const Bytes ball = ArtPng("ball.png");  // 48 × 48
    ASSERT_FALSE(ball.empty());
    Bytes damaged = ball;
    damaged[damaged.size() / 2] ^= 0x40;
    const struct {
        const char* name;
        Bytes png;
        SIZE size;
    } refused[] = {
        {"wider than the image", ball, {47, 60}},
        {"taller than the image", ball, {60, 47}},
        {"damaged", damaged, {60, 60}},
        {"not a PNG", Bytes{'B', 'M', 0, 0}, {60, 60}},
        {"an image of no size", Bytes{}, {0, 10}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        ImageBitmap image = CreateImageBitmap({64, 64});
        ASSERT_TRUE(image.bitmap);
        EXPECT_FALSE(PaintBackgroundPixels(image.pixels, r.size, RGB(1, 2, 3), r.png));
    }
    EXPECT_FALSE(PaintBackgroundPixels(nullptr, {48, 48}, RGB(1, 2, 3), ball)) << "no image";
}

}  // namespace
}  // namespace zelvani::win32
