// A control's window is made when it first shows with its form, is drawn on or is given the
// focus, and not before; a form's end reaches the host whichever goes first, the form or its
// window (or the host itself).
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "WindowDriver.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"

namespace zelvani::forms {
namespace {

std::wstring TextOf(HWND hwnd) {
    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
}

std::unique_ptr<win32::Win32FormsHost> MakeHost(const platform::ScreenMetrics& screen) {
    auto host = std::make_unique<win32::Win32FormsHost>(GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen);
    host->SetQuitWhenClosed(false);
    return host;
}

TEST(PeerLifecycle, WindowsAreMadeWhenTheyFirstShowAreDrawnOnOrAreFocused) {
    win32::Win32ScreenMetrics screen;
    auto host = MakeHost(screen);

    auto form = std::make_unique<Form>("Form1");
    form->Move(0, 0, 6000, 4500);
    TextBox& onForm = form->Add<TextBox>("onForm");
    onForm.Move(120, 120, 2000, 300);
    TextBox& hiddenOnForm = form->Add<TextBox>("hiddenOnForm");  // shown later, below its later sibling
    hiddenOnForm.Move(2200, 120, 1000, 300);
    hiddenOnForm.SetVisible(false);
    PictureBox& besideIt = form->Add<PictureBox>("besideIt");
    besideIt.Move(2600, 0, 1000, 500);
    PictureBox& page = form->Add<PictureBox>("page");
    page.Move(0, 600, 6000, 3000);
    page.SetVisible(false);
    TextBox& onPage = page.Add<TextBox>("onPage");
    onPage.Move(120, 120, 3000, 300);
    PictureBox& over = page.Add<PictureBox>("over");  // added later: stands above the text box
    over.Move(1500, 0, 3000, 900);
    PictureBox& closedPage = form->Add<PictureBox>("closedPage");
    closedPage.SetVisible(false);
    TextBox& neverShown = closedPage.Add<TextBox>("neverShown");
    neverShown.SetVisible(false);
    PictureBox& sheet = closedPage.Add<PictureBox>("sheet");
    sheet.Move(0, 0, 3000, 1000);
    sheet.SetAutoRedraw(true);
    sheet.SetBackColor(0x00FFFFFF);
    sheet.SetForeColor(0x00000000);
    PictureBox& focusPage = form->Add<PictureBox>("focusPage");
    focusPage.SetVisible(false);
    TextBox& focused = focusPage.Add<TextBox>("focused");

    form->AttachHost(host.get());
    form->Show();
    EXPECT_TRUE(host->HasWindow(onForm)) << "a text box that shows is made with the form";
    for (const Control* putOff : {static_cast<const Control*>(&hiddenOnForm), static_cast<const Control*>(&page),
                                  static_cast<const Control*>(&onPage), static_cast<const Control*>(&over),
                                  static_cast<const Control*>(&sheet), static_cast<const Control*>(&focused)}) {
        EXPECT_FALSE(host->HasWindow(*putOff)) << putOff->Name() << " made before it shows";
    }
    EXPECT_TRUE(host->MissingPictures().empty());
    EXPECT_FALSE(host->HasWindow(page)) << "asking for the missing pictures makes nothing";

    // Made on its own into a container that has its window: in its place, below its later sibling.
    hiddenOnForm.SetVisible(true);
    ASSERT_TRUE(host->HasWindow(hiddenOnForm));
    EXPECT_EQ(GetWindow(host->WindowOf(besideIt), GW_HWNDNEXT), host->WindowOf(hiddenOnForm));

    page.SetVisible(true);
    HWND edit = host->WindowOf(onPage);
    ASSERT_TRUE(host->HasWindow(onPage));
    EXPECT_TRUE(IsWindowVisible(edit));
    EXPECT_EQ(GetWindow(host->WindowOf(over), GW_HWNDNEXT), edit) << "made with its page: below its later sibling";

    // Drawing on a box of a page still hidden makes its window and its containers', and keeps
    // what was drawn when the page shows; the hidden control beside it is still not made.
    sheet.Print(u"第一页");
    ASSERT_TRUE(host->HasWindow(sheet));
    EXPECT_TRUE(host->HasWindow(closedPage));
    EXPECT_FALSE(host->HasWindow(neverShown));
    EXPECT_FALSE(IsWindowVisible(host->WindowOf(sheet)));
    const auto inked = [&] {
        const RECT corner{0, 0, 120, 40};
        return 120 * 40 - testing::PixelCopy(host->PersistentImage(sheet), corner).Count(0x00FFFFFF);
    };
    EXPECT_GT(inked(), 20);
    closedPage.SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(host->WindowOf(sheet)));
    EXPECT_GT(inked(), 20) << "drawn over again";

    // Given the focus on a page still hidden: made then, and focused.
    focused.SetFocus();
    ASSERT_TRUE(host->HasWindow(focused));
    focusPage.SetVisible(true);
    EXPECT_EQ(GetFocus(), host->WindowOf(focused));

    // The form's window goes first (closed by the user), then the form: what the program does
    // to its controls in between makes no window again.
    const HWND formWindow = host->WindowOf(*form);
    DestroyWindow(formWindow);
    EXPECT_FALSE(host->HasWindow(*form));
    EXPECT_FALSE(host->HasWindow(onPage));
    onPage.SetText(u"C:\\Zelvani");
    neverShown.SetVisible(true);
    sheet.Cls();
    onPage.SetFocus();
    EXPECT_EQ(host->WindowOf(*form), nullptr);
    EXPECT_FALSE(host->HasWindow(neverShown));
    form.reset();
    host->ProcessPending();
}

// The form goes first, its windows still open: they go with it, and the host carries on with
// the next form.
TEST(PeerLifecycle, AFormGoneBeforeItsWindowTakesItsWindowsWithIt) {
    win32::Win32ScreenMetrics screen;
    auto host = MakeHost(screen);
    HWND firstWindow = nullptr, firstEdit = nullptr;
    for (int round = 0; round < 3; ++round) {
        auto form = std::make_unique<Form>("Form" + std::to_string(round + 1));
        form->Move(0, 0, 4000, 3000);
        PictureBox& box = form->Add<PictureBox>("box");
        box.Move(0, 0, 3000, 1500);
        box.SetAutoRedraw(true);
        TextBox& text = box.Add<TextBox>("text");
        text.Move(60, 60, 2000, 300);
        form->AttachHost(host.get());
        form->Show();
        box.Print(u"字");
        text.SetText(u"第" + std::u16string(1, u'1' + round));
        const HWND edit = host->WindowOf(text);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(TextOf(edit), L"第" + std::wstring(1, L'1' + round));
        if (round == 0) {
            firstWindow = host->WindowOf(*form);
            firstEdit = edit;
        }
        form.reset();
        EXPECT_FALSE(IsWindow(edit)) << "round " << round;
        host->ProcessPending();
    }
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_FALSE(IsWindow(firstEdit));
}

// The host goes first: it closes the windows it made, and the form it leaves behind carries on
// without one.
TEST(PeerLifecycle, AHostGoneBeforeItsFormLetsGoOfIt) {
    win32::Win32ScreenMetrics screen;
    auto host = MakeHost(screen);
    Form form("Form1");
    form.Move(0, 0, 4000, 3000);
    TextBox& text = form.Add<TextBox>("text");
    form.AttachHost(host.get());
    form.Show();
    const HWND window = host->WindowOf(form);
    ASSERT_NE(window, nullptr);
    host.reset();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(form.GetHost(), nullptr);
    text.SetText(u"仍在");
    form.Add<TextBox>("later").SetFocus();
    EXPECT_EQ(text.Text(), u"仍在");
}

}  // namespace
}  // namespace zelvani::forms
