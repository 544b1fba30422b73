// The windows on a hidden page are made when the page first shows (or is drawn on): with what was
// set on them meanwhile, and in their place among their siblings' windows.
#include <gtest/gtest.h>
#include <windows.h>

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

TEST(DeferredWindows, AreMadeWhenTheirPageFirstShowsOrIsDrawnOn) {
    win32::Win32ScreenMetrics screen;
    auto host = std::make_unique<win32::Win32FormsHost>(GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), screen);
    host->SetQuitWhenClosed(false);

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
    closedPage.Add<TextBox>("neverShown").SetVisible(false);
    PictureBox& sheet = closedPage.Add<PictureBox>("sheet");
    sheet.Move(0, 0, 3000, 1000);
    sheet.SetAutoRedraw(true);
    sheet.SetBackColor(0x00FFFFFF);
    sheet.SetForeColor(0x00000000);

    form->AttachHost(host.get());
    form->Show();
    EXPECT_NE(host->WindowOf(onForm), nullptr) << "a text box that shows is made with the form";
    for (const Control* onHiddenPage : {static_cast<const Control*>(&hiddenOnForm), static_cast<const Control*>(&page),
                                        static_cast<const Control*>(&onPage), static_cast<const Control*>(&over)}) {
        EXPECT_EQ(host->WindowOf(*onHiddenPage), nullptr) << onHiddenPage->Name() << " made before it shows";
    }

    // Made on its own into a container that has its window: in its place, below its later sibling.
    hiddenOnForm.SetVisible(true);
    ASSERT_NE(host->WindowOf(hiddenOnForm), nullptr);
    EXPECT_EQ(GetWindow(host->WindowOf(besideIt), GW_HWNDNEXT), host->WindowOf(hiddenOnForm));

    onPage.SetText(u"C:\\Zelvani");
    onPage.SetEnabled(false);
    page.SetVisible(true);
    HWND edit = host->WindowOf(onPage);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(IsWindowVisible(edit));
    EXPECT_FALSE(IsWindowEnabled(edit));
    EXPECT_EQ(TextOf(edit), L"C:\\Zelvani");
    EXPECT_EQ(GetWindow(host->WindowOf(over), GW_HWNDNEXT), edit) << "made with its page: below its later sibling";

    // Drawing on a box of a page still hidden makes its windows, and keeps what was drawn when
    // the page shows.
    sheet.Print(u"第一页");
    ASSERT_NE(host->WindowOf(sheet), nullptr);
    EXPECT_FALSE(IsWindowVisible(host->WindowOf(sheet)));
    const auto inked = [&] {
        const RECT corner{0, 0, 120, 40};
        return 120 * 40 - testing::PixelCopy(host->PersistentImage(sheet), corner).Count(0x00FFFFFF);
    };
    ASSERT_NE(host->PersistentImage(sheet), nullptr);
    EXPECT_GT(inked(), 20);
    closedPage.SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(host->WindowOf(sheet)));
    EXPECT_GT(inked(), 20) << "drawn over again";

    // The form goes with a text box still put off. A later form on the same host still gets its
    // own put-off windows when they show, past where the first form's were noted.
    DestroyWindow(host->WindowOf(*form));
    form.reset();
    auto later = std::make_unique<Form>("Form2");
    later->Move(0, 0, 3000, 2000);
    TextBox& laterBox = later->Add<TextBox>("laterBox");
    laterBox.SetVisible(false);
    later->AttachHost(host.get());
    later->Show();
    EXPECT_EQ(host->WindowOf(laterBox), nullptr);
    laterBox.SetVisible(true);
    EXPECT_NE(host->WindowOf(laterBox), nullptr);
    DestroyWindow(host->WindowOf(*later));
    later.reset();
    host.reset();
}

}  // namespace
}  // namespace zelvani::forms
