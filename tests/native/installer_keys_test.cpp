// The wizard's keys on the fake host: the focus follows the page shown, Enter is Next (Finish
// on the last page), Esc the close cross, Tab moves among the page's own controls, and no key
// reaches a control of a hidden page.
#include <gtest/gtest.h>

#include "InstallerRig.h"

namespace zelvani::installer {
namespace {

using platform::MessageAnswer;
using testing::InstallerRig;

constexpr int16_t kSpace = 32;

// Press sends a key with no character attached, so it drives focus, buttons and options; shift
// defaults to 0, and callers pass forms::kShiftMask for Shift+Tab.
void Press(InstallerRig& rig, int16_t key, int16_t shift = 0) { rig.host.PressKey(rig.form, key, shift); }
// Type sends the character both as the key code and as the typed character, which is what a text
// box needs to take the letter; Shift is never held.
void Type(InstallerRig& rig, char16_t c) { rig.host.PressKey(rig.form, static_cast<int16_t>(c), 0, c); }

// Walks to the finished page through the keys alone.
void WalkByKeys(InstallerRig& rig) {
    Press(rig, kKeyEnter);  // welcome → agreement
    Press(rig, kKeyTab);    // to the option group
    Press(rig, kKeyUp);     // "I agree"
    Press(rig, kKeyEnter);  // → folder
    Press(rig, kKeyEnter);  // → ready
    Press(rig, kKeyEnter);  // → installing → finished
}

// Focus runs from the form itself on the welcome page, to the agreement text, to the path box,
// back to the form on the ready and installing pages, and to the start box on the finished page.
TEST(InstallerKeys, TheFocusMovesToThePageShown) {
    InstallerRig rig;
    Form1& form = rig.Start();
    EXPECT_EQ(rig.host.Focus(), &form);
    rig.WalkTo(kAgreementPage);
    EXPECT_EQ(rig.host.Focus(), form.Text1);
    ASSERT_TRUE(rig.Choose(*form.Option1));
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_EQ(rig.host.Focus(), form.Text2);
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_EQ(rig.host.Focus(), &form);  // the ready page has no control of its own
    // Only the first focus seen during the installation is kept, because the during hook can fire
    // several times in one installation.
    const forms::Control* whileInstalling = nullptr;
    rig.events.during = [&] {
        if (!whileInstalling) whileInstalling = rig.host.Focus();
    };
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_EQ(whileInstalling, &form);
    // Asserted before the focus check so that an installation that did not finish is not reported
    // as a focus failure.
    ASSERT_EQ(form.curPage, kFinishedPage);
    EXPECT_EQ(rig.host.Focus(), form.Check1);
}

// What a key used to reach on a page that no longer showed.
TEST(InstallerKeys, KeysReachOnlyThePageShown) {
    {
        // Space on the finished page must reach only Check1; the agreement's options on the hidden
        // panel keep the accepted choice, and Next stays covered.
        SCOPED_TRACE("Space on the finished page");
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kReadyPage);
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        ASSERT_EQ(form.curPage, kFinishedPage);
        Press(rig, kSpace);
        EXPECT_TRUE(form.Option1->Value());  // the agreement as it was accepted
        EXPECT_FALSE(form.ButtonShown(*form.cmdnext));
        // Check1 starts Checked, so Unchecked shows that Space toggled it once and went nowhere
        // else.
        EXPECT_EQ(form.Check1->Value(), forms::CheckState::Unchecked);  // the box that shows took it
    }
    {
        SCOPED_TRACE("typing on the ready page");
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kReadyPage);
        // On the ready page the form holds the focus, so none of these letters may reach the
        // hidden path box or change installDir.
        for (char16_t c : std::u16string(u"xyz")) Type(rig, c);
        EXPECT_EQ(form.Text2->Text(), u"C:\\Program Files\\Zelvani");
        EXPECT_EQ(form.installDir, u"C:\\Program Files\\Zelvani");
    }
    {
        // Focus is left on Command1 before the page changes; Space afterwards must not press that
        // hidden button, which would open the folder browser and record a call.
        SCOPED_TRACE("Space on the ready page");
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kFolderPage);
        Press(rig, kKeyTab);  // to the "更改" button
        ASSERT_EQ(rig.host.Focus(), form.Command1);
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        ASSERT_EQ(form.curPage, kReadyPage);
        Press(rig, kSpace);
        EXPECT_TRUE(rig.dialogs.folderCalls.empty());
        EXPECT_EQ(form.curPage, kReadyPage);
    }
    {
        SCOPED_TRACE("a control of a hidden page that the system left focused");
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kReadyPage);
        // A hidden control given the focus from outside must refuse the key and hand the focus
        // back to the form.
        rig.host.SetFocus(*form.Text2);
        Type(rig, u'x');
        EXPECT_EQ(form.Text2->Text(), u"C:\\Program Files\\Zelvani");
        EXPECT_EQ(rig.host.Focus(), &form);
    }
}

// The folder browser takes the focus while it shows; whatever it answers, typing then goes on
// in the path box.
TEST(InstallerKeys, AfterTheFolderBrowserTypingGoesIntoThePathBox) {
    // chosen is what the folder browser answers, with nullopt meaning cancelled; then is the path
    // box's text after one '2' is typed once the browser has closed.
    struct Case {
        const char* what;
        std::optional<std::u16string> chosen;
        std::u16string then;
    };
    // A chosen folder replaces the path, while cancelling refills the default, so '2' lands at the
    // end of either: "D:\\Kova" becomes "D:\\Kova2".
    const Case cases[] = {
        {"a folder chosen", u"D:\\Kova", u"D:\\Kova2"},
        {"cancelled", std::nullopt, u"C:\\Program Files\\Zelvani2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kFolderPage);
        // Set before Space so that the browser opened by the key gives this case's answer.
        rig.dialogs.folder = c.chosen;
        Press(rig, kKeyTab);  // to "更改"
        Press(rig, kSpace);
        ASSERT_EQ(rig.dialogs.folderCalls.size(), 1u);
        EXPECT_EQ(rig.host.Focus(), form.Text2);
        // The host's focus and the form's ActiveControl must agree, or typing would go to one
        // control while the form records another.
        EXPECT_EQ(form.ActiveControl(), form.Text2);
        Type(rig, u'2');
        EXPECT_EQ(form.Text2->Text(), c.then);
    }
}

TEST(InstallerKeys, EnterIsNextAndFinish) {
    InstallerRig rig;
    Form1& form = rig.Start();
    Press(rig, kKeyEnter);
    ASSERT_EQ(form.curPage, kAgreementPage);
    Press(rig, kKeyEnter);  // Next is covered until the agreement is accepted
    EXPECT_EQ(form.curPage, kAgreementPage);
    ASSERT_TRUE(rig.Choose(*form.Option1));
    Press(rig, kKeyEnter);
    ASSERT_EQ(form.curPage, kFolderPage);
    // Three spaces are refused like an empty path: the page stays and exactly one message is
    // shown.
    form.Text2->UserEdited(u"   ");
    Press(rig, kKeyEnter);  // the folder page's check holds for Enter too
    EXPECT_EQ(form.curPage, kFolderPage);
    EXPECT_EQ(rig.messages.recorded.shown.size(), 1u);
    form.Text2->UserEdited(u"D:\\Kova");
    Press(rig, kKeyEnter);
    ASSERT_EQ(form.curPage, kReadyPage);
    Press(rig, kKeyEnter);
    ASSERT_EQ(form.curPage, kFinishedPage);
    // The installation writes the rig's payload bytes to the typed folder plus the program's file
    // name.
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_FALSE(rig.Ended());
    // Enter on the finished page is Finish: it ends the program and, with Check1 still ticked from
    // start-up, starts the installed program once.
    Press(rig, kKeyEnter);
    EXPECT_TRUE(rig.Ended());
    ASSERT_EQ(rig.processes.started.size(), 1u);  // the box was ticked: the reader starts
    EXPECT_EQ(rig.processes.started[0].text, u"D:\\Kova\\Zelvani.exe");
}

// asks tells whether Esc puts the cancel question; ends tells whether the program may end. Only
// the finished page ends without asking.
TEST(InstallerKeys, EscIsTheCloseCrossOnEveryPage) {
    struct Case {
        int16_t page;
        bool asks;
        bool ends;
    };
    const Case cases[] = {
        {kWelcomePage, true, true}, {kAgreementPage, true, true}, {kFolderPage, true, true},
        {kReadyPage, true, true},   {kFinishedPage, false, true},
    };
    for (const Case& c : cases) {
        for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            SCOPED_TRACE("page " + std::to_string(c.page) + (answer == MessageAnswer::Yes ? ", Yes" : ", No"));
            InstallerRig rig;
            Form1& form = rig.Start();
            // The finished page is reached by installing from the ready page, the same route as in
            // the other tests.
            if (c.page == kFinishedPage) {
                rig.WalkTo(kReadyPage);
                ASSERT_TRUE(rig.Click(*form.cmdnext));
            } else {
                rig.WalkTo(c.page);
            }
            // Messages from the walk are dropped so that only Esc's are counted; one answer is
            // queued for the question.
            rig.messages.recorded.shown.clear();
            rig.messages.recorded.answers = {answer};
            Press(rig, kKeyEscape);
            EXPECT_EQ(rig.messages.recorded.shown.size(), c.asks ? 1u : 0u);
            if (c.asks) EXPECT_EQ(rig.messages.recorded.shown[0].title, u"取消安装");
            // The program ends only when ends holds and either nothing was asked or Yes was
            // answered: the folder page with No gives true && (false || false), so it stays open.
            EXPECT_EQ(rig.Ended(), c.ends && (!c.asks || answer == MessageAnswer::Yes));
            EXPECT_EQ(form.curPage, c.page);
            // Esc never starts the installed program, not even on the finished page with Check1
            // ticked.
            EXPECT_TRUE(rig.processes.started.empty());
        }
    }
}

TEST(InstallerKeys, NoKeyActsWhileInstalling) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kReadyPage);
    int passes = 0;
    rig.events.during = [&] {
        ++passes;
        // Every pass presses all four keys from inside the installation; none may move the page,
        // show a message, end the program or take the focus off the form.
        for (int16_t key : {kKeyEnter, kKeyEscape, kKeyTab, kSpace}) Press(rig, key);
        EXPECT_EQ(form.curPage, kInstallingPage);
        EXPECT_EQ(rig.host.Focus(), &form);
    };
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    // At least three passes shows that the hook ran repeatedly while installing, so keys were
    // tried at several points of the installation.
    EXPECT_GE(passes, 3);
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_FALSE(rig.Ended());
    EXPECT_EQ(form.curPage, kFinishedPage);
}

// order lists the focus expected before each Tab; its last entry equals its first, which proves
// the cycle wraps within the page instead of leaving it.
TEST(InstallerKeys, TabMovesAmongThePagesOwnControls) {
    struct Case {
        int16_t page;
        std::vector<const forms::Control*> (*order)(Form1&);
    };
    // The welcome and ready pages have no control of their own, so the focus stays on the form.
    // The agreement page cycles between the text and Option2, the chosen button at start; the
    // folder page cycles between the path box and Command1.
    const Case cases[] = {
        {kWelcomePage, [](Form1& f) { return std::vector<const forms::Control*>{&f, &f}; }},
        {kAgreementPage, [](Form1& f) { return std::vector<const forms::Control*>{f.Text1, f.Option2, f.Text1}; }},
        {kFolderPage, [](Form1& f) { return std::vector<const forms::Control*>{f.Text2, f.Command1, f.Text2}; }},
        {kReadyPage, [](Form1& f) { return std::vector<const forms::Control*>{&f, &f}; }},
    };
    for (const Case& c : cases) {
        // Each page runs forward and with Shift; with only two stops per page the order is the
        // same both ways.
        for (int16_t shift : {int16_t{0}, forms::kShiftMask}) {
            SCOPED_TRACE("page " + std::to_string(c.page) + (shift ? ", Shift+Tab" : ", Tab"));
            InstallerRig rig;
            Form1& form = rig.Start();
            rig.WalkTo(c.page);
            for (const forms::Control* expected : c.order(form)) {
                EXPECT_EQ(rig.host.Focus(), expected);
                Press(rig, kKeyTab, shift);
            }
            EXPECT_EQ(form.curPage, c.page);
        }
    }
}

TEST(InstallerKeys, ArrowsChooseWithinTheAgreementsOptions) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kAgreementPage);
    // Down while the agreement text has the focus stays in the text; Option2, chosen at start,
    // stays chosen.
    Press(rig, kKeyDown);  // in the agreement text: not the options' business
    EXPECT_TRUE(form.Option2->Value());
    Press(rig, kKeyTab);
    ASSERT_EQ(rig.host.Focus(), form.Option2);
    // Up from Option2 chooses Option1 and takes the focus with it, and accepting the agreement
    // uncovers Next.
    Press(rig, kKeyUp);
    EXPECT_TRUE(form.Option1->Value());
    EXPECT_EQ(rig.host.Focus(), form.Option1);
    EXPECT_TRUE(form.ButtonShown(*form.cmdnext));
    Press(rig, kKeyTab);
    EXPECT_EQ(rig.host.Focus(), form.Text1);
    Press(rig, kKeyTab, forms::kShiftMask);
    EXPECT_EQ(rig.host.Focus(), form.Option1);  // the group's stop is its chosen button
    // Right chooses Option2 again, which withdraws the acceptance and covers Next once more.
    Press(rig, kKeyRight);
    EXPECT_TRUE(form.Option2->Value());
    EXPECT_FALSE(form.ButtonShown(*form.cmdnext));
}

TEST(InstallerKeys, TheWholeWizardByKeys) {
    InstallerRig rig;
    Form1& form = rig.Start();
    // WalkByKeys accepts the default folder, which is why the file is looked for under the default
    // path.
    WalkByKeys(rig);
    ASSERT_EQ(form.curPage, kFinishedPage);
    EXPECT_EQ(rig.files.Find(u"C:\\Program Files\\Zelvani\\Zelvani.exe")->bytes, InstallerRig::Payload());
    // Space reaches Check1, which holds the focus on the finished page, so Finish then ends
    // without starting anything.
    Press(rig, kSpace);  // the start box, unticked
    Press(rig, kKeyEnter);
    EXPECT_TRUE(rig.Ended());
    EXPECT_TRUE(rig.processes.started.empty());
}

}  // namespace
}  // namespace zelvani::installer
