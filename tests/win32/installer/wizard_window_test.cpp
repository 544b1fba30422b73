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

    bool PanelShows(const forms::Control* panel) { return IsWindowVisible(rig_.host.WindowOf(*panel)) != FALSE; }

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

// A double-click is one click: on Next of the agreement, folder and ready pages it moves one
// page, even where the first click puts Finish in Next's place; the start box turns over once.
TEST_F(WizardWindow, ADoubleClickMovesOnePageAndTurnsTheBoxOverOnce) {
    ASSERT_TRUE(driver_.TakesDoubleClicks(*form_.cmdnext));
    ClickAt(*form_.cmdnext);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    ASSERT_EQ(form_.curPage, installer::kAgreementPage);

    driver_.DoubleClick(*form_.cmdnext);
    rig_.host.ProcessPending();
    ASSERT_EQ(form_.curPage, installer::kFolderPage);
    SetWindowTextW(rig_.host.WindowOf(*form_.Text2), (temp_ / "Zelvani").c_str());
    rig_.host.ProcessPending();

    driver_.DoubleClick(*form_.cmdnext);
    rig_.host.ProcessPending();
    ASSERT_EQ(form_.curPage, installer::kReadyPage);

    driver_.DoubleClick(*form_.cmdnext);  // the second press arrives while the installation pumps
    rig_.host.ProcessPending();
    ASSERT_EQ(form_.curPage, installer::kFinishedPage);
    EXPECT_FALSE(rig_.end.exitCode.has_value());
    EXPECT_TRUE(rig_.processes.started.empty());

    driver_.DoubleClick(*form_.Check1);
    rig_.host.ProcessPending();
    EXPECT_EQ(form_.Check1->Value(), forms::CheckState::Unchecked);
    EXPECT_EQ(SendMessageW(rig_.host.WindowOf(*form_.Check1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ClickAt(*form_.Image3);
    EXPECT_TRUE(rig_.end.exitCode.has_value());
    EXPECT_TRUE(rig_.processes.started.empty());
}

// A control the user clicks takes the focus and becomes the one the wizard knows of: Cancel
// answered No gives it back there.
TEST_F(WizardWindow, CancelAnsweredNoReturnsTheFocusToTheControlClicked) {
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kAgreementPage);
    HWND agree = rig_.host.WindowOf(*form_.Option1);
    ASSERT_NE(GetFocus(), agree);
    testing::WindowDriver::ClickAt(agree, POINT{10, 8});
    rig_.host.ProcessPending();
    ASSERT_TRUE(form_.Option1->Value());
    ASSERT_EQ(GetFocus(), agree);
    EXPECT_EQ(form_.ActiveControl(), form_.Option1);

    rig_.messages.answers = {platform::MessageAnswer::No};
    ClickAt(*form_.cmdcanel);
    ASSERT_EQ(rig_.messages.shown.size(), 1u);
    EXPECT_EQ(GetFocus(), agree);
}

// Another window active meanwhile (a dialog, a message box, another program): back in the
// wizard, the focus is where the user left it, not on the window itself.
TEST_F(WizardWindow, TheFocusComesBackWhereItWasWhenTheWindowIsActiveAgain) {
    ClickAt(*form_.cmdnext);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kFolderPage);
    HWND path = rig_.host.WindowOf(*form_.Text2);
    ASSERT_EQ(GetFocus(), path);

    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetActiveWindow(other);
    ASSERT_TRUE(driver_.PumpUntil([&] { return GetActiveWindow() == other; }));
    SetActiveWindow(window_);
    EXPECT_TRUE(driver_.PumpUntil([&] { return GetActiveWindow() == window_ && GetFocus() == path; }))
        << "the focus went to " << GetFocus() << " instead of the path box " << path;
    DestroyWindow(other);
}

TEST_F(WizardWindow, AQuitDuringTheInstallationStillEndsTheMessageLoop) {
    ClickAt(*form_.cmdnext);
    SendMessageW(rig_.host.WindowOf(*form_.Option1), BM_CLICK, 0, 0);
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    SetWindowTextW(rig_.host.WindowOf(*form_.Text2), (temp_ / "Zelvani").c_str());
    rig_.host.ProcessPending();
    ClickAt(*form_.cmdnext);
    ASSERT_EQ(form_.curPage, installer::kReadyPage);

    // The system asks the program to quit (a shutdown) while the installation pumps.
    bool quitSent = false;
    rig_.events.after = [&] {
        if (quitSent) return;
        quitSent = true;
        PostQuitMessage(0);
    };
    ClickAt(*form_.cmdnext);
    rig_.events.after = nullptr;
    ASSERT_TRUE(quitSent);
    // The installation ran to its end, and the quit is still there for the program's message loop.
    EXPECT_EQ(testing::FileBytes(temp_ / "Zelvani" / "Zelvani.exe"), testing::FileBytes(ZELVANI_READER_EXE));
    EXPECT_EQ(form_.curPage, installer::kFinishedPage);
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The system's close request, the two ways a user gives it: Alt+F4 (which the window's default
// handling turns into the close command) and the close command of the window menu or taskbar.
enum class CloseWay { AltF4, CloseCommand };

void RequestClose(HWND window, CloseWay way) {
    if (way == CloseWay::AltF4) {
        // Key down of F4 with Alt held: context bit 29, scan code 0x3E, repeat count 1.
        PostMessageW(window, WM_SYSKEYDOWN, VK_F4, (1 << 29) | (0x3E << 16) | 1);
    } else {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

const char* Name(CloseWay way) { return way == CloseWay::AltF4 ? "Alt+F4" : "close command"; }

// Pumps until the condition holds, at most a bounded number of passes.
template <class Condition>
bool PumpUntil(testing::InstallerWin32Rig& rig, Condition done) {
    for (int pass = 0; pass < 200 && !done(); ++pass) {
        rig.host.ProcessPending();
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return done();
}

// Takes a fresh wizard to a page the way a user does: clicks, the agreement accepted, a folder
// typed, the installation run for the finished page.
void WalkTo(testing::InstallerWin32Rig& rig, HWND window, int16_t page, const fs::path& folder) {
    const auto next = [&] {
        const forms::Control& c = *rig.form.cmdnext;
        const int x = static_cast<int>((c.Left() + c.Width() / 2) / 15);
        const int y = static_cast<int>((c.Top() + c.Height() / 2) / 15);
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        rig.host.ProcessPending();
    };
    while (rig.form.curPage < page) {
        if (rig.form.curPage == installer::kAgreementPage) {
            SendMessageW(rig.host.WindowOf(*rig.form.Option1), BM_CLICK, 0, 0);
            rig.host.ProcessPending();
        }
        if (rig.form.curPage == installer::kFolderPage) {
            SetWindowTextW(rig.host.WindowOf(*rig.form.Text2), folder.c_str());
            rig.host.ProcessPending();
        }
        const int16_t before = rig.form.curPage;
        next();
        if (rig.form.curPage == before) return;
    }
}

TEST(WizardCloseRequest, ActsAsTheCloseCrossOnEveryPage) {
    using installer::kFinishedPage;
    using installer::kReadyPage;
    using installer::kWelcomePage;
    using platform::MessageAnswer;
    for (CloseWay way : {CloseWay::AltF4, CloseWay::CloseCommand}) {
        for (int16_t page = kWelcomePage; page <= kFinishedPage; ++page) {
            if (page == installer::kInstallingPage) continue;  // below: it arrives while installing
            for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
                // Nothing is asked on the finished page; Yes ends the program alike on every page
                // that asks (the native state table holds them all), so once here is enough.
                if (answer == MessageAnswer::Yes && page != kWelcomePage) continue;
                SCOPED_TRACE(std::string(Name(way)) + " on page " + std::to_string(page) +
                             (page < kFinishedPage ? (answer == MessageAnswer::No ? ", answered No" : ", answered Yes")
                                                   : ""));
                TempFolder temp;
                testing::InstallerWin32Rig rig;
                rig.Start();
                HWND window = rig.host.WindowOf(rig.form);
                WalkTo(rig, window, page, temp / "Zelvani");
                ASSERT_EQ(rig.form.curPage, page);
                rig.messages.shown.clear();
                rig.messages.answers = {answer};

                RequestClose(window, way);
                ASSERT_TRUE(PumpUntil(rig, [&] { return !rig.messages.shown.empty() || rig.end.exitCode.has_value(); }))
                    << "the close request did nothing";

                if (page <= kReadyPage) {
                    ASSERT_EQ(rig.messages.shown.size(), 1u);
                    EXPECT_EQ(rig.messages.shown[0].text, u"安装尚未完成，你确定要取消安装吗？");
                    EXPECT_EQ(rig.messages.shown[0].title, u"取消安装");
                    EXPECT_EQ(rig.messages.shown[0].buttons, platform::MessageButtons::YesNo);
                    EXPECT_EQ(rig.end.exitCode.has_value(), answer == MessageAnswer::Yes);
                    if (answer == MessageAnswer::No) {
                        // No keeps everything: the window, its page, what was typed.
                        EXPECT_TRUE(IsWindow(window));
                        EXPECT_TRUE(IsWindowVisible(window));
                        EXPECT_EQ(rig.form.curPage, page);
                    }
                } else {
                    // The finished page ends the program without a question and without the reader.
                    EXPECT_TRUE(rig.messages.shown.empty());
                    EXPECT_EQ(rig.end.exitCode, 0);
                    EXPECT_TRUE(rig.processes.started.empty());
                    EXPECT_EQ(rig.form.Check1->Value(), forms::CheckState::Checked);
                }
                if (rig.end.exitCode) {
                    EXPECT_EQ(*rig.end.exitCode, 0);
                }
            }
        }
    }
}

TEST(WizardCloseRequest, IsIgnoredWhileInstallingAndTheFinishedPageFollows) {
    for (CloseWay way : {CloseWay::AltF4, CloseWay::CloseCommand}) {
        SCOPED_TRACE(Name(way));
        TempFolder temp;
        testing::InstallerWin32Rig rig;
        rig.Start();
        HWND window = rig.host.WindowOf(rig.form);
        WalkTo(rig, window, installer::kReadyPage, temp / "Zelvani");
        ASSERT_EQ(rig.form.curPage, installer::kReadyPage);

        int requests = 0;
        rig.events.after = [&] {
            if (rig.form.curPage == installer::kInstallingPage && requests < 2) {
                ++requests;
                RequestClose(window, way);
            }
        };
        WalkTo(rig, window, installer::kFinishedPage, temp / "Zelvani");
        rig.events.after = nullptr;
        EXPECT_EQ(requests, 2);
        EXPECT_EQ(rig.form.curPage, installer::kFinishedPage);
        EXPECT_TRUE(IsWindow(window));
        EXPECT_TRUE(IsWindowVisible(rig.host.WindowOf(*rig.form.Picture4)));
        EXPECT_TRUE(rig.messages.shown.empty());
        EXPECT_FALSE(rig.end.exitCode.has_value());
        EXPECT_EQ(testing::FileBytes(temp / "Zelvani" / "Zelvani.exe"), testing::FileBytes(ZELVANI_READER_EXE));
    }
}

}  // namespace
}  // namespace zelvani
