// The reader as a program: one instance at a time, and the exit question on Alt+F4 and on
// closing, answered in the system's own message box.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StartedProgram.h"

namespace zelvani {
namespace {

using testing::AwaitWindow;

// A started copy of the reader.
class ReaderProcess : public testing::StartedProgram {
public:
    ReaderProcess() : StartedProgram(ZELVANI_READER_EXE) {}
};

std::wstring TextOf(HWND hwnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

// The texts of a dialog's static controls: a message box's message is one of them.
std::vector<std::wstring> StaticTexts(HWND dialog) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (_wcsicmp(name, L"Static") == 0) reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(TextOf(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& wanted) {
    for (const auto& text : texts) {
        if (text == wanted) return true;
    }
    return false;
}

// Waits, bounded, until the dialog is gone.
bool AwaitClosed(HWND dialog) {
    for (int round = 0; round < 600 && IsWindow(dialog) && IsWindowVisible(dialog); ++round) Sleep(50);
    return !IsWindow(dialog) || !IsWindowVisible(dialog);
}

TEST(ReaderProgram, ASecondStartShowsTheMessageAndEndsWithoutTouchingTheFirst) {
    ReaderProcess first;
    ASSERT_TRUE(first.Started());
    HWND main = AwaitWindow(first.Id(), L"ZelvaniForm");
    ASSERT_NE(main, nullptr);
    RECT placed;
    GetWindowRect(main, &placed);

    ReaderProcess second;
    ASSERT_TRUE(second.Started());
    HWND message = AwaitWindow(second.Id(), L"#32770");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(message), L"提示");
    EXPECT_TRUE(Contains(StaticTexts(message), L"程序已在运行中"));
    EXPECT_EQ(testing::VisibleWindowOf(second.Id(), L"ZelvaniForm"), nullptr);  // its window is never shown

    PostMessageW(message, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(second.Ended(), std::optional<DWORD>(0));
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(IsWindowVisible(main));
    RECT still;
    GetWindowRect(main, &still);
    EXPECT_TRUE(EqualRect(&placed, &still));
    EXPECT_EQ(testing::VisibleWindowOf(first.Id(), L"#32770"), nullptr);
}

TEST(ReaderProgram, AltF4AsksWhetherToExitAndNoKeepsTheWindow) {
    ReaderProcess reader;
    ASSERT_TRUE(reader.Started());
    HWND main = AwaitWindow(reader.Id(), L"ZelvaniForm");
    ASSERT_NE(main, nullptr);

    PostMessageW(main, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));  // Alt+F4
    HWND question = AwaitWindow(reader.Id(), L"#32770");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(TextOf(question), L"提示");
    EXPECT_TRUE(Contains(StaticTexts(question), L"你确定退出程序吗?"));
    EXPECT_NE(GetDlgItem(question, IDYES), nullptr);
    EXPECT_NE(GetDlgItem(question, IDNO), nullptr);

    PostMessageW(question, WM_COMMAND, IDNO, 0);
    ASSERT_TRUE(AwaitClosed(question));
    EXPECT_TRUE(reader.Running());
    EXPECT_TRUE(IsWindowVisible(main));

    PostMessageW(main, WM_CLOSE, 0, 0);  // the close box asks the same
    question = AwaitWindow(reader.Id(), L"#32770");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(Contains(StaticTexts(question), L"你确定退出程序吗?"));
    PostMessageW(question, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(reader.Ended(), std::optional<DWORD>(0));
}

// The reader shows none of the system's controls: the common controls library stays unloaded,
// and its start-up does not pay for it.
TEST(ReaderProgram, ShowsItsWindowWithoutLoadingTheCommonControls) {
    const ReaderProcess reader;
    ASSERT_TRUE(reader.FormShown());
    const std::set<std::wstring> libraries = reader.Libraries();
    EXPECT_TRUE(libraries.contains(L"user32.dll")) << "the loaded libraries could not be listed";
    EXPECT_FALSE(libraries.contains(L"comctl32.dll"));
}

}  // namespace
}  // namespace zelvani
