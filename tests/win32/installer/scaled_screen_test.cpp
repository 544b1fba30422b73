// The wizard on the display the prefix reports, at 96 DPI here and at 120 and 144 DPI through
// scripts/wine-dpi.sh: the window keeps the skin's size, the click areas lie over the buttons
// the skin paints, and the welcome texts keep clear of the painted footer.
#include <gtest/gtest.h>

#include "InstallerWin32Rig.h"
#include "../ScaledScreen.h"
#include "../WindowDriver.h"

namespace zelvani {
namespace {

using testing::DesignPixels;

// The skin's painted buttons: a blue face; covered, the footer's colour.
bool ButtonFace(COLORREF c) { return GetBValue(c) > 0xB0 && GetRValue(c) < 0x80; }
constexpr COLORREF kFooter = RGB(0xEE, 0xF3, 0xF8);

POINT MiddleInPixels(const forms::Control& control) {
    return {DesignPixels(control.Left() + control.Width() / 2), DesignPixels(control.Top() + control.Height() / 2)};
}

TEST(ScaledScreen, TheWizardKeepsItsSizeAndItsClickAreasLieOverThePaintedButtons) {
    testing::ExpectTheDisplaysDpi();
    testing::InstallerWin32Rig rig;
    installer::Form1& form = rig.Start();
    testing::WindowDriver driver{rig.host};
    const HWND window = rig.host.WindowOf(form);
    ASSERT_TRUE(driver.PumpUntil([&] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); }));

    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, 502);
    EXPECT_EQ(outer.bottom - outer.top, 396);

    // Where the design puts each button, the skin shows it (Next's blue face, Cancel uncovered)
    // or its cover (Back), at a point of the face 8 pixels in from the left, beside the lettering.
    const testing::PixelCopy screen = testing::WindowDriver::ScreenCopy(window);
    auto face = [&](const forms::Image& button) {
        return screen.At(DesignPixels(button.Left()) + 8, MiddleInPixels(button).y);
    };
    EXPECT_TRUE(ButtonFace(face(*form.cmdnext)));
    EXPECT_NE(face(*form.cmdcanel), kFooter);
    EXPECT_EQ(face(*form.cmdback), kFooter);
    // The close cross's area lies in the title bar, inside the window.
    EXPECT_LE(DesignPixels(form.Label13->Left() + form.Label13->Width()), 502);
    EXPECT_LE(DesignPixels(form.Label13->Top() + form.Label13->Height()), 26);

    // The welcome texts end above the footer with its painted buttons.
    for (const forms::Label* label : {form.Label1, &form.Label2(0), &form.Label2(1), &form.Label19(0), form.Label20}) {
        EXPECT_LE(label->Top() + label->Height(), form.cmdback->Top()) << label->Name();
        EXPECT_LE(label->Left() + label->Width(), form.Width()) << label->Name();
    }
    // The promotional paragraph fits the box it is given.
    const forms::Label& promotion = form.Label2(2);
    EXPECT_LE(rig.host.MeasureText(promotion.Caption(), promotion.GetFont(), promotion.Width()).height,
              promotion.Height());

    // A click at the design's pixels of Next goes on; one at Cancel's asks.
    testing::WindowDriver::ClickAt(window, MiddleInPixels(*form.cmdnext));
    ASSERT_TRUE(driver.PumpUntil([&] { return form.curPage == installer::kAgreementPage; }));
    rig.messages.answers = {platform::MessageAnswer::No, platform::MessageAnswer::No};
    testing::WindowDriver::ClickAt(window, MiddleInPixels(*form.cmdcanel));
    ASSERT_TRUE(driver.PumpUntil([&] { return !rig.messages.shown.empty(); }));
    EXPECT_EQ(rig.messages.shown[0].title, u"取消安装");
    // And the close cross at its design place asks too.
    testing::WindowDriver::ClickAt(window, MiddleInPixels(*form.Label13));
    ASSERT_TRUE(driver.PumpUntil([&] { return rig.messages.shown.size() == 2; }));
    EXPECT_EQ(form.curPage, installer::kAgreementPage);
}

}  // namespace
}  // namespace zelvani
