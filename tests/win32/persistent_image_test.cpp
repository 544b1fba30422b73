// The persistent image of a form or picture box is made screen-sized; a window that grows past
// it gets a larger one that keeps what was drawn and shows the background in the part it grew by.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "WindowDriver.h"
#include "fakes/FakeScreen.h"
#include "forms/Form.h"
#include "win32/host/Win32FormsHost.h"

namespace zelvani::forms {
namespace {

struct Growth {
    const char* name;
    int width, height;  // pixels of the grown window
};

void PrintTo(const Growth& growth, std::ostream* out) { *out << growth.name; }

class WindowGrowingPastItsImage : public ::testing::TestWithParam<Growth> {};

TEST_P(WindowGrowingPastItsImage, ShowsItsBackgroundWhereItGrew) {
    constexpr COLORREF kGreen = RGB(0, 0xFF, 0);
    // A screen smaller than the window will grow: the image made at first is the screen's size.
    const testing::FakeScreen screen(320, 240);
    win32::Win32FormsHost host(GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen);
    host.SetQuitWhenClosed(false);
    Form form("Form1");
    form.SetBorderStyle(BorderStyle::None);
    form.Move(0, 0, 300 * 15, 200 * 15);
    form.SetBackColor(0x0000FF00);
    form.SetForeColor(0x00000000);
    form.SetAutoRedraw(true);
    form.AttachHost(&host);
    form.Show();
    form.Print(u"第一页");
    const auto inked = [&] {
        const testing::PixelCopy corner(host.PersistentImage(form), {0, 0, 100, 30});
        return 100 * 30 - corner.Count(kGreen);
    };
    ASSERT_GT(inked(), 20);

    const Growth grown = GetParam();
    form.Move(0, 0, grown.width * 15, grown.height * 15);
    RECT client{};
    GetClientRect(host.WindowOf(form), &client);
    ASSERT_EQ(client.right, grown.width);
    ASSERT_EQ(client.bottom, grown.height);

    const testing::PixelCopy image(host.PersistentImage(form), client);
    for (const POINT at : {POINT{grown.width - 1, grown.height - 1}, POINT{grown.width - 1, 0},
                           POINT{0, grown.height - 1}}) {
        EXPECT_EQ(image.At(at.x, at.y), kGreen) << "at " << at.x << ", " << at.y;
    }
    EXPECT_EQ(image.Count(kGreen) + inked(), grown.width * grown.height) << "only the text is not the background";
    EXPECT_GT(inked(), 20) << "what was drawn is kept";
}

INSTANTIATE_TEST_SUITE_P(WiderTallerBoth, WindowGrowingPastItsImage,
                         ::testing::Values(Growth{"Wider", 480, 200}, Growth{"Taller", 300, 360},
                                           Growth{"Both", 480, 360}),
                         [](const ::testing::TestParamInfo<Growth>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvani::forms
