// The installation on fakes: the order of its steps, the payload written out, the bar, the
// shortcut, and every way the write can fail.
#include <gtest/gtest.h>

#include "InstallerRig.h"

namespace zelvani::installer {
namespace {

using testing::CallLog;
using testing::InstallerRig;

// Walks to the ready page with the destination typed as given, then clicks Next.
void InstallInto(InstallerRig& rig, const std::u16string& folder) {
    rig.WalkTo(kFolderPage);
    rig.form.Text2->UserEdited(folder);
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
    ASSERT_EQ(rig.form.curPage, kReadyPage);
    rig.log.clear();
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
}

void ExpectInstallError(InstallerRig& rig) {
    ASSERT_EQ(rig.messages.recorded.shown.size(), 1u);
    EXPECT_EQ(rig.messages.recorded.shown[0].text, u"安装错误，请关闭正在运行的程序。");
    EXPECT_EQ(rig.messages.recorded.shown[0].title, u"提示");
    EXPECT_EQ(rig.messages.recorded.shown[0].buttons, platform::MessageButtons::Ok);
    ASSERT_TRUE(rig.Ended());
    EXPECT_NE(*rig.end.exitCode, 0);
    // The wizard went no further: no finished page, no shortcut.
    EXPECT_EQ(rig.form.curPage, kInstallingPage);
    EXPECT_FALSE(rig.form.Picture4->Visible());
    EXPECT_TRUE(rig.shortcuts.desktop.empty());
    EXPECT_EQ(rig.files.openFiles, 0);
}

TEST(InstallerActions, InstallIntoANewFolderStepByStep) {
    InstallerRig rig;
    rig.Start();
    InstallInto(rig, u"D:\\Kova");
    const CallLog expected = {
        "events",  // the installing page is painted first
        "exists D:\\Kova", "create D:\\Kova", "events",
        "is-file D:\\Kova\\Zelvani.exe", "events",
        "load custom 101", "open D:\\Kova\\Zelvani.exe", "write 3000", "close", "events",
        "shortcut Zelvani.lnk -> D:\\Kova\\Zelvani.exe",
    };
    EXPECT_EQ(rig.log, expected);
    ASSERT_NE(rig.files.Find(u"D:\\Kova"), nullptr);
    EXPECT_TRUE(rig.files.Find(u"D:\\Kova")->folder);
    ASSERT_NE(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_EQ(rig.shortcuts.desktop.at(u"Zelvani.lnk"), u"D:\\Kova\\Zelvani.exe");
    EXPECT_EQ(rig.form.Shape1->Width(), rig.form.Picture5->Width());
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_FALSE(rig.Ended());
}

TEST(InstallerActions, AnExistingFolderIsKeptAndAnOlderReaderReplaced) {
    InstallerRig rig;
    rig.Start();
    rig.files.AddFolder(u"D:\\Kova");
    // Longer than the payload: nothing of it may remain after the new image.
    rig.files.AddFile(u"D:\\Kova\\Zelvani.exe", std::vector<uint8_t>(5000, 0xEE));
    rig.files.AddFile(u"D:\\Kova\\notes.txt", {'k', 'e', 'e', 'p'});
    rig.messages.recorded.answers = {platform::MessageAnswer::Yes};
    InstallInto(rig, u"D:\\Kova");
    const CallLog expected = {
        "events",
        "exists D:\\Kova", "events",
        "is-file D:\\Kova\\Zelvani.exe", "remove D:\\Kova\\Zelvani.exe", "events",
        "load custom 101", "open D:\\Kova\\Zelvani.exe", "write 3000", "close", "events",
        "shortcut Zelvani.lnk -> D:\\Kova\\Zelvani.exe",
    };
    EXPECT_EQ(rig.log, expected);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\notes.txt")->bytes, (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
}

TEST(InstallerActions, ATrailingBackslashDoublesTheSeparatorAndStillInstalls) {
    InstallerRig rig;
    rig.Start();
    InstallInto(rig, u"D:\\Kova\\");
    EXPECT_EQ(rig.form.TargetPath(), u"D:\\Kova\\\\Zelvani.exe");
    EXPECT_EQ(rig.shortcuts.desktop.at(u"Zelvani.lnk"), u"D:\\Kova\\\\Zelvani.exe");
    ASSERT_NE(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
}

TEST(InstallerActions, InstallingTwiceLeavesOneReaderAndOneShortcut) {
    InstallerRig first;
    first.Start();
    InstallInto(first, u"D:\\Kova");

    InstallerRig second;
    second.files.nodes = first.files.nodes;
    second.shortcuts.desktop = first.shortcuts.desktop;
    second.resources.resources[{u"custom", 101}] = {'M', 'Z', 2};
    second.Start();
    second.messages.recorded.answers = {platform::MessageAnswer::Yes};
    InstallInto(second, u"D:\\Kova");
    EXPECT_EQ(second.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, (std::vector<uint8_t>{'M', 'Z', 2}));
    size_t readers = 0;
    for (const auto& [path, node] : second.files.nodes) readers += path.ends_with(u"Zelvani.exe");
    EXPECT_EQ(readers, 1u);
    EXPECT_EQ(second.shortcuts.desktop.size(), 1u);
    EXPECT_EQ(second.form.curPage, kFinishedPage);
}

TEST(InstallerActions, ADestinationThatIsAFileEndsWithTheMessage) {
    InstallerRig rig;
    rig.Start();
    rig.files.AddFile(u"D:\\Kova", {1, 2, 3});
    rig.messages.recorded.answers = {platform::MessageAnswer::Yes};  // "already exists: install here?"
    rig.WalkTo(kFolderPage);
    rig.form.Text2->UserEdited(u"D:\\Kova");
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
    rig.messages.recorded.shown.clear();
    rig.log.clear();
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
    ExpectInstallError(rig);
    const CallLog expected = {
        "events",
        "exists D:\\Kova", "events",
        "is-file D:\\Kova\\Zelvani.exe", "events",
        "load custom 101", "open D:\\Kova\\Zelvani.exe",
        "message", "is-file D:\\Kova\\Zelvani.exe", "end 1",
    };
    EXPECT_EQ(rig.log, expected);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova")->bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(rig.form.Shape1->Width(), 15);  // the bar never moved
}

TEST(InstallerActions, AWriteThatFailsMidwayLeavesNoFileBehind) {
    InstallerRig rig;
    rig.Start();
    rig.files.diskSpace = 1000;
    InstallInto(rig, u"D:\\Kova");
    ExpectInstallError(rig);
    // Closed before the message, deleted after it, and the program ended last.
    const CallLog tail = {"write 3000", "close", "message", "is-file D:\\Kova\\Zelvani.exe",
                          "remove D:\\Kova\\Zelvani.exe", "end 1"};
    ASSERT_GE(rig.log.size(), tail.size());
    EXPECT_EQ(CallLog(rig.log.end() - static_cast<std::ptrdiff_t>(tail.size()), rig.log.end()), tail);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    // The folder made in the first step stays.
    EXPECT_NE(rig.files.Find(u"D:\\Kova"), nullptr);
}

TEST(InstallerActions, AMissingPayloadEndsWithTheMessage) {
    InstallerRig rig;
    rig.resources.resources.clear();
    rig.Start();
    InstallInto(rig, u"D:\\Kova");
    ExpectInstallError(rig);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
}

TEST(InstallerActions, AReadOnlyOlderReaderIsLeftAsItWasAndTheInstallationEnds) {
    InstallerRig rig;
    rig.Start();
    rig.files.AddFolder(u"D:\\Kova");
    rig.files.AddFile(u"D:\\Kova\\Zelvani.exe", {'o', 'l', 'd'}, /*readOnly=*/true);
    rig.messages.recorded.answers = {platform::MessageAnswer::Yes};
    InstallInto(rig, u"D:\\Kova");
    rig.messages.recorded.shown.erase(rig.messages.recorded.shown.begin());  // the "already exists" question
    ExpectInstallError(rig);
    ASSERT_NE(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(InstallerActions, AMissingParentFolderEndsWithTheMessage) {
    InstallerRig rig;
    rig.Start();
    InstallInto(rig, u"D:\\No\\Such\\Kova");
    ExpectInstallError(rig);
    EXPECT_EQ(rig.files.Find(u"D:\\No\\Such\\Kova"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\No\\Such\\Kova\\Zelvani.exe"), nullptr);
}

TEST(InstallerActions, AShortcutThatCannotBeMadeStillFinishes) {
    InstallerRig rig;
    rig.shortcuts.works = false;
    rig.Start();
    InstallInto(rig, u"D:\\Kova");
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
    EXPECT_TRUE(rig.form.Picture4->Visible());
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_FALSE(rig.Ended());
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
}

TEST(InstallerActions, TheBarGrowsByEqualStepsToTheFullTrack) {
    struct Case {
        forms::Twips track;
        int32_t rows;
        std::vector<float> widths;
    };
    const Case cases[] = {
        {4815, 1, {4815.0f}},
        {4815, 3, {1605.0f, 3210.0f, 4815.0f}},
        {4815, 4, {1203.75f, 2407.5f, 3611.25f, 4815.0f}},
    };
    for (const Case& c : cases) {
        for (int32_t k = 1; k <= c.rows; ++k)
            EXPECT_FLOAT_EQ(ProgressWidth(c.track, c.rows, k), c.widths[k - 1]) << c.rows << " rows, row " << k;
    }
    // Single precision, the division first: 4815 / 7 is rounded to a float before it is
    // multiplied, which lands below the float nearest the exact 2063.5714…; multiplying first,
    // or working in double, lands elsewhere.
    EXPECT_EQ(ProgressWidth(4815, 7, 3), 2063.57129f);
    EXPECT_EQ(ProgressWidth(4815, 11, 10), 4377.27246f);
}

}  // namespace
}  // namespace zelvani::installer
