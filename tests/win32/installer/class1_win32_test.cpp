// The dialog wrapper on the system's own dialogs under Wine. Each dialog is answered from a
// hook the moment it becomes active, so that the modal call returns without a person.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <functional>
#include <string>

#include "installer/Class1.h"
#include "win32/system/Win32CommonDialogs.h"

namespace zelvani::installer {
namespace {

// Answers the next dialog that becomes active on this thread, once.
class DialogAnswerer {
public:
    // Hooks this thread only, so the dialogs that a modal call on this same thread opens reach the
    // hook. current_ points at this object because the static hook procedure has no other way to
    // find it; only one answerer may exist at a time.
    explicit DialogAnswerer(std::function<void(HWND)> answer) : answer_(std::move(answer)) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    // Unhooks before clearing current_, so the hook never runs while current_ is null partway
    // through.
    ~DialogAnswerer() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    bool Answered() const { return answered_; }
    std::string dialogTitle;

private:
    // HCBT_ACTIVATE arrives just before a window becomes active, with its handle in wParam; the
    // first such window is taken to be the dialog. answered_ is set before answer_ runs, so
    // windows activated during the answer are passed over. Every call is handed on to the next
    // hook.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        DialogAnswerer* self = current_;
        if (code == HCBT_ACTIVATE && self && !self->answered_) {
            const HWND dialog = reinterpret_cast<HWND>(wParam);
            char title[256] = {};
            GetWindowTextA(dialog, title, sizeof title);
            self->dialogTitle = title;
            self->answered_ = true;
            self->answer_(dialog);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline DialogAnswerer* current_ = nullptr;
    std::function<void(HWND)> answer_;
    HHOOK hook_ = nullptr;
    bool answered_ = false;
};

// The click is posted rather than sent, so it is handled by the dialog's own message loop after
// the hook has returned.
void Press(HWND dialog, int button) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

class Class1OnWine : public ::testing::Test {
protected:
    win32::Win32CommonDialogs dialogs_;
    // Declared after dialogs_, so the real common dialogs exist before the object that uses them
    // is built.
    Class1 object_{dialogs_};
};

TEST_F(Class1OnWine, TheFolderBrowserCancelledGivesNothing) {
    DialogAnswerer answer([](HWND dialog) { Press(dialog, IDCANCEL); });
    EXPECT_EQ(object_.getFolder(0, u"请选择文件夹"), u"");
    EXPECT_TRUE(answer.Answered());
}

TEST_F(Class1OnWine, TheFolderBrowserGivesTheChosenFolder) {
    struct Case {
        const char* select;
        std::u16string result;
    };
    for (const Case& c : {Case{"C:\\", u"C:\\"}, Case{"C:\\windows", u"C:\\windows"}}) {
        DialogAnswerer answer([&](HWND dialog) {
            // TRUE makes lParam a path string. The selection is posted before the OK press, so it
            // is queued first and handled first.
            PostMessageW(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(c.select));
            Press(dialog, IDOK);
        });
        std::u16string chosen = object_.getFolder(0, u"请选择文件夹");
        // Both sides are lowered because the returned path's letter case can differ from the
        // selected path's; only ASCII A to Z are mapped.
        for (char16_t& ch : chosen) ch = ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch;
        std::u16string expected = c.result;
        for (char16_t& ch : expected) ch = ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch;
        EXPECT_EQ(chosen, expected) << c.select;
        EXPECT_TRUE(answer.Answered());
    }
}

TEST_F(Class1OnWine, TheFolderBrowserGivesAFolderNamedInAnyScriptExactly) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // Greek, Hangul and Latin with a tilde: none of them in code page 936.
    const std::wstring folder = std::wstring(temp) + L"zelvani-Ζελβανι 가족 ñandú";
    CreateDirectoryW(folder.c_str(), nullptr);
    wchar_t longForm[MAX_PATH] = {};
    // The long form is taken so that the expected string is the full name rather than a short
    // alias.
    ASSERT_GT(GetLongPathNameW(folder.c_str(), longForm, MAX_PATH), 0u);
    PIDLIST_ABSOLUTE item = ILCreateFromPathW(longForm);
    ASSERT_NE(item, nullptr);
    DialogAnswerer answer([&](HWND dialog) {
        // FALSE makes lParam an item ID list rather than a string, so names outside the ANSI code
        // page reach the dialog unchanged.
        PostMessageW(dialog, BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(item));
        Press(dialog, IDOK);
    });
    const std::u16string chosen = object_.getFolder(0, u"请选择文件夹");
    // The item is freed only after the modal call returns, because the posted message points to
    // it.
    ILFree(item);
    RemoveDirectoryW(folder.c_str());
    EXPECT_TRUE(answer.Answered());
    // Compared exactly, with no case folding, so every character of each script must survive.
    EXPECT_EQ(std::wstring(chosen.begin(), chosen.end()), std::wstring(longForm));
}

TEST_F(Class1OnWine, TheOpenDialogCancelledGivesNothingAndSetsTheInitialFolder) {
    DialogAnswerer answer([](HWND dialog) { Press(dialog, IDCANCEL); });
    EXPECT_EQ(object_.ShowOpen(0), u"");
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(answer.dialogTitle, "Open File");
    // ShowOpen sets initdir even when the dialog is cancelled.
    EXPECT_EQ(object_.initdir, u"C:\\");
}

TEST_F(Class1OnWine, TheFileDialogsGiveTheChosenName) {
    for (bool open : {true, false}) {
        DialogAnswerer answer([](HWND dialog) {
            // The name field: a combo box's edit in the newer dialog, a plain edit in the older.
            const int field = GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
            SetDlgItemTextA(dialog, field, "C:\\windows\\win.ini");
            Press(dialog, IDOK);
        });
        std::u16string chosen = open ? object_.ShowOpen(0) : object_.ShowSave(0);
        for (char16_t& ch : chosen) ch = ch >= u'A' && ch <= u'Z' ? ch - u'A' + u'a' : ch;
        // CommDlgExtendedError is printed so that a failed dialog shows its error code.
        EXPECT_EQ(chosen, u"c:\\windows\\win.ini") << "dialog error " << CommDlgExtendedError();
        EXPECT_EQ(answer.dialogTitle, open ? "Open File" : "Save File");
    }
}

TEST_F(Class1OnWine, TheColourDialogCancelledGivesMinusOneAndKeepsTheCustomColours) {
    const platform::CustomColours before = object_.CustomColours();
    {
        // The inner scope destroys this answerer before the next one is made, because both would
        // use the single current_.
        DialogAnswerer answer([](HWND dialog) { Press(dialog, IDCANCEL); });
        EXPECT_EQ(object_.ShowColor(0), -1);
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(object_.CustomColours(), before);
    DialogAnswerer answer([](HWND dialog) { Press(dialog, IDOK); });
    EXPECT_NE(object_.ShowColor(0), -1);
    EXPECT_TRUE(answer.Answered());
}

}  // namespace
}  // namespace zelvani::installer
