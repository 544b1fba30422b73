// The installer's wizard on a fake host: its window, its pages, and every move between them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "InstallerRig.h"
#include "installer/Agreement.h"
#include "resources/art/PictureIds.h"

namespace zelvani::installer {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using testing::InstallerRig;

// Decorated name that the form puts in place of each '#' in the agreement and builds into its
// captions.
const std::u16string N = u"《Zelvani》";
// Path that the folder page puts in an empty path box.
const std::u16string kDefault = u"C:\\Program Files\\Zelvani";

// Splits on CR LF only, so a bare CR or LF stays inside its line. The rest after the last break is
// always pushed: "a\r\nb" gives {"a","b"}, "a\r\n" gives {"a",""}, and "" gives {""}.
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Which panel shows and which buttons let their painted button through.
struct PageLook {
    // nullptr means none of the four panels shows, as on the welcome page.
    const forms::PictureBox* panel;
    // Each flag is the expected ButtonShown of Back, Next and Cancel in that order.
    bool back, next, cancel;
};

// Each of Picture1 to Picture4 must be visible exactly when it is the expected panel; a failing
// panel is named in the message.
void ExpectLook(InstallerRig& rig, const PageLook& look) {
    Form1& form = rig.form;
    for (const forms::PictureBox* panel : {form.Picture1, form.Picture2, form.Picture3, form.Picture4})
        EXPECT_EQ(panel->Visible(), panel == look.panel) << panel->Name();
    EXPECT_EQ(form.ButtonShown(*form.cmdback), look.back);
    EXPECT_EQ(form.ButtonShown(*form.cmdnext), look.next);
    EXPECT_EQ(form.ButtonShown(*form.cmdcanel), look.cancel);
}

TEST(InstallerWindow, IsABorderlessCentredSkinOffTheTaskbar) {
    InstallerRig rig;
    Form1& form = rig.Start();
    EXPECT_EQ(form.BorderStyle(), forms::BorderStyle::None);
    EXPECT_FALSE(form.ShowInTaskbar());
    EXPECT_EQ(form.Picture(), forms::BitmapPicture(IDB_SETUP_SKIN));
    EXPECT_EQ(form.Icon(), forms::IconPicture(IDI_SETUP));
    // Sizes and positions are in twips, 15 to a screen pixel as the centring below counts them.
    EXPECT_EQ(form.Width(), 7530);
    EXPECT_EQ(form.Height(), 5940);
    // Centred on the 1024 × 768 screen.
    EXPECT_EQ(form.Left(), (1024 * 15 - 7530) / 2);
    // Worked through: Left is (15360 − 7530) / 2 = 3915 and Top is (11520 − 5940) / 2 = 2790.
    EXPECT_EQ(form.Top(), (768 * 15 - 5940) / 2);
    // A hidden button is covered by the footer-coloured picture; a shown one holds none.
    EXPECT_EQ(form.Image1->Picture(), forms::BitmapPicture(IDB_SETUP_COVER));
    EXPECT_TRUE(form.Image2->Picture().Empty());
    // On the welcome page Back is covered, so it carries the cover picture, while Next is shown
    // and carries none.
    EXPECT_EQ(form.cmdback->Picture(), form.Image1->Picture());
    EXPECT_TRUE(form.cmdnext->Picture().Empty());
}

TEST(InstallerWindow, StartUpShowsTheWelcomePage) {
    InstallerRig rig;
    Form1& form = rig.Start();
    EXPECT_EQ(form.curPage, kWelcomePage);
    EXPECT_EQ(form.decoName, N);
    EXPECT_EQ(form.exeName, u"Zelvani.exe");
    EXPECT_EQ(form.Label12->Caption(), N + u"安装");
    EXPECT_EQ(form.Label3->Caption(), u"欢迎使用");
    EXPECT_EQ(form.Label4->Caption(), u"");
    EXPECT_EQ(form.Label2(0).Caption(), u"欢迎使用 " + N + u" 安装程序。");
    // The payload's size: 3000 bytes.
    EXPECT_EQ(form.Label7(1).Caption(), u"3k");
    // All four panels share one position, so changing pages only changes which panel is visible.
    for (const forms::PictureBox* panel : {form.Picture1, form.Picture2, form.Picture3, form.Picture4}) {
        EXPECT_EQ(panel->Left(), 80) << panel->Name();
        EXPECT_EQ(panel->Top(), 1400) << panel->Name();
    }
    ExpectLook(rig, {nullptr, false, true, true});
    EXPECT_FALSE(form.Image3->Visible());
    // Option2 chosen at start means the agreement is not accepted, which is why Next is covered on
    // first reaching it.
    EXPECT_TRUE(form.Option2->Value());
    EXPECT_FALSE(form.Option1->Value());
    EXPECT_EQ(form.Check1->Value(), forms::CheckState::Checked);
    // The path box stays empty until the folder page first shows and fills it with kDefault.
    EXPECT_TRUE(form.Text2->Text().empty());
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
}

TEST(InstallerAgreement, HasItsPartsInShortLinesAndTheNameForEveryHash) {
    const std::u16string stored = AgreementText();
    const auto lines = Lines(stored);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], u"#软件使用协议");
    EXPECT_EQ(lines[1], u"");
    // Parts separated by one empty line: title, opening, the rights section, the law section.
    std::vector<std::u16string> partHeads;
    // A part begins on any line that follows an empty line; an empty line after an empty line
    // fails at once, so parts are separated by exactly one.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].empty()) {
            ASSERT_FALSE(lines[i].empty()) << "two empty lines in a row at " << i;
            partHeads.push_back(lines[i]);
        }
    }
    // Three heads: the opening after the title, then the two sections; the opening's own text is
    // not checked.
    ASSERT_EQ(partHeads.size(), 3u);
    EXPECT_EQ(partHeads[1], u"著作权声明");
    EXPECT_EQ(partHeads[2], u"适用法律");
    EXPECT_EQ(stored.find(u'\n'), stored.find(u"\r\n") + 1);  // every line ends CR LF, nothing bare
    // Counts every LF without a CR before it and every CR without an LF after it, a CR at the very
    // end included.
    size_t bareBreaks = 0;
    for (size_t i = 0; i < stored.size(); ++i)
        if ((stored[i] == u'\n' && (i == 0 || stored[i - 1] != u'\r')) ||
            (stored[i] == u'\r' && (i + 1 == stored.size() || stored[i + 1] != u'\n')))
            ++bareBreaks;
    EXPECT_EQ(bareBreaks, 0u);

    InstallerRig rig;
    Form1& form = rig.Start();
    const std::u16string shown = form.Text1->Text();
    // The form replaces every '#', so none may remain in the shown text.
    EXPECT_EQ(shown.find(u'#'), std::u16string::npos);
    const auto shownLines = Lines(shown);
    // Equal line counts show that the substitution adds and removes no line break.
    ASSERT_EQ(shownLines.size(), lines.size());
    size_t hashes = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Both the stored line and its shown form, with the name in place, must fit in 33 UTF-16
        // units.
        EXPECT_LE(lines[i].size(), 33u) << "stored line " << i;
        EXPECT_LE(shownLines[i].size(), 33u) << "shown line " << i;
        std::u16string expected = lines[i];
        // Each '#' is replaced in turn and counted; the search starts over from the beginning each
        // time, which ends because N holds no '#'.
        for (size_t at; (at = expected.find(u'#')) != std::u16string::npos; ++hashes) expected.replace(at, 1, N);
        EXPECT_EQ(shownLines[i], expected);
    }
    // At least two: one in the title line checked above and at least one more in the body.
    EXPECT_GE(hashes, 2u);
    EXPECT_EQ(shownLines[0], N + u"软件使用协议");
    EXPECT_TRUE(form.Text1->Locked());
    EXPECT_TRUE(form.Text1->MultiLine());
}

// Each row of the wizard's state table: the page it starts on, what is arranged there, the
// event, and where the wizard stands afterwards.
struct Move {
    const char* what;
    int16_t from;
    // arrange runs once the start page is reached and the walk's messages are cleared; act is the
    // event under test.
    std::function<void(InstallerRig&)> arrange;
    std::function<void(InstallerRig&)> act;
    int16_t to;          // curPage afterwards
    bool ended;          // the program was ended
    // Counted from the list cleared just before arrange, so messages shown during the walk are not
    // included.
    size_t messages;     // message boxes shown
};

// The click's result is ignored; each row judges the outcome by page, end and messages.
void ClickNext(InstallerRig& rig) { rig.Click(*rig.form.cmdnext); }
void ClickBack(InstallerRig& rig) { rig.Click(*rig.form.cmdback); }
void ClickCancel(InstallerRig& rig) { rig.Click(*rig.form.cmdcanel); }
void ClickCloseArea(InstallerRig& rig) { rig.Click(*rig.form.Label13); }
void SystemClose(InstallerRig& rig) { rig.form.Close(); }  // Alt+F4, the taskbar: the host's close request
// Queues exactly one answer, enough for the one question each such row expects.
void Answer(InstallerRig& rig, MessageAnswer answer) { rig.messages.recorded.answers = {answer}; }
void Nothing(InstallerRig&) {}

TEST(InstallerWizard, FollowsItsStateTable) {
    // Rows for moves in each direction and for each check on leaving the folder and ready pages;
    // the cancel and close rows are added below for every page before the installation.
    const std::vector<Move> moves = {
        {"welcome, Next", kWelcomePage, Nothing, ClickNext, kAgreementPage, false, 0},
        {"agreement not accepted, Next", kAgreementPage, Nothing, ClickNext, kAgreementPage, false, 0},
        {"agreement accepted, Next", kAgreementPage, [](InstallerRig& r) { r.Choose(*r.form.Option1); }, ClickNext,
         kFolderPage, false, 0},
        {"agreement, Back", kAgreementPage, Nothing, ClickBack, kWelcomePage, false, 0},
        {"folder empty, Next", kFolderPage, [](InstallerRig& r) { r.form.Text2->UserEdited(u""); }, ClickNext,
         kFolderPage, false, 1},
        {"folder new, Next", kFolderPage, [](InstallerRig& r) { r.form.Text2->UserEdited(u"D:\\Apps"); }, ClickNext,
         kReadyPage, false, 0},
        {"folder exists, answered Yes", kFolderPage,
         [](InstallerRig& r) {
             r.files.AddFolder(u"D:\\Apps");
             r.form.Text2->UserEdited(u"D:\\Apps");
             Answer(r, MessageAnswer::Yes);
         },
         ClickNext, kReadyPage, false, 1},
        {"folder exists, answered No", kFolderPage,
         [](InstallerRig& r) {
             r.files.AddFolder(u"D:\\Apps");
             r.form.Text2->UserEdited(u"D:\\Apps");
             Answer(r, MessageAnswer::No);
         },
         ClickNext, kFolderPage, false, 1},
        {"a file of that name is refused", kFolderPage,
         [](InstallerRig& r) {
             r.files.AddFile(u"D:\\Apps", {1, 2});
             r.form.Text2->UserEdited(u"D:\\Apps");
         },
         ClickNext, kFolderPage, false, 1},
        {"ready, no room on the disk", kReadyPage, [](InstallerRig& r) { r.files.reportedFreeSpace = 100; }, ClickNext,
         kReadyPage, false, 1},
        {"folder, Back", kFolderPage, Nothing, ClickBack, kAgreementPage, false, 0},
        {"ready, Next installs and finishes", kReadyPage, Nothing, ClickNext, kFinishedPage, false, 0},
        {"ready, Back", kReadyPage, Nothing, ClickBack, kFolderPage, false, 0},
        {"finished, Finish", kFinishedPage, Nothing, [](InstallerRig& r) { r.Click(*r.form.Image3); }, kFinishedPage,
         true, 0},
        {"finished, close area", kFinishedPage, Nothing, ClickCloseArea, kFinishedPage, true, 0},
        {"finished, system close", kFinishedPage, Nothing, SystemClose, kFinishedPage, true, 0},
    };
    // Six close-type rows are added for every page from kWelcomePage through kReadyPage; Yes ends
    // the program and No keeps the page, and each asks once.
    std::vector<Move> all = moves;
    for (int16_t page = kWelcomePage; page <= kReadyPage; ++page) {
        all.push_back({"Cancel, Yes", page, [](InstallerRig& r) { Answer(r, MessageAnswer::Yes); }, ClickCancel, page,
                       true, 1});
        all.push_back({"Cancel, No", page, [](InstallerRig& r) { Answer(r, MessageAnswer::No); }, ClickCancel, page,
                       false, 1});
        all.push_back({"close area, Yes", page, [](InstallerRig& r) { Answer(r, MessageAnswer::Yes); },
                       ClickCloseArea, page, true, 1});
        all.push_back({"close area, No", page, [](InstallerRig& r) { Answer(r, MessageAnswer::No); }, ClickCloseArea,
                       page, false, 1});
        all.push_back({"system close, Yes", page, [](InstallerRig& r) { Answer(r, MessageAnswer::Yes); }, SystemClose,
                       page, true, 1});
        all.push_back({"system close, No", page, [](InstallerRig& r) { Answer(r, MessageAnswer::No); }, SystemClose,
                       page, false, 1});
    }

    for (const Move& move : all) {
        SCOPED_TRACE(std::string(move.what) + " on page " + std::to_string(move.from));
        // A fresh rig per row, so that no files, answers or page carry over from one row to the
        // next.
        auto rig = std::make_unique<InstallerRig>();
        rig->Start();
        if (move.from == kFinishedPage) {
            rig->WalkTo(kReadyPage);
            ClickNext(*rig);
        } else {
            rig->WalkTo(move.from);
        }
        // Asserted so that a row whose walk failed stops instead of reporting a misleading
        // outcome.
        ASSERT_EQ(rig->form.curPage, move.from);
        rig->messages.recorded.shown.clear();
        move.arrange(*rig);
        move.act(*rig);
        EXPECT_EQ(rig->form.curPage, move.to);
        EXPECT_EQ(rig->Ended(), move.ended);
        EXPECT_EQ(rig->messages.recorded.shown.size(), move.messages);
        if (move.ended) {
            // Every ending in this table, Finish and confirmed cancels alike, exits with code 0.
            EXPECT_EQ(*rig->end.exitCode, 0);
        } else {
            EXPECT_TRUE(rig->form.Visible());  // a close request answered No leaves the window open
        }
    }
}

TEST(InstallerWizard, PagesShowTheirPanelTextsAndButtons) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kAgreementPage);
    ExpectLook(rig, {form.Picture1, true, false, true});
    EXPECT_EQ(form.Label3->Caption(), u"许可协议");
    EXPECT_EQ(form.Label4->Caption(), u"请仔细阅读以下许可协议");

    ASSERT_TRUE(rig.Choose(*form.Option1));
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ExpectLook(rig, {form.Picture2, true, true, true});
    EXPECT_EQ(form.Label3->Caption(), u"安装文件夹");
    EXPECT_EQ(form.Label4->Caption(), u"您想将 " + N + u" 安装到何处？");
    EXPECT_EQ(form.Label6->Caption(), u"将 " + N + u" 安装到:");
    EXPECT_EQ(form.Text2->Text(), kDefault);
    EXPECT_TRUE(form.installDir.empty());  // set only when the page is left forward

    form.Text2->UserEdited(u"D:\\Kova");
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ExpectLook(rig, {form.Picture3, true, true, true});
    EXPECT_EQ(form.Label3->Caption(), u"准备安装");
    EXPECT_EQ(form.Label4->Caption(), u"现在正准备安装 " + N);
    EXPECT_EQ(form.installDir, u"D:\\Kova");
    EXPECT_EQ(form.Label16->Caption(), u"D:\\Kova");
    EXPECT_EQ(form.Label11->Caption(), u"正在安装 " + N);
    EXPECT_FALSE(form.Label11->Visible());
    EXPECT_TRUE(form.Label14->Visible());
    EXPECT_TRUE(form.Label15->Visible());
    EXPECT_TRUE(form.Label16->Visible());
    EXPECT_FALSE(form.Picture5->Visible());

    // The installing page, seen from inside the installation.
    bool sawInstallingPage = false;
    rig.events.during = [&] {
        if (sawInstallingPage) return;
        sawInstallingPage = true;
        EXPECT_EQ(form.curPage, kInstallingPage);
        // While installing the ready page's panel stays up and all three buttons are covered.
        ExpectLook(rig, {form.Picture3, false, false, false});
        EXPECT_EQ(form.Label3->Caption(), u"正在安装");
        EXPECT_EQ(form.Label4->Caption(), u"正在安装 " + N);
        EXPECT_TRUE(form.Picture5->Visible());
        EXPECT_TRUE(form.Label11->Visible());
        EXPECT_FALSE(form.Label14->Visible());
        EXPECT_FALSE(form.Label15->Visible());
        EXPECT_FALSE(form.Label16->Visible());
        EXPECT_FALSE(form.Image3->Visible());
    };
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_TRUE(sawInstallingPage);

    EXPECT_EQ(form.curPage, kFinishedPage);
    ExpectLook(rig, {form.Picture4, false, false, false});
    EXPECT_EQ(form.Label3->Caption(), u"安装完成");
    EXPECT_EQ(form.Label4->Caption(), u"安装" + N + u"已完成");
    EXPECT_EQ(form.Label10(0).Caption(), N + u" 安装已完成。");
    EXPECT_EQ(form.Check1->Caption(), u"启动 " + N);
    EXPECT_TRUE(form.Image3->Visible());
    EXPECT_EQ(form.Shape1->Width(), 4815);
}

// The page values tried lie below and above the six pages; host.changes counts what reached the
// host.
TEST(InstallerWizard, ShowPageOutsideTheSixPagesChangesNothing) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kAgreementPage);
    const int changes = rig.host.changes;
    for (int16_t p : {-1, 6, 100}) form.ShowPage(p);
    EXPECT_EQ(rig.host.changes, changes);
    EXPECT_EQ(form.curPage, kAgreementPage);
    ExpectLook(rig, {form.Picture1, true, false, true});
}

TEST(InstallerWizard, BackOnTheWelcomePageDoesNothing) {
    InstallerRig rig;
    Form1& form = rig.Start();
    // The click reaches the covered button, which ignores it.
    EXPECT_TRUE(rig.Click(*form.cmdback));
    EXPECT_EQ(form.curPage, kWelcomePage);
    ExpectLook(rig, {nullptr, false, true, true});
    EXPECT_FALSE(rig.Ended());
}

TEST(InstallerWizard, TheAgreementChoiceShowsAndHidesNext) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kAgreementPage);
    EXPECT_FALSE(form.ButtonShown(*form.cmdnext));
    ASSERT_TRUE(rig.Click(*form.cmdnext));  // on the covered button: nothing
    EXPECT_EQ(form.curPage, kAgreementPage);

    ASSERT_TRUE(rig.Choose(*form.Option1));
    EXPECT_TRUE(form.ButtonShown(*form.cmdnext));
    EXPECT_FALSE(form.Option2->Value());
    ASSERT_TRUE(rig.Choose(*form.Option2));
    EXPECT_FALSE(form.ButtonShown(*form.cmdnext));
    EXPECT_FALSE(form.Option1->Value());
    ASSERT_TRUE(rig.Choose(*form.Option1));

    // Forward to the folder page and back: the choice stands and Next shows again.
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ASSERT_EQ(form.curPage, kFolderPage);
    ASSERT_TRUE(rig.Click(*form.cmdback));
    EXPECT_EQ(form.curPage, kAgreementPage);
    EXPECT_TRUE(form.Option1->Value());
    EXPECT_TRUE(form.ButtonShown(*form.cmdnext));
}

TEST(InstallerWizard, AClearedDestinationIsRefilledWithTheDefault) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kFolderPage);
    ASSERT_EQ(form.Text2->Text(), kDefault);
    // An emptied box survives going back, and coming forward again refills it because it is empty.
    form.Text2->UserEdited(u"");
    ASSERT_TRUE(rig.Click(*form.cmdback));
    EXPECT_EQ(form.Text2->Text(), u"");  // what was typed survives the move
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_EQ(form.Text2->Text(), kDefault);

    // A path that was typed is not replaced on coming back.
    form.Text2->UserEdited(u"D:\\Elsewhere");
    ASSERT_TRUE(rig.Click(*form.cmdback));
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    EXPECT_EQ(form.Text2->Text(), u"D:\\Elsewhere");
}

TEST(InstallerWizard, TheDestinationIsTakenExactlyAsTyped) {
    // A trailing backslash, forward slashes and a doubled backslash are each accepted and stored
    // unchanged.
    for (const std::u16string typed : {u"D:\\Apps\\Zelvani\\", u"d:/Apps/Zelvani", u"D:\\\\Apps"}) {
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kFolderPage);
        form.Text2->UserEdited(typed);
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        // On failure the message shows the typed path and the text of any message box that refused
        // it.
        ASSERT_EQ(form.curPage, kReadyPage) << testing::Narrow(typed) << ": "
                                            << (rig.messages.recorded.shown.empty()
                                                    ? std::string("no message")
                                                    : testing::Narrow(rig.messages.recorded.shown[0].text));
        EXPECT_EQ(form.installDir, typed);
        EXPECT_EQ(form.Label16->Caption(), typed);
    }
}

TEST(InstallerWizard, AnExistingDestinationAnsweredNoKeepsThePath) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kFolderPage);
    // The default path now exists as a folder, so Next asks a Yes/No question; No keeps the page
    // and the path.
    rig.files.AddFolder(u"C:\\Program Files\\Zelvani");
    rig.messages.recorded.answers = {MessageAnswer::No};
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ASSERT_EQ(rig.messages.recorded.shown.size(), 1u);
    EXPECT_EQ(rig.messages.recorded.shown[0].text, u"文件夹已存在，确定安装到这里吗");
    EXPECT_EQ(rig.messages.recorded.shown[0].title, u"提示");
    EXPECT_EQ(rig.messages.recorded.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(form.curPage, kFolderPage);
    EXPECT_EQ(form.Text2->Text(), kDefault);
    // installDir is set only on leaving the folder page forward, so a refused move leaves it
    // empty.
    EXPECT_TRUE(form.installDir.empty());
}

TEST(InstallerWizard, AnEmptyDestinationIsRefused) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kFolderPage);
    form.Text2->UserEdited(u"");
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ASSERT_EQ(rig.messages.recorded.shown.size(), 1u);
    EXPECT_EQ(rig.messages.recorded.shown[0].text, u"请选择安装路径");
    EXPECT_EQ(rig.messages.recorded.shown[0].title, u"提示");
    EXPECT_EQ(rig.messages.recorded.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(form.curPage, kFolderPage);
    EXPECT_EQ(form.Text2->Text(), u"");
}

TEST(InstallerWizard, ChangeFolderTakesTheChoiceOrFallsBackToTheDefault) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kFolderPage);

    // A chosen folder, as the dialog's NUL-padded buffer holds it.
    std::u16string buffer = u"D:\\Programs\\Reader";
    // Padded with NUL to 260 units; the box must show only the part before the first NUL.
    buffer.resize(260, u'\0');
    rig.dialogs.folder = buffer;
    ASSERT_TRUE(rig.Click(*form.Command1));
    EXPECT_EQ(form.Text2->Text(), u"D:\\Programs\\Reader");
    ASSERT_EQ(rig.dialogs.folderCalls.size(), 1u);
    EXPECT_EQ(rig.dialogs.folderCalls[0].owner, InstallerRig::kWindow);
    EXPECT_EQ(rig.dialogs.folderCalls[0].title, u"请选择文件夹");
    EXPECT_EQ(rig.dialogs.folderCalls[0].flags, 1u);

    // Cancelled: the default, even over what the user typed.
    form.Text2->UserEdited(u"E:\\Typed");
    // No answer from the browser means cancelled, which puts the default back over the typed path.
    rig.dialogs.folder.reset();
    ASSERT_TRUE(rig.Click(*form.Command1));
    EXPECT_EQ(form.Text2->Text(), kDefault);

    // A choice with no file-system path (an all-NUL buffer) counts as none.
    form.Text2->UserEdited(u"E:\\Typed");
    // An all-NUL buffer trims to nothing and is treated like a cancel.
    rig.dialogs.folder = std::u16string(260, u'\0');
    ASSERT_TRUE(rig.Click(*form.Command1));
    EXPECT_EQ(form.Text2->Text(), kDefault);
    EXPECT_EQ(form.curPage, kFolderPage);
}

TEST(InstallerWizard, CancelAnsweredNoKeepsEverything) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kFolderPage);
    // The trailing backslash is kept to show that the answer No leaves the typed text exactly as
    // it was.
    form.Text2->UserEdited(u"D:\\Mine\\");
    rig.messages.recorded.answers = {MessageAnswer::No};
    ASSERT_TRUE(rig.Click(*form.cmdcanel));
    ASSERT_EQ(rig.messages.recorded.shown.size(), 1u);
    EXPECT_EQ(rig.messages.recorded.shown[0].text, u"安装尚未完成，你确定要取消安装吗？");
    EXPECT_EQ(rig.messages.recorded.shown[0].title, u"取消安装");
    EXPECT_EQ(rig.messages.recorded.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(rig.Ended());
    EXPECT_EQ(form.curPage, kFolderPage);
    EXPECT_EQ(form.Text2->Text(), u"D:\\Mine\\");
    ExpectLook(rig, {form.Picture2, true, true, true});
    EXPECT_TRUE(form.Option1->Value());
    EXPECT_TRUE(form.Visible());
    // And the wizard carries on as before.
    ASSERT_TRUE(rig.Click(*form.cmdback));
    EXPECT_EQ(form.curPage, kAgreementPage);
    EXPECT_TRUE(form.ButtonShown(*form.cmdnext));
}

TEST(InstallerWizard, TheCloseAreaAsksOnlyBeforeTheInstallation) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kReadyPage);

    // While installing, the close area and the three buttons do nothing.
    int passes = 0;
    rig.events.during = [&] {
        ++passes;
        // Each click reaches its control and returns true, but the control does nothing while
        // installing.
        EXPECT_TRUE(rig.Click(*form.Label13));
        EXPECT_TRUE(rig.Click(*form.cmdnext));
        EXPECT_TRUE(rig.Click(*form.cmdback));
        EXPECT_TRUE(rig.Click(*form.cmdcanel));
        form.Close();  // a close request of the system is ignored as well
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.curPage, kInstallingPage);
    };
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    // The hook is cleared so that the clicks below on the finished page do not run it again.
    rig.events.during = nullptr;
    EXPECT_GE(passes, 3);
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_FALSE(rig.Ended());
    ASSERT_EQ(form.curPage, kFinishedPage);

    // On the finished page it ends the program at once, without starting the reader.
    ASSERT_TRUE(rig.Click(*form.Label13));
    EXPECT_TRUE(rig.Ended());
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_TRUE(rig.processes.started.empty());
    // Check1 is still ticked, yet the close area starts nothing: only Finish starts the installed
    // program.
    EXPECT_EQ(form.Check1->Value(), forms::CheckState::Checked);
}

TEST(InstallerWizard, OnTheFinishedPageTheThreeButtonsStayCovered) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kReadyPage);
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ASSERT_EQ(form.curPage, kFinishedPage);
    // Their corners lie outside the finish picture.
    for (forms::Image* button : {form.cmdback, form.cmdnext, form.cmdcanel}) {
        // Clicked at 10, 10 from each button's corner, which lies outside Image3, so the click
        // reaches the covered button and changes nothing.
        EXPECT_TRUE(rig.Click(*button, 10, 10)) << button->Name();
        EXPECT_FALSE(form.ButtonShown(*button)) << button->Name();
    }
    EXPECT_FALSE(rig.Ended());
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_EQ(form.curPage, kFinishedPage);
    // The finish picture lies over the middle of Next.
    forms::Twips x = 0, y = 0;
    // Hit-testing Next at the offsets given finds Image3 on top, so a click there is Finish.
    EXPECT_EQ(rig.HitAt(*form.cmdnext, {}, {}, x, y), form.Image3);
}

// The reader is started as the user who signed in: by the desktop's shell, and only without
// one directly. Whether it started or not, the installer ends without a word.
TEST(InstallerWizard, FinishStartsTheInstalledReaderOnlyWhenTicked) {
    struct Case {
        const char* what;
        // desktopShell tells whether a desktop shell is there to start the program; programStarts
        // whether a direct start succeeds.
        bool ticked, desktopShell, programStarts;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {"ticked, the desktop's shell starts it", true, true, true, {"desktop shell"}},
        {"ticked, no desktop shell: started directly", true, false, true, {"desktop shell", "program"}},
        {"ticked, and it cannot start at all", true, false, false, {"desktop shell", "program"}},
        {"not ticked", false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallerRig rig;
        Form1& form = rig.Start();
        rig.WalkTo(kFolderPage);
        form.Text2->UserEdited(u"D:\\Kova");
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        ASSERT_EQ(form.curPage, kFinishedPage);
        if (!c.ticked) {
            // Toggle unticks Check1, which is ticked from start-up.
            ASSERT_TRUE(rig.Toggle(*form.Check1));
        }
        // The log is cleared so that its last entry can only come from Finish.
        rig.log.clear();
        rig.processes.desktopShell = c.desktopShell;
        rig.processes.works = c.programStarts;
        ASSERT_TRUE(rig.Click(*form.Image3));
        EXPECT_TRUE(rig.Ended());
        EXPECT_TRUE(rig.messages.recorded.shown.empty());
        std::vector<std::string> started;
        for (const auto& start : rig.processes.started) {
            started.push_back(start.how);
            EXPECT_EQ(start.text, u"D:\\Kova\\Zelvani.exe");
            EXPECT_EQ(start.show, 0);
        }
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(rig.log.back(), "end 0");  // after every start
    }
}

TEST(InstallerWizard, TheWebLinksOpenTheMakersAddress) {
    InstallerRig rig;
    Form1& form = rig.Start();
    const std::u16string address = u"http://www.zelvani.example/";
    EXPECT_EQ(form.Label17->Caption(), u"泽瓦尼教育");
    EXPECT_EQ(form.Label18->Caption(), address);
    EXPECT_EQ(form.Label20->Caption(), address);
    // Safe behind "cmd.exe /c start": nothing the command interpreter treats specially.
    EXPECT_EQ(address.find_first_of(u"&|<>^%\"'() \t!;,="), std::u16string::npos);

    // Label17 and Label18 start the command line, Label20 asks the shell to open the address with
    // the window as owner; all three leave the page and show no message.
    ASSERT_TRUE(rig.Click(*form.Label17));
    ASSERT_TRUE(rig.Click(*form.Label18));
    ASSERT_TRUE(rig.Click(*form.Label20));
    ASSERT_EQ(rig.processes.started.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_EQ(rig.processes.started[i].how, "command");
        EXPECT_EQ(rig.processes.started[i].text, u"cmd.exe /c start " + address);
        EXPECT_EQ(rig.processes.started[i].show, 2);
    }
    EXPECT_EQ(rig.processes.started[2].how, "shell");
    EXPECT_EQ(rig.processes.started[2].operation, u"open");
    EXPECT_EQ(rig.processes.started[2].text, address);
    EXPECT_EQ(rig.processes.started[2].owner, InstallerRig::kWindow);
    EXPECT_EQ(rig.processes.started[2].show, 1);
    EXPECT_EQ(form.curPage, kWelcomePage);
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
}

TEST(InstallerWizard, TheWebLinksStayLiveDuringTheInstallation) {
    InstallerRig rig;
    Form1& form = rig.Start();
    rig.WalkTo(kReadyPage);
    bool clicked = false;
    // One link is clicked only on the first pass; it still starts its command while the
    // installation runs.
    rig.events.during = [&] {
        if (clicked) return;
        clicked = true;
        EXPECT_TRUE(rig.Click(*form.Label17));
    };
    ASSERT_TRUE(rig.Click(*form.cmdnext));
    ASSERT_EQ(rig.processes.started.size(), 1u);
    EXPECT_EQ(rig.processes.started[0].how, "command");
    EXPECT_EQ(form.curPage, kFinishedPage);
}

}  // namespace
}  // namespace zelvani::installer
