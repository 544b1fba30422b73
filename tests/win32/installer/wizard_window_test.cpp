// The wizard on the real host: clicks posted to its window at the painted buttons' pixels move
// it through its six pages, the page panels are real windows that show and hide, and the
// installation writes into a temporary folder. With ZELVANI_SHOTS set, each page's picture is
// saved there as page-N.bmp (the tour uses them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "InstallerWin32Rig.h"
#include "../WindowDriver.h"

namespace zelvani {
namespace {

using installer::Form1;
using testing::InstallerWin32Rig;
using testing::TempFolder;
namespace fs = std::filesystem;

class WizardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rig_.Start();
        window_ = rig_.host.WindowOf(form_);
        ASSERT_NE(window_, nullptr);
        if (const char* shots = std::getenv("ZELVANI_SHOTS")) shots_ = shots;
    }

    // A left click at the middle of a windowless control of the window, handled at once.
    void ClickAt(const forms::Control& control) {
        driver_.Click(control);
        rig_.host.ProcessPending();
    }

    bool PanelShows(const forms::Control* panel) const { return IsWindowVisible(rig_.host.WindowOf(*panel)) != FALSE; }

    void Shot(int page) {
        if (shots_.empty()) return;
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        rig_.host.ProcessPending();
        testing::WindowDriver::ScreenCopy(window_).SaveBmp(fs::path(shots_) / ("page-" + std::to_string(page) + ".bmp"));
    }

    TempFolder temp_;
    InstallerWin32Rig rig_;
    Form1& form_ = rig_.form;
    testing::WindowDriver driver_{rig_.host};
    HWND window_ = nullptr;
    std::string shots_;
};

TEST_F(WizardWindow, WalksThroughTheSixPagesAndInstalls) {
    // A borderless, fixed window, centred, kept off the task bar.
    EXPECT_EQ(GetWindowLongW(window_, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_NE(GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
    RECT outer;
    GetWindowRect(window_, &outer);
    EXPECT_EQ(outer.right - outer.left, 502);
    EXPECT_EQ(outer.bottom - outer.top, 396);
    EXPECT_LE(std::abs((outer.left + outer.right) - GetSystemMetrics(SM_CXSCREEN)), 1);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - GetSystemMetrics(SM_CYSCREEN)), 1);

    ASSERT_EQ(form_.curPage, installer::kWelcomePage);
    Shot(0);
    ClickAt(*form_.cmdback);  // covered: nothing
    EXPECT_EQ(form_.curPage, installer::kWelcomePage);
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kAgreementPage);
    EXPECT_TRUE(PanelShows(form_.Picture1));
    // The agreement in its read-only box, with the name put in.
    HWND agreement = rig_.host.WindowOf(*form_.Text1);
    EXPECT_NE(GetWindowLongW(agreement, GWL_STYLE) & ES_READONLY, 0);
    wchar_t firstLine[64] = {};
    GetWindowTextW(agreement, firstLine, 16);
    EXPECT_EQ(std::wstring(firstLine).substr(0, 15), L"《Zelvani》软件使用协议");
    Shot(1);

    ClickAt(*form_.cmdnext);  // not yet accepted: Next is covered
    EXPECT_EQ(form_.curPage, installer::kAgreementPage);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    EXPECT_EQ(SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(rig_.host.WindowOf(*form_.Option2), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kFolderPage);
    EXPECT_TRUE(PanelShows(form_.Picture2));
    EXPECT_FALSE(PanelShows(form_.Picture1));

    // The destination typed into the real edit box.
    HWND path = rig_.host.WindowOf(*form_.Text2);
    wchar_t shown[MAX_PATH] = {};
    GetWindowTextW(path, shown, MAX_PATH);
    EXPECT_STREQ(shown, L"C:\\Program Files\\Zelvani");
    const fs::path folder = temp_ / "Zelvani";
    SetWindowTextW(path, folder.c_str());
    rig_.host.ProcessPending();
    EXPECT_EQ(form_.Text2->Text(), testing::U16(folder));
    Shot(2);

    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kReadyPage);
    EXPECT_TRUE(PanelShows(form_.Picture3));
    EXPECT_FALSE(IsWindowVisible(rig_.host.WindowOf(*form_.Picture5)));
    Shot(3);

    // The installing page, seen between the installation's steps.
    bool sawInstalling = false;
    rig_.events.after = [&] {
        if (sawInstalling || form_.curPage != installer::kInstallingPage) return;
        sawInstalling = true;
        EXPECT_TRUE(IsWindowVisible(rig_.host.WindowOf(*form_.Picture5)));
        Shot(4);
    };
    ClickAt(*form_.cmdnext);
    rig_.events.after = nullptr;
    EXPECT_TRUE(sawInstalling);
    ASSERT_EQ(form_.curPage, installer::kFinishedPage);
    EXPECT_TRUE(PanelShows(form_.Picture4));
    EXPECT_EQ(testing::FileBytes(folder / "Zelvani.exe"), testing::FileBytes(ZELVANI_READER_EXE));
    EXPECT_EQ(SendMessageW(rig_.host.WindowOf(*form_.Check1), BM_GETCHECK, 0, 0), BST_CHECKED);
    Shot(5);

    ClickAt(*form_.Image3);
    ASSERT_TRUE(rig_.end.exitCode.has_value());
    ASSERT_EQ(rig_.processes.started.size(), 1u);
    EXPECT_EQ(rig_.processes.started[0], testing::U16(folder / "Zelvani.exe"));
    EXPECT_TRUE(rig_.messages.shown.empty());
}

TEST_F(WizardWindow, TheCheckBoxUntickedByAClickStartsNothing) {
    ClickAt(*form_.cmdnext);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    SetWindowTextW(rig_.host.WindowOf(*form_.Text2), (temp_ / "Zelvani").c_str());
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kFinishedPage);
    SendMessageW(rig_.host.WindowOf(*form_.Check1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    EXPECT_EQ(form_.Check1->Value(), forms::CheckState::Unchecked);
    ClickAt(*form_.Image3);
    EXPECT_TRUE(rig_.end.exitCode.has_value());
    EXPECT_TRUE(rig_.processes.started.empty());
}

TEST_F(WizardWindow, AWindowClosedDuringTheInstallationStillEndsTheMessageLoop) {
    ClickAt(*form_.cmdnext);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    SetWindowTextW(rig_.host.WindowOf(*form_.Text2), (temp_ / "Zelvani").c_str());
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kReadyPage);

    // The system asks the window to close (Alt+F4, a shutdown) while the installation pumps.
    bool closeSent = false;
    rig_.events.after = [&] {
        if (closeSent) return;
        closeSent = true;
        PostMessageW(window_, WM_CLOSE, 0, 0);
    };
    ClickAt(*form_.cmdnext);
    rig_.events.after = nullptr;
    ASSERT_TRUE(closeSent);
    EXPECT_FALSE(IsWindow(window_));
    // The installation ran to its end, and the quit that the closed window asked for is still
    // there for the program's message loop.
    EXPECT_EQ(testing::FileBytes(temp_ / "Zelvani" / "Zelvani.exe"), testing::FileBytes(ZELVANI_READER_EXE));
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace zelvani
