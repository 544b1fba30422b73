// A container composes off the screen only where its windowless controls paint, and its
// background goes straight to the screen everywhere else. What the window shows must be exactly
// what composing the whole window shows: here an invisible shape over the whole window makes the
// host compose all of it, and the two pictures are compared pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>

#include "ReaderResources.h"
#include "WindowDriver.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "resources/art/PictureIds.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"

namespace zelvani::forms {
namespace {

Label& TextIn(Label& label, Twips left, Twips top, Twips width, Twips height, std::u16string caption) {
    label.Move(left, top, width, height);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetFont(Font{u"宋体", 12, true});
    label.SetForeColor(0x00000080);
    label.SetCaption(std::move(caption));
    return label;
}

Shape::Look Hatched() {
    Shape::Look look;
    look.kind = ShapeKind::Oval;
    look.fillStyle = FillStyle::DiagonalCross;
    look.fillColor = 0x00008000;
    look.borderWidth = 3;
    return look;
}

// Paints nothing at all, over the whole container.
Shape::Look Invisible() {
    Shape::Look look;
    look.borderStyle = LineStyle::Transparent;
    look.fillStyle = FillStyle::Transparent;
    return look;
}

// Handles messages until the windows have nothing left to paint.
void Settle(testing::WindowDriver& driver, std::initializer_list<HWND> windows) {
    ASSERT_TRUE(driver.PumpUntil([&] {
        for (HWND window : windows) {
            if (GetUpdateRect(window, nullptr, FALSE)) return false;
        }
        return true;
    }));
}

TEST(ContainerPainting, ComposingOnlyWhereControlsPaintShowsWhatComposingEverythingShows) {
    win32::Win32ScreenMetrics screen;
    win32::Win32FormsHost host(GetModuleHandleW(nullptr), testing::ReaderResources(), screen);
    host.SetQuitWhenClosed(false);
    testing::WindowDriver driver(host);

    Form form("Form1");
    form.Move(0, 0, 9000, 7000);
    form.SetBackColor(0x00DCEEF4);
    form.SetAutoRedraw(true);  // drawn from its persistent image
    // Text that does not fit its label: below it, to the left of it, to both sides of it.
    TextIn(form.Add<Label>("below"), 600, 600, 900, 300, u"一二三四五六七八九十").SetWordWrap(true);
    TextIn(form.Add<Label>("left"), 3000, 600, 300, 300, u"Overflowing").SetAlignment(Alignment::Right);
    TextIn(form.Add<Label>("both"), 4500, 600, 300, 300, u"Centred").SetAlignment(Alignment::Centre);
    // A stretched picture cut by the window's edge, an icon larger than its image control.
    Image& ball = form.Add<Image>("ball");
    ball.Move(-300, 2400, 1500, 1200);
    ball.SetPicture(BitmapPicture(IDB_BALL));
    ball.SetStretch(true);
    Image& marker = form.Add<Image>("marker");
    marker.Move(2400, 2400, 150, 150);
    marker.SetPicture(IconPicture(IDI_MARKER));
    Shape& hatched = form.Add<Shape>("hatched");
    hatched.SetLook(Hatched());
    hatched.Move(3300, 2300, 1300, 900);
    Line& line = form.Add<Line>("line");
    line.SetEnds(5000, 2500, 6200, 3300);
    line.SetBorderWidth(3);
    // A box without a persistent image: its colour and picture are painted each time.
    PictureBox& box = form.Add<PictureBox>("box");
    box.SetBorderStyle(BorderStyle::None);
    box.Move(600, 4200, 5000, 2000);
    box.SetBackColor(0x00FF9B65);
    box.SetPicture(BitmapPicture(IDB_BALL));
    TextIn(box.Add<Label>("inside"), 1200, 300, 600, 250, u"软件介绍软件介绍").SetWordWrap(true);

    Shape& formCover = form.Add<Shape>("formCover");
    Shape& boxCover = box.Add<Shape>("boxCover");
    for (Shape* cover : {&formCover, &boxCover}) {
        cover->SetLook(Invisible());
        cover->Move(-100, -100, 20000, 20000);
        cover->SetVisible(false);
    }

    form.AttachHost(&host);
    form.Show();
    HWND window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    Settle(driver, {window, host.WindowOf(box)});
    const testing::PixelCopy composedWhereNeeded = testing::WindowDriver::ScreenCopy(window);
    // Part of the stretched picture painted again, as when something over it goes away.
    const RECT part{30, 175, 55, 215};
    InvalidateRect(window, &part, FALSE);
    Settle(driver, {window});
    const testing::PixelCopy partRepainted = testing::WindowDriver::ScreenCopy(window);

    formCover.SetVisible(true);
    boxCover.SetVisible(true);
    Settle(driver, {window, host.WindowOf(box)});
    const testing::PixelCopy composedEverywhere = testing::WindowDriver::ScreenCopy(window);

    ASSERT_EQ(composedWhereNeeded.Width(), composedEverywhere.Width());
    ASSERT_EQ(composedWhereNeeded.Height(), composedEverywhere.Height());
    int differing = 0;
    for (int y = 0; y < composedEverywhere.Height(); ++y) {
        for (int x = 0; x < composedEverywhere.Width(); ++x) {
            differing += composedWhereNeeded.At(x, y) != composedEverywhere.At(x, y);
            differing += partRepainted.At(x, y) != composedEverywhere.At(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "pixels that differ from composing the whole window";

    // The text below its label shows at all (the comparison would pass if neither showed it).
    const RECT underBelow{40, 60, 100, 110};  // pixels under the label "below" (600..1500, 600..900 twips)
    int inked = 0;
    for (LONG y = underBelow.top; y < underBelow.bottom; ++y) {
        for (LONG x = underBelow.left; x < underBelow.right; ++x) inked += composedWhereNeeded.At(x, y) == RGB(0x80, 0, 0);
    }
    EXPECT_GT(inked, 0) << "the text that does not fit its label is cut off";
}

}  // namespace
}  // namespace zelvani::forms
