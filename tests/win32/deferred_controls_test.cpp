// The system's controls on a hidden page get their windows when the page first shows: with what
// was set on them meanwhile, and in their place among their siblings' windows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "WindowDriver.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "win32/Win32FormsHost.h"
#include "win32/Win32ScreenMetrics.h"

namespace zelvani::forms {
namespace {

std::wstring TextOf(HWND hwnd) {
    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
}

TEST(DeferredSystemControls, GetTheirWindowsWhenTheirPageFirstShows) {
    win32::Win32ScreenMetrics screen;
    auto host = std::make_unique<win32::Win32FormsHost>(GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen);
    host->SetQuitWhenClosed(false);

    auto form = std::make_unique<Form>("Form1");
    form->Move(0, 0, 6000, 4500);
    TextBox& onForm = form->Add<TextBox>("onForm");
    onForm.Move(120, 120, 2000, 300);
    PictureBox& page = form->Add<PictureBox>("page");
    page.Move(0, 600, 6000, 3000);
    page.SetVisible(false);
    TextBox& onPage = page.Add<TextBox>("onPage");
    onPage.Move(120, 120, 3000, 300);
    PictureBox& over = page.Add<PictureBox>("over");  // added later: stands above the text box
    over.Move(1500, 0, 3000, 900);
    PictureBox& closedPage = form->Add<PictureBox>("closedPage");
    closedPage.SetVisible(false);
    closedPage.Add<TextBox>("neverShown");

    form->AttachHost(host.get());
    form->Show();
    EXPECT_NE(host->WindowOf(onForm), nullptr) << "a text box that shows is made with the form";
    EXPECT_NE(host->WindowOf(page), nullptr);
    EXPECT_EQ(host->WindowOf(onPage), nullptr) << "the hidden page's text box is made with the form";

    onPage.SetText(u"C:\\Zelvani");
    onPage.SetEnabled(false);
    page.SetVisible(true);
    HWND edit = host->WindowOf(onPage);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(IsWindowVisible(edit));
    EXPECT_FALSE(IsWindowEnabled(edit));
    EXPECT_EQ(TextOf(edit), L"C:\\Zelvani");
    EXPECT_EQ(GetWindow(host->WindowOf(over), GW_HWNDNEXT), edit) << "not right below its later sibling";

    // The form goes with a text box that never showed; nothing of it is left to reach.
    DestroyWindow(host->WindowOf(*form));
    form.reset();
    host.reset();
}

}  // namespace
}  // namespace zelvani::forms
