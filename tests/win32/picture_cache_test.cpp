// The host's pictures, from the reader's own resources: asking whether a picture exists or how
// large it is makes no bitmap, and a bitmap is made once, when first asked for, then kept.
#include <gtest/gtest.h>
#include <windows.h>

#include "GdiObjectCount.h"
#include "ReaderResources.h"
#include "resources/art/PictureIds.h"
#include "win32/gdi/GdiResources.h"

namespace zelvani::win32 {
namespace {

using testing::ReaderResources;

// One row of the table below: `held` is what Has should answer, and `size` is what SizeOf should
// give, {0, 0} where the resources hold nothing of that kind and id.
struct Case {
    const char* name;
    forms::Picture picture;
    bool held;
    SIZE size;
};

TEST(PictureCache, TellsWhatTheResourcesHoldAndHowLargeWithoutMakingBitmaps) {
    ASSERT_NE(ReaderResources(), nullptr);
    const Case cases[] = {
        {"launcher", forms::BitmapPicture(IDB_LAUNCHER), true, {1024, 768}},
        {"catalogue", forms::BitmapPicture(IDB_CATALOGUE), true, {1023, 738}},
        {"left strip", forms::BitmapPicture(IDB_STRIP_LEFT), true, {215, 760}},
        {"last highlight", forms::BitmapPicture(IDB_HIGHLIGHT_17), true, {87, 29}},
        {"a bitmap the program lacks", forms::BitmapPicture(IDB_HIGHLIGHT_17 + 1), false, {0, 0}},
        {"an icon id asked for as a bitmap", forms::BitmapPicture(IDI_MARKER), false, {0, 0}},
        {"the marker icon", forms::IconPicture(IDI_MARKER), true, {48, 48}},
        {"an icon the program lacks", forms::IconPicture(IDB_LAUNCHER), false, {0, 0}},
        {"no picture", forms::Picture{}, true, {0, 0}},
    };
    testing::GdiObjectCount gdi;
    for (const Case& c : cases) {
        // A fresh cache for each case, so the GDI count compares only what this case's calls made,
        // not bitmaps kept from an earlier case.
        PictureCache pictures(ReaderResources());
        const int before = gdi.Now();
        EXPECT_EQ(pictures.Has(c.picture), c.held) << c.name;
        EXPECT_EQ(gdi.Now(), before) << c.name << ": asking whether it is there made something";
        const SIZE size = pictures.SizeOf(c.picture);
        EXPECT_EQ(size.cx, c.size.cx) << c.name;
        EXPECT_EQ(size.cy, c.size.cy) << c.name;
        // Only bitmaps are held to making nothing when measured; an icon's SizeOf is not checked
        // against the count.
        if (c.picture.kind == forms::Picture::Kind::Bitmap) {
            EXPECT_EQ(gdi.Now(), before) << c.name << ": measuring a bitmap made it";
        }
    }
}

TEST(PictureCache, MakesEachBitmapOnceAtItsStoredSizeAndKeepsIt) {
    ASSERT_NE(ReaderResources(), nullptr);
    testing::GdiObjectCount gdi;
    // Taken outside the cache's scope so the last check can see that the cache's end released
    // every bitmap it made.
    const int before = gdi.Now();
    {
        PictureCache pictures(ReaderResources());
        HBITMAP ball = pictures.Bitmap(IDB_BALL);
        ASSERT_NE(ball, nullptr);
        // One bitmap asked for adds exactly one GDI object, so the count stays at before + 1 while
        // the cache lives.
        EXPECT_EQ(gdi.Now(), before + 1);
        EXPECT_EQ(pictures.Bitmap(IDB_BALL), ball);
        EXPECT_EQ(gdi.Now(), before + 1) << "the same picture was made twice";
        EXPECT_TRUE(pictures.Has(forms::BitmapPicture(IDB_BALL)));

        // GetObjectW reports the bitmap as made: 48 by 48 pixels at 24 bits per pixel.
        BITMAP info{};
        ASSERT_TRUE(GetObjectW(ball, sizeof info, &info));
        EXPECT_EQ(info.bmWidth, 48);
        EXPECT_EQ(info.bmHeight, 48);
        EXPECT_EQ(info.bmBitsPixel, 24);

        // An id the resources lack and id 0 both give nullptr and add nothing, so the count is
        // still before + 1.
        EXPECT_EQ(pictures.Bitmap(IDB_HIGHLIGHT_17 + 1), nullptr);
        EXPECT_EQ(pictures.Bitmap(0), nullptr);
        EXPECT_EQ(gdi.Now(), before + 1);
    }
    EXPECT_EQ(gdi.Now(), before) << "the cache left a bitmap behind";
}

}  // namespace
}  // namespace zelvani::win32
