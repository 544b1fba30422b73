// Whatever is set on a control while its page is hidden reaches its window when the page first
// shows: one row per kind and property, each read back from the real window.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowDriver.h"
#include "forms/Buttons.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"

namespace zelvani::forms {
namespace {

// A shown form with a hidden page that holds one control of each windowed kind.
struct HiddenPage {
    // Members are built in declaration order, so the screen and host exist before the form, and
    // the page exists before the controls added to it.
    win32::Win32ScreenMetrics screen;
    win32::Win32FormsHost host{GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen};
    Form form{"Form1"};
    PictureBox& page = form.Add<PictureBox>("page");
    TextBox& text = page.Add<TextBox>("text");
    CommandButton& button = page.Add<CommandButton>("button");
    CheckBox& check = page.Add<CheckBox>("check");
    OptionButton& option = page.Add<OptionButton>("option");
    PictureBox& lower = page.Add<PictureBox>("lower");
    PictureBox& upper = page.Add<PictureBox>("upper");

    // The page is hidden before form.Show, so Show makes none of its windows; the test checks this
    // before any row runs. Every move is done before the host is attached.
    HiddenPage() {
        host.SetQuitWhenClosed(false);
        form.Move(0, 0, 7500, 6000);
        page.Move(0, 0, 7000, 5000);
        page.SetVisible(false);
        text.Move(120, 120, 3000, 360);
        button.Move(120, 600, 1500, 450);
        check.Move(120, 1200, 2000, 360);
        option.Move(120, 1700, 2000, 360);
        lower.Move(3600, 120, 1500, 1500);
        // The upper box was added after the lower one and overlaps it, so the rows that reorder
        // the two can see a change.
        upper.Move(4200, 600, 1500, 1500);  // over a part of the lower one
        form.AttachHost(&host);
        form.Show();
    }

    // Gives nullptr for a control whose window has not been made; IsWindowVisible then returns
    // FALSE.
    HWND Window(const Control& control) { return host.WindowOf(control); }
    // Handles what showing the page left pending before any row reads its window back, as the
    // picture box row needs for its pixel.
    void ShowPage() {
        page.SetVisible(true);
        host.ProcessPending();
    }
};

// Reads at most 63 characters, which is enough for every caption and text the rows set.
std::wstring TextOf(HWND hwnd) {
    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
}

// WM_GETFONT returns the font handle the window was given. If it returns none, GetObjectW fills
// nothing, the zeroed LOGFONTW stays, and the row fails on its face name.
LOGFONTW FontOf(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The colours the control's parent gives it to paint with, asked as the control asks.
struct Painted {
    COLORREF text, back;
};
// Sends the parent the WM_CTLCOLOR* message the control itself would send, with a device context
// of the test's own. The parent sets the text colour on that context and returns the brush, and
// the brush's colour is read as the background.
Painted ColoursOf(HWND hwnd, UINT askedWith) {
    const win32::MemoryDc dc(nullptr);
    const auto brush =
        reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd), askedWith, reinterpret_cast<WPARAM>(dc.Get()),
                                              reinterpret_cast<LPARAM>(hwnd)));
    LOGBRUSH back{};
    GetObjectW(brush, sizeof back, &back);
    return {GetTextColor(dc.Get()), back.lbColor};
}

// Both font rows expect this face and FW_BOLD once the page shows.
const Font kBoldKai{u"楷体_GB2312", 12, true};

// setWhileHidden runs while the page is hidden. expectOnceShown runs after ShowPage. name becomes
// the test's name.
struct Row {
    const char* name;
    std::function<void(HiddenPage&)> setWhileHidden;
    std::function<void(HiddenPage&)> expectOnceShown;
};

// The static is built on the first call and kept for the run. Each name must be unique and use
// only letters, digits and underscores, because it becomes a gtest test name.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {"TextBoxText", [](HiddenPage& p) { p.text.SetText(u"C:\\Zelvani"); },
         [](HiddenPage& p) { EXPECT_EQ(TextOf(p.Window(p.text)), L"C:\\Zelvani"); }},
        {"CommandButtonCaption", [](HiddenPage& p) { p.button.SetCaption(u"下一步"); },
         [](HiddenPage& p) { EXPECT_EQ(TextOf(p.Window(p.button)), L"下一步"); }},
        {"CheckBoxCaption", [](HiddenPage& p) { p.check.SetCaption(u"我同意"); },
         [](HiddenPage& p) { EXPECT_EQ(TextOf(p.Window(p.check)), L"我同意"); }},
        {"OptionButtonCaption", [](HiddenPage& p) { p.option.SetCaption(u"不同意"); },
         [](HiddenPage& p) { EXPECT_EQ(TextOf(p.Window(p.option)), L"不同意"); }},
        {"CheckBoxValue", [](HiddenPage& p) { p.check.SetValue(CheckState::Checked); },
         [](HiddenPage& p) { EXPECT_EQ(SendMessageW(p.Window(p.check), BM_GETCHECK, 0, 0), BST_CHECKED); }},
        {"OptionButtonValue", [](HiddenPage& p) { p.option.SetValue(true); },
         [](HiddenPage& p) { EXPECT_EQ(SendMessageW(p.Window(p.option), BM_GETCHECK, 0, 0), BST_CHECKED); }},
        {"TextBoxFont", [](HiddenPage& p) { p.text.SetFont(kBoldKai); },
         [](HiddenPage& p) {
             const LOGFONTW font = FontOf(p.Window(p.text));
             EXPECT_EQ(std::wstring(font.lfFaceName), L"楷体_GB2312");
             EXPECT_EQ(font.lfWeight, FW_BOLD);
         }},
        {"CommandButtonFont", [](HiddenPage& p) { p.button.SetFont(kBoldKai); },
         [](HiddenPage& p) {
             const LOGFONTW font = FontOf(p.Window(p.button));
             EXPECT_EQ(std::wstring(font.lfFaceName), L"楷体_GB2312");
             EXPECT_EQ(font.lfWeight, FW_BOLD);
         }},
        {"TextBoxColours",
         [](HiddenPage& p) {
             // Colours are kept with red in the low byte: 0x00E0FFFF has red 0xFF, green 0xFF and
             // blue 0xE0, which is RGB(0xFF, 0xFF, 0xE0).
             p.text.SetForeColor(0x000000FF);
             p.text.SetBackColor(0x00E0FFFF);
         },
         [](HiddenPage& p) {
             const Painted colours = ColoursOf(p.Window(p.text), WM_CTLCOLOREDIT);
             EXPECT_EQ(colours.text, RGB(0xFF, 0, 0));
             EXPECT_EQ(colours.back, RGB(0xFF, 0xFF, 0xE0));
         }},
        {"CheckBoxColours",
         [](HiddenPage& p) {
             p.check.SetForeColor(0x00008000);
             p.check.SetBackColor(0x00FF0000);
         },
         [](HiddenPage& p) {
             const Painted colours = ColoursOf(p.Window(p.check), WM_CTLCOLORSTATIC);
             EXPECT_EQ(colours.text, RGB(0, 0x80, 0));
             EXPECT_EQ(colours.back, RGB(0, 0, 0xFF));
         }},
        {"PictureBoxBackColour", [](HiddenPage& p) { p.lower.SetBackColor(0x0000FF00); },
         [](HiddenPage& p) {
             testing::WindowDriver driver(p.host);
             HWND box = p.Window(p.lower);
             // Waits until the box has no update region left, so the pixel at (10, 10) is read
             // after the back colour has been painted.
             ASSERT_TRUE(driver.PumpUntil([&] { return !GetUpdateRect(box, nullptr, FALSE); }));
             EXPECT_EQ(testing::WindowDriver::ScreenCopy(box).At(10, 10), RGB(0, 0xFF, 0));
         }},
        {"TextBoxLocked", [](HiddenPage& p) { p.text.SetLocked(true); },
         [](HiddenPage& p) { EXPECT_TRUE(GetWindowLongPtrW(p.Window(p.text), GWL_STYLE) & ES_READONLY); }},
        {"TextBoxEnabled", [](HiddenPage& p) { p.text.SetEnabled(false); },
         [](HiddenPage& p) { EXPECT_FALSE(IsWindowEnabled(p.Window(p.text))); }},
        {"CommandButtonEnabled", [](HiddenPage& p) { p.button.SetEnabled(false); },
         [](HiddenPage& p) { EXPECT_FALSE(IsWindowEnabled(p.Window(p.button))); }},
        {"PictureBoxEnabled", [](HiddenPage& p) { p.lower.SetEnabled(false); },
         [](HiddenPage& p) { EXPECT_FALSE(IsWindowEnabled(p.Window(p.lower))); }},
        {"CheckBoxHidden", [](HiddenPage& p) { p.check.SetVisible(false); },
         [](HiddenPage& p) {
             // A hidden check box still has no window after the page shows, while the option
             // button beside it does show.
             EXPECT_FALSE(p.host.HasWindow(p.check)) << "a control that does not show is not made";
             EXPECT_FALSE(IsWindowVisible(p.Window(p.check)));
             EXPECT_TRUE(IsWindowVisible(p.Window(p.option)));
         }},
        {"TextBoxHiddenAndShownAgain",
         [](HiddenPage& p) {
             p.text.SetVisible(false);
             p.text.SetVisible(true);
         },
         [](HiddenPage& p) { EXPECT_TRUE(IsWindowVisible(p.Window(p.text))); }},
        {"PictureBoxBroughtToFront", [](HiddenPage& p) { p.page.BringToFront(p.lower); },
         [](HiddenPage& p) { EXPECT_EQ(GetWindow(p.Window(p.lower), GW_HWNDNEXT), p.Window(p.upper)); }},
        {"PictureBoxSentToBack",
         [](HiddenPage& p) {
             // Moving upper to the back leaves lower, which was added after the other controls, at
             // the top of the page's windows.
             p.page.SendToBack(p.upper);
         },
         [](HiddenPage& p) {
             // GW_HWNDLAST returning the window itself means it is the bottom sibling;
             // GW_HWNDFIRST returning lower means lower is the top sibling.
             EXPECT_EQ(GetWindow(p.Window(p.upper), GW_HWNDLAST), p.Window(p.upper));
             EXPECT_EQ(GetWindow(p.Window(p.lower), GW_HWNDFIRST), p.Window(p.lower));
         }},
        {"TextBoxFocus", [](HiddenPage& p) { p.text.SetFocus(); },
         [](HiddenPage& p) { EXPECT_EQ(GetFocus(), p.Window(p.text)); }},
        {"CommandButtonFocus", [](HiddenPage& p) { p.button.SetFocus(); },
         [](HiddenPage& p) { EXPECT_EQ(GetFocus(), p.Window(p.button)); }},
    };
    return rows;
}

// gtest finds this through argument-dependent lookup and prints a row by its name instead of as
// raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class SetWhileHiddenThenShown : public ::testing::TestWithParam<Row> {};

// Each run builds a fresh HiddenPage, so no row sees what another row set.
TEST_P(SetWhileHiddenThenShown, ReachesTheWindow) {
    HiddenPage page;
    ASSERT_FALSE(page.host.HasWindow(page.page)) << "the hidden page was made before it showed";
    GetParam().setWhileHidden(page);
    page.ShowPage();
    // Without this check, a row's expectation could pass or fail because the page never showed
    // rather than because of what the row set.
    ASSERT_TRUE(IsWindowVisible(page.Window(page.page)));
    GetParam().expectOnceShown(page);
}

// The naming function reuses each row's name, so a failure names the kind and property that
// failed.
INSTANTIATE_TEST_SUITE_P(EveryKindAndProperty, SetWhileHiddenThenShown, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvani::forms
