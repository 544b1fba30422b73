// Checks the pictures the build drew, as the programs will load them: their pixel sizes and
// formats, and that the catalogue chart is painted exactly under the reader's controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ReaderRig.h"
#include "reader/layout/CatalogueTable.h"
#include "tools/artgen/ChartGeometry.h"
#include "tools/artgen/Palette.h"

namespace zelvani::art {
namespace {

namespace fs = std::filesystem;
using reader::TwipsRect;

std::vector<uint8_t> ReadArt(const std::string& name) {
    const fs::path path = fs::path(ZELVANI_ART_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) ADD_FAILURE() << "missing picture " << path;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
    return v;
}

// A 24-bit uncompressed BMP, the form LoadImage takes without a palette.
struct Bitmap {
    int width = 0, height = 0;
    bool topDown = false;
    size_t pixels = 0, stride = 0;
    std::vector<uint8_t> bytes;

    Rgb At(int x, int y) const {
        const size_t row = static_cast<size_t>(topDown ? y : height - 1 - y);
        const size_t at = pixels + row * stride + static_cast<size_t>(x) * 3;
        return {bytes.at(at + 2), bytes.at(at + 1), bytes.at(at)};
    }
};

Bitmap LoadBitmap(const std::string& name) {
    Bitmap bmp;
    bmp.bytes = ReadArt(name);
    const auto& b = bmp.bytes;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        ADD_FAILURE() << name << " is not a BMP file";
        return bmp;
    }
    EXPECT_EQ(Le(b, 14, 4), 40u) << name << ": not a plain BITMAPINFOHEADER";
    EXPECT_EQ(Le(b, 28, 2), 24u) << name << ": not 24 bits per pixel";
    EXPECT_EQ(Le(b, 30, 4), 0u) << name << ": compressed";
    bmp.width = static_cast<int32_t>(Le(b, 18, 4));
    const auto height = static_cast<int32_t>(Le(b, 22, 4));
    bmp.topDown = height < 0;
    bmp.height = height < 0 ? -height : height;
    bmp.pixels = Le(b, 10, 4);
    bmp.stride = (static_cast<size_t>(bmp.width) * 3 + 3) & ~size_t{3};
    EXPECT_GE(b.size(), bmp.pixels + bmp.stride * static_cast<size_t>(bmp.height)) << name << ": pixels cut short";
    return bmp;
}

struct IconImage {
    int width, height, bitCount;
    size_t offset;
};

std::vector<IconImage> IconDirectory(const std::vector<uint8_t>& b, const std::string& name) {
    std::vector<IconImage> images;
    if (b.size() < 6 || Le(b, 0, 2) != 0 || Le(b, 2, 2) != 1) {
        ADD_FAILURE() << name << " is not an icon file";
        return images;
    }
    for (uint32_t i = 0; i < Le(b, 4, 2); ++i) {
        const size_t entry = 6 + 16 * i;
        const int w = b.at(entry) == 0 ? 256 : b.at(entry), h = b.at(entry + 1) == 0 ? 256 : b.at(entry + 1);
        images.push_back({w, h, static_cast<int>(Le(b, entry + 6, 2)), Le(b, entry + 12, 4)});
    }
    return images;
}

TEST(Pictures, EveryBitmapHasThePixelSizeTheProgramsExpect) {
    struct Case {
        std::string file;
        int width, height;
    };
    std::vector<Case> cases{
        {"launcher.bmp", 1024, 768},   {"catalogue.bmp", 1023, 738},   {"ball.bmp", 48, 48},
        {"page_caption.bmp", 69, 23},  {"pagebar_caption.bmp", 69, 23}, {"prev_entry.bmp", 65, 27},
        {"next_entry.bmp", 64, 29},    {"close_page.bmp", 63, 28},      {"prev_page.bmp", 65, 27},
        {"next_page.bmp", 64, 29},     {"strip_left.bmp", 215, 760},    {"strip_right.bmp", 220, 760},
        {"setup_skin.bmp", 499, 390},  {"setup_panel.bmp", 491, 244},   {"setup_cover.bmp", 97, 33},
        {"setup_finish.bmp", 92, 21},
    };
    for (int n = 1; n <= 17; ++n) {
        cases.push_back({(n < 10 ? "highlight_0" : "highlight_") + std::to_string(n) + ".bmp", 87, 29});
    }
    for (const Case& c : cases) {
        const Bitmap bmp = LoadBitmap(c.file);
        EXPECT_EQ(bmp.width, c.width) << c.file;
        EXPECT_EQ(bmp.height, c.height) << c.file;
    }
}

TEST(Pictures, IconsHoldEachSizeWithAnAlphaChannel) {
    struct Case {
        std::string file;
        std::vector<int> sizes;
    };
    const Case cases[] = {{"zelvani.ico", {16, 32, 48}}, {"setup.ico", {16, 32, 48}}, {"marker.ico", {48}}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = ReadArt(c.file);
        std::vector<int> sizes;
        for (const IconImage& image : IconDirectory(bytes, c.file)) {
            EXPECT_EQ(image.width, image.height) << c.file;
            EXPECT_EQ(image.bitCount, 32) << c.file;
            sizes.push_back(image.width);
        }
        EXPECT_EQ(sizes, c.sizes) << c.file;
    }
}

// The marker stands beside an entry title on the white list: a green arrow on nothing, its
// point at the right, level with its middle. The reader places it partly outside the list; what
// shows must end before any entry's title begins, so that it never covers the entry's number.
TEST(Pictures, MarkerIsAGreenArrowThatStopsBeforeTheEntryTitles) {
    const std::vector<uint8_t> b = ReadArt("marker.ico");
    const std::vector<IconImage> images = IconDirectory(b, "marker.ico");
    ASSERT_EQ(images.size(), 1u);
    const size_t dib = images[0].offset;
    ASSERT_EQ(Le(b, dib, 4), 40u) << "the image is not a DIB";
    ASSERT_EQ(Le(b, dib + 14, 2), 32u);
    const int size = 48;
    auto pixel = [&](int x, int y) {  // bottom-up BGRA rows
        const size_t at = dib + 40 + (static_cast<size_t>(size - 1 - y) * size + static_cast<size_t>(x)) * 4;
        struct {
            uint8_t b, g, r, a;
        } p{b.at(at), b.at(at + 1), b.at(at + 2), b.at(at + 3)};
        return p;
    };
    EXPECT_EQ(pixel(0, 0).a, 0);
    EXPECT_EQ(pixel(size - 1, size - 1).a, 0);

    int tipX = -1, tipY = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (pixel(x, y).a > 0 && x > tipX) {
                tipX = x;
                tipY = y;
            }
        }
    }
    EXPECT_NEAR(tipY, size / 2, 3);

    // Where the reader puts the marker and the entry titles, in the list's own pixels.
    testing::ReaderRig rig;
    reader::Form1& form = rig.Start();
    const int markerLeft = form.Image2->Left() / kTwipsPerPixel;
    ASSERT_EQ(form.Image2->Width(), size * kTwipsPerPixel);
    int titlesLeft = form.Picture1->Width();
    for (int16_t slot = 1; slot <= reader::kEntrySlots; ++slot)
        titlesLeft = std::min(titlesLeft, form.Lab1(slot).Left() / kTwipsPerPixel);
    EXPECT_LT(markerLeft + tipX, titlesLeft - 1) << "the marker's point reaches into the entry titles";

    // What shows inside the list is still an arrow: a green body more than ten pixels long.
    int shownWidth = 0;
    for (int x = std::max(0, -markerLeft); x < size; ++x) {
        const auto p = pixel(x, size / 2);
        if (p.a == 255 && p.g > p.r + 40 && p.g > p.b + 40) ++shownWidth;
    }
    EXPECT_GT(shownWidth, 10);
}

// The pixel a control's middle falls on, at 15 twips per pixel.
int MiddleX(const TwipsRect& r) { return (r.left * 2 + r.width) / (2 * kTwipsPerPixel); }
int MiddleY(const TwipsRect& r) { return (r.top * 2 + r.height) / (2 * kTwipsPerPixel); }

class CatalogueArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { chart_ = new Bitmap(LoadBitmap("catalogue.bmp")); }
    static void TearDownTestSuite() { delete chart_; }
    static const Bitmap& Chart() { return *chart_; }

    static Rgb ButtonColour(int16_t n) {
        if (n == 1) return kProductBox;
        return reader::IsGreyTopic(n) ? kTopicGrey : kTopicRed;
    }

private:
    static inline Bitmap* chart_ = nullptr;
};

TEST_F(CatalogueArt, EveryTopicButtonIsPaintedInItsColourUnderItsControl) {
    ASSERT_EQ(Chart().width, kCatalogueWidth);
    for (int16_t n = 1; n <= reader::kLastTopic; ++n) {
        const TwipsRect control = reader::TopicButtonRect(n);
        const Rgb colour = Chart().At(MiddleX(control), MiddleY(control));
        EXPECT_EQ(colour, ButtonColour(n)) << "button " << n;
        if (n == 1) continue;
        if (reader::IsGreyTopic(n)) {
            EXPECT_LT(std::abs(colour.r - colour.g) + std::abs(colour.g - colour.b), 24) << "grey button " << n;
        } else {
            EXPECT_TRUE(colour.r > 150 && colour.g < 110 && colour.b < 110) << "red button " << n;
        }
    }
}

// Whether the host rounds a control's place up or down, the painted button must lie inside it,
// or it would peek out from under the highlight picture.
TEST_F(CatalogueArt, NoButtonIsPaintedOutsideItsControl) {
    struct Painted {
        TwipsRect control;
        Rgb colour;
        std::string what;
    };
    std::vector<Painted> painted{{reader::kHelpButton, kSideButton, "help"},
                                 {reader::kReturnButton, kSideButton, "return"}};
    for (int16_t n = 1; n <= reader::kLastTopic; ++n) {
        painted.push_back({reader::TopicButtonRect(n), ButtonColour(n), "button " + std::to_string(n)});
    }
    for (const Painted& p : painted) {
        const TwipsRect& c = p.control;
        // The pixels the control covers however its edges are rounded.
        const int left = (c.left + kTwipsPerPixel - 1) / kTwipsPerPixel;
        const int top = (c.top + kTwipsPerPixel - 1) / kTwipsPerPixel;
        const int right = (c.left / kTwipsPerPixel) + c.width / kTwipsPerPixel;  // exclusive
        const int bottom = (c.top / kTwipsPerPixel) + c.height / kTwipsPerPixel;
        int inside = 0;
        for (int y = top - 8; y < bottom + 8; ++y) {
            for (int x = left - 8; x < right + 8; ++x) {
                if (x < 0 || y < 0 || x >= Chart().width || y >= Chart().height) continue;
                if (Chart().At(x, y) != p.colour) continue;
                const bool under = x >= left && x < right && y >= top && y < bottom;
                EXPECT_TRUE(under) << p.what << " painted at " << x << "," << y;
                if (under) ++inside;
            }
        }
        // Most of the control is the button's face; lettering and rounded ends take the rest.
        EXPECT_GT(inside, (right - left) * (bottom - top) / 2) << p.what;
    }
}

// On a screen larger than the picture, the catalogue stands in the middle of the reading
// view's own blue: the picture's outer ring is exactly that blue (the catalogue's own sky is a
// shade off it), so no edge shows, and the scenery keeps clear of it instead of being cut off.
TEST_F(CatalogueArt, TheOuterRingIsTheReadingViewsBlue) {
    testing::ReaderRig rig;
    const forms::Colour back = rig.Start().Pic1->BackColor();  // &H00BBGGRR
    const Rgb readingView{static_cast<uint8_t>(back & 0xFF), static_cast<uint8_t>((back >> 8) & 0xFF),
                          static_cast<uint8_t>((back >> 16) & 0xFF)};
    constexpr int kRing = 4;
    int off = 0;
    std::string first;
    for (int y = 0; y < Chart().height; ++y) {
        for (int x = 0; x < Chart().width; ++x) {
            const bool inRing = x < kRing || y < kRing || x >= Chart().width - kRing || y >= Chart().height - kRing;
            if (!inRing) continue;
            const Rgb p = Chart().At(x, y);
            if (p != readingView) {
                if (first.empty()) first = std::to_string(x) + "," + std::to_string(y);
                ++off;
            }
        }
    }
    EXPECT_EQ(off, 0) << "first at " << first;
}

TEST_F(CatalogueArt, TheEntryPanelIsWhite) {
    const TwipsRect& panel = reader::kEntryPanel;
    const int left = (panel.left + kTwipsPerPixel - 1) / kTwipsPerPixel;
    const int top = (panel.top + kTwipsPerPixel - 1) / kTwipsPerPixel;
    const int right = (panel.left + panel.width) / kTwipsPerPixel;
    const int bottom = (panel.top + panel.height) / kTwipsPerPixel;
    int notWhite = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (Chart().At(x, y) != kWhite) ++notWhite;
        }
    }
    EXPECT_EQ(notWhite, 0);
}

// The panel's left edge is open where the pointer to the selected topic comes in; Line1 closes
// the lower end of the gap, so the painted edge must stop short of it and go on below it.
TEST_F(CatalogueArt, ThePanelOutlineIsOpenWhereThePointerJoins) {
    const int edgeX = reader::kEntryPanel.left / kTwipsPerPixel - 1;
    const int panelTop = reader::kEntryPanel.top / kTwipsPerPixel;
    const int panelBottom = (reader::kEntryPanel.top + reader::kEntryPanel.height) / kTwipsPerPixel;
    const int line1Bottom = 3600 / kTwipsPerPixel;
    const int pointerTop = 139;  // the pointer's upper corner on the panel
    EXPECT_EQ(Chart().At(edgeX, panelTop + 10), kPanelOutline);
    EXPECT_EQ(Chart().At(edgeX, panelBottom - 10), kPanelOutline);
    EXPECT_EQ(Chart().At(edgeX, line1Bottom + 1), kPanelOutline);
    for (int y = pointerTop; y < line1Bottom; ++y) {
        EXPECT_NE(Chart().At(edgeX, y), kPanelOutline) << "row " << y;
    }
    EXPECT_EQ(Chart().At(reader::kEntryPanel.left / kTwipsPerPixel + 100, panelTop - 1), kPanelOutline);
}

TEST(HighlightPictures, AreWhiteButtonsWithRedLetteringOnTheGround) {
    for (int n = 1; n <= reader::kLastTopic; ++n) {
        const std::string file = (n < 10 ? "highlight_0" : "highlight_") + std::to_string(n) + ".bmp";
        const Bitmap bmp = LoadBitmap(file);
        ASSERT_EQ(bmp.width, kHighlightWidth) << file;
        ASSERT_EQ(bmp.height, kHighlightHeight) << file;
        // Its corners meet the catalogue's ground without a seam.
        EXPECT_EQ(bmp.At(0, 0), kGround) << file;
        EXPECT_EQ(bmp.At(bmp.width - 1, 0), kGround) << file;
        // Topic titles leave the middle free; the product's name is judged by its face beside it.
        EXPECT_EQ(bmp.At(bmp.width / 2, n == 1 ? 4 : bmp.height / 2), kWhite) << file;
        int red = 0, white = 0;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                const Rgb p = bmp.At(x, y);
                // Inside the red ring that edges the button: only lettering is red there.
                const bool lettering = x >= 10 && x < bmp.width - 10 && y >= 5 && y < bmp.height - 5;
                if (p == kTopicRed && lettering) ++red;
                if (p == kWhite) ++white;
            }
        }
        EXPECT_GT(red, 40) << file << ": no red lettering";
        EXPECT_GT(white, bmp.width * bmp.height / 3) << file;
    }
}

}  // namespace
}  // namespace zelvani::art
