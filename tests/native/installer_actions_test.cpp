// The installation on fakes: the order of its steps, the payload written out, the bar, the
// shortcut, and every way the write can fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "InstallerRig.h"

namespace zelvani::installer {
namespace {

using testing::CallLog;
using testing::InstallerRig;

// Walks to the ready page with the destination typed as given, then clicks Next.
void InstallInto(InstallerRig& rig, const std::u16string& folder) {
    // Leaves the rig on the folder page so the typed destination goes through that page's check,
    // as a user's entry would.
    rig.WalkTo(kFolderPage);
    rig.form.Text2->UserEdited(folder);
    // This Next runs the folder page's check, and the assertion below stops the test early if the
    // destination was refused.
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
    ASSERT_EQ(rig.form.curPage, kReadyPage);
    // Clearing the log here makes every expected call log in these tests begin at the ready page's
    // Next, where the free-space check and the installation start.
    rig.log.clear();
    ASSERT_TRUE(rig.Click(*rig.form.cmdnext));
}

// A failed installation must show exactly one message, the install error with an OK button, then
// end the program with a nonzero exit code. Callers that were also asked the "already exists"
// question must drop it first, or the count of one fails.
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
    // Every file the installer opened must be closed again, even when the write failed.
    EXPECT_EQ(rig.files.openFiles, 0);
}

// D:\Kova does not exist yet, so the free space is asked of D:\. The folder is made, and the
// 3000-byte payload is written to Zelvani.tmp, flushed and closed. Only then is it moved onto
// Zelvani.exe.
TEST(InstallerActions, InstallIntoANewFolderStepByStep) {
    InstallerRig rig;
    rig.Start();
    InstallInto(rig, u"D:\\Kova");
    const CallLog expected = {
        // The room on the disk, asked on leaving the ready page of the nearest folder that exists.
        "exists D:\\Kova", "free D:\\",
        "events",  // the installing page is painted first
        "exists D:\\Kova", "create D:\\Kova", "events",
        // A new file beside the target, on the disk before it is moved into the target's place.
        "load custom 101", "exists D:\\Kova\\Zelvani.tmp", "create-file D:\\Kova\\Zelvani.tmp", "write 3000", "flush",
        "close", "move D:\\Kova\\Zelvani.tmp -> D:\\Kova\\Zelvani.exe", "events",
        "shortcut Zelvani.lnk -> D:\\Kova\\Zelvani.exe",
    };
    EXPECT_EQ(rig.log, expected);
    ASSERT_NE(rig.files.Find(u"D:\\Kova"), nullptr);
    EXPECT_TRUE(rig.files.Find(u"D:\\Kova")->folder);
    ASSERT_NE(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    // The move leaves no temporary file behind.
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.tmp"), nullptr);
    EXPECT_EQ(rig.shortcuts.desktop.at(u"Zelvani.lnk"), u"D:\\Kova\\Zelvani.exe");
    // A full bar: once every step is done, the shape's width equals the track picture's width.
    EXPECT_EQ(rig.form.Shape1->Width(), rig.form.Picture5->Width());
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
    // A clean run shows no message and does not end the program, so the finished page stays up.
    EXPECT_TRUE(rig.messages.recorded.shown.empty());
    EXPECT_FALSE(rig.Ended());
}

// The folder exists, so the free space is asked of D:\Kova itself and no folder is created. The
// temporary name is the first free one in the order .tmp, .t01, .t02.
TEST(InstallerActions, AnExistingFolderIsKeptAndAnOlderReaderReplaced) {
    InstallerRig rig;
    rig.Start();
    rig.files.AddFolder(u"D:\\Kova");
    // Longer than the payload: nothing of it may remain after the new image.
    rig.files.AddFile(u"D:\\Kova\\Zelvani.exe", std::vector<uint8_t>(5000, 0xEE));
    rig.files.AddFile(u"D:\\Kova\\notes.txt", {'k', 'e', 'e', 'p'});
    // Files of the user's under the names the installer writes beside the target first: neither
    // is opened, moved or removed.
    rig.files.AddFile(u"D:\\Kova\\Zelvani.tmp", std::vector<uint8_t>(4000, 0xDD));
    rig.files.AddFile(u"D:\\Kova\\Zelvani.t01", {'m', 'i', 'n', 'e'});
    // The one queued Yes answers the question asked when the destination already exists.
    rig.messages.recorded.answers = {platform::MessageAnswer::Yes};
    InstallInto(rig, u"D:\\Kova");
    const CallLog expected = {
        "exists D:\\Kova", "free D:\\Kova", "events",
        "exists D:\\Kova", "events",
        "load custom 101", "exists D:\\Kova\\Zelvani.tmp", "exists D:\\Kova\\Zelvani.t01",
        "exists D:\\Kova\\Zelvani.t02", "create-file D:\\Kova\\Zelvani.t02", "write 3000", "flush", "close",
        "move D:\\Kova\\Zelvani.t02 -> D:\\Kova\\Zelvani.exe", "events",
        "shortcut Zelvani.lnk -> D:\\Kova\\Zelvani.exe",
    };
    EXPECT_EQ(rig.log, expected);
    // The 5000-byte old reader is replaced whole, not overwritten in place, so none of its last
    // 2000 bytes survive.
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.tmp")->bytes, std::vector<uint8_t>(4000, 0xDD));
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.t01")->bytes, (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    // The .t02 file the installer made is gone after the move, while the .tmp and .t01 files it
    // skipped keep their bytes.
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.t02"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\notes.txt")->bytes, (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
}

// The path is typed with a doubled and a trailing separator, and only D:\Apps exists beforehand.
TEST(InstallerActions, MissingFoldersAboveTheDestinationAreMadeFromTheOutermostDown) {
    InstallerRig rig;
    rig.Start();
    rig.files.AddFolder(u"D:\\Apps");
    InstallInto(rig, u"D:\\Apps\\Family\\\\Kova\\");
    // From the installation on (the ready page asked about the folders before it) to the payload.
    CallLog folders;
    // Starts at the first "events", where the installing page is painted, and stops at "load".
    // This leaves out the ready page's earlier existence checks.
    for (auto line = std::find(rig.log.begin(), rig.log.end(), "events");
         line != rig.log.end() && !line->starts_with("load"); ++line)
        if (line->starts_with("exists") || line->starts_with("create")) folders.push_back(*line);
    // Existence is asked from the innermost level outward until a folder is found. The missing
    // levels are then created from the outermost in. The logged paths keep the doubled separator
    // as typed but drop the trailing one.
    const CallLog expected = {
        "exists D:\\Apps\\Family\\\\Kova", "exists D:\\Apps\\Family", "exists D:\\Apps",
        "create D:\\Apps\\Family", "create D:\\Apps\\Family\\\\Kova",
    };
    EXPECT_EQ(folders, expected);
    EXPECT_TRUE(rig.files.Find(u"D:\\Apps\\Family")->folder);
    // The lookup uses single separators, so in the rig's file system the doubled separator reaches
    // the same folder.
    EXPECT_EQ(rig.files.Find(u"D:\\Apps\\Family\\Kova\\Zelvani.exe")->bytes, InstallerRig::Payload());
    EXPECT_EQ(rig.form.curPage, kFinishedPage);
}

TEST(InstallerActions, ATrailingBackslashDoublesTheSeparatorAndStillInstalls) {
    InstallerRig rig;
    rig.Start();
    InstallInto(rig, u"D:\\Kova\\");
    // The folder text is joined to a backslash and the reader's name without trimming. So
    // "D:\Kova\" yields a doubled separator, which also goes into the shortcut.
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
    // The second rig starts from the first one's files and shortcuts. Its payload differs, so the
    // test can tell the new image from the old.
    second.files.nodes = first.files.nodes;
    second.shortcuts.desktop = first.shortcuts.desktop;
    second.resources.resources[{u"custom", 101}] = {'M', 'Z', 2};
    second.Start();
    second.messages.recorded.answers = {platform::MessageAnswer::Yes};
    InstallInto(second, u"D:\\Kova");
    EXPECT_EQ(second.files.Find(u"D:\\Kova\\Zelvani.exe")->bytes, (std::vector<uint8_t>{'M', 'Z', 2}));
    size_t files = 0;
    for (const auto& [path, node] : second.files.nodes) files += path.starts_with(u"D:\\Kova\\");
    EXPECT_EQ(files, 1u);
    // The shortcut of the same name is replaced, not added beside the old one.
    EXPECT_EQ(second.shortcuts.desktop.size(), 1u);
    EXPECT_EQ(second.form.curPage, kFinishedPage);
}

// Every way the payload can fail to take its place: the message, the temporary file removed,
// the program ended, and what was in the folder before exactly as it was.
TEST(InstallerActions, AFailedInstallationKeepsWhatWasInstalled) {
    // Each case sets up one failure and gives the exact final calls of the log. The checks in the
    // loop then compare the file system with a snapshot taken before the run.
    struct Case {
        const char* what;
        std::function<void(InstallerRig&)> arrange;
        CallLog tail;  // the last calls, from the write on
    };
    const std::vector<uint8_t> older(2000, 0x0E);  // an older, smaller reader
    // A failed run ends with the error message, the removal of the temporary file the installer
    // made, and exit code 1.
    const CallLog removeTemporary = {"message", "remove D:\\Kova\\Zelvani.tmp", "end 1"};
    auto then = [&](CallLog head) {
        head.insert(head.end(), removeTemporary.begin(), removeTemporary.end());
        return head;
    };
    // With 1000 bytes of room, the 3000-byte write fails and the file is closed without a flush. A
    // failing flush is still followed by close. The three cases about the target fail only at the
    // move. A missing payload fails at the load, before any temporary file exists, so nothing is
    // removed.
    const Case cases[] = {
        {"the disk fills during the write", [](InstallerRig& r) { r.files.diskSpace = 1000; },
         then({"write 3000", "close"})},
        {"the disk does not take what was written", [](InstallerRig& r) { r.files.flushFails = true; },
         then({"write 3000", "flush", "close"})},
        // Only the file the installer made goes: the user's of the first name stays.
        {"the disk fills, with a file of the user's under the first name",
         [](InstallerRig& r) {
             // The user's .tmp pushes the installer to .t01, and only .t01 is removed after the
             // write fails.
             r.files.AddFile(u"D:\\Kova\\Zelvani.tmp", {'m', 'i', 'n', 'e'});
             r.files.diskSpace = 1000;
         },
         {"exists D:\\Kova\\Zelvani.tmp", "exists D:\\Kova\\Zelvani.t01", "create-file D:\\Kova\\Zelvani.t01",
          "write 3000", "close", "message", "remove D:\\Kova\\Zelvani.t01", "end 1"}},
        {"the older reader is read-only", [&](InstallerRig& r) { r.files.AddFile(u"D:\\Kova\\Zelvani.exe", older, true); },
         then({"write 3000", "flush", "close", "move D:\\Kova\\Zelvani.tmp -> D:\\Kova\\Zelvani.exe"})},
        {"the older reader is running",
         [&](InstallerRig& r) {
             r.files.AddFile(u"D:\\Kova\\Zelvani.exe", older);
             // Marks the old reader as running, so the move onto it fails.
             r.files.nodes.at(u"D:\\Kova\\Zelvani.exe").running = true;
         },
         then({"write 3000", "flush", "close", "move D:\\Kova\\Zelvani.tmp -> D:\\Kova\\Zelvani.exe"})},
        {"a folder has the reader's name", [](InstallerRig& r) { r.files.AddFolder(u"D:\\Kova\\Zelvani.exe"); },
         then({"write 3000", "flush", "close", "move D:\\Kova\\Zelvani.tmp -> D:\\Kova\\Zelvani.exe"})},
        {"the payload is missing", [](InstallerRig& r) { r.resources.resources.clear(); },
         {"load custom 101", "message", "end 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallerRig rig;
        rig.files.AddFolder(u"D:\\Kova");
        // An unrelated file of the user's, checked after the run to be untouched.
        rig.files.AddFile(u"D:\\Kova\\photos.dat", std::vector<uint8_t>(400, 0x40));
        c.arrange(rig);
        // The snapshot is taken after the case's arrangement and before the run, so it holds the
        // user's files but no temporary file of the installer's.
        const auto before = rig.files.nodes;
        rig.Start();
        rig.messages.recorded.answers = {platform::MessageAnswer::Yes};  // "already exists: install here?"
        InstallInto(rig, u"D:\\Kova");
        // Drops the "already exists" question, which D:\Kova triggers here, so ExpectInstallError
        // sees only the error message.
        rig.messages.recorded.shown.erase(rig.messages.recorded.shown.begin());
        ExpectInstallError(rig);
        ASSERT_GE(rig.log.size(), c.tail.size());
        // Compares only the last entries of the log with the case's tail.
        EXPECT_EQ(CallLog(rig.log.end() - static_cast<std::ptrdiff_t>(c.tail.size()), rig.log.end()), c.tail);
        // Equal node counts with matching contents mean the temporary file is gone and nothing was
        // added, replaced or removed.
        ASSERT_EQ(rig.files.nodes.size(), before.size());
        for (const auto& [path, node] : before) {
            const auto* now = rig.files.Find(path);
            ASSERT_NE(now, nullptr) << testing::Narrow(path);
            EXPECT_EQ(now->bytes, node.bytes) << testing::Narrow(path);
            EXPECT_EQ(now->folder, node.folder) << testing::Narrow(path);
        }
    }
}

// With D:\Kova absent there is no "already exists" question, so the error is the only message. The
// 1000-byte limit still lets the ready page pass and fails only the write.
TEST(InstallerActions, AFailedWriteIntoANewFolderLeavesOnlyTheFolder) {
    InstallerRig rig;
    rig.Start();
    rig.files.diskSpace = 1000;
    InstallInto(rig, u"D:\\Kova");
    ExpectInstallError(rig);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.exe"), nullptr);
    EXPECT_EQ(rig.files.Find(u"D:\\Kova\\Zelvani.tmp"), nullptr);
    // The folder made in the first step stays.
    EXPECT_NE(rig.files.Find(u"D:\\Kova"), nullptr);
}

// The room on the disk is asked of the nearest folder of the destination that exists, on
// leaving the ready page; short of room, the wizard says how much and stays.
TEST(InstallerActions, TheReadyPageRefusesADiskWithoutRoom) {
    // Each case types a destination, sets the free space the system reports, and names the folder
    // the question must be asked of. The payload needs 3000 bytes, so 2999 is refused and 3000
    // passes.
    struct Case {
        const char* what;
        std::u16string folder;
        std::optional<uint64_t> free;
        std::u16string asked;
        bool installs;
    };
    const Case cases[] = {
        {"new folder, one byte short", u"D:\\Apps\\Kova", 2999, u"D:\\Apps", false},
        {"new folder, exactly enough", u"D:\\Apps\\Kova", 3000, u"D:\\Apps", true},
        {"new folders below a drive", u"D:\\One\\Two", 10, u"D:\\", false},
        {"existing folder", u"D:\\Apps", 0, u"D:\\Apps", false},
        {"the system cannot tell", u"D:\\Apps\\Kova", std::nullopt, u"D:\\Apps", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallerRig rig;
        rig.files.AddFolder(u"D:\\Apps");
        rig.files.reportedFreeSpace = c.free;
        rig.Start();
        rig.messages.recorded.answers = {platform::MessageAnswer::Yes};
        InstallInto(rig, c.folder);
        // Only the last question counts, the one asked on leaving the ready page.
        ASSERT_FALSE(rig.files.freeSpaceAsked.empty());
        EXPECT_EQ(rig.files.freeSpaceAsked.back(), c.asked);
        if (c.installs) {
            EXPECT_EQ(rig.form.curPage, kFinishedPage);
            continue;
        }
        EXPECT_EQ(rig.form.curPage, kReadyPage);
        EXPECT_FALSE(rig.Ended());
        ASSERT_FALSE(rig.messages.recorded.shown.empty());
        const auto& shown = rig.messages.recorded.shown.back();
        EXPECT_EQ(shown.title, u"提示");
        // The text names the folder as typed, the 3000 bytes needed as 3k, and the reported room
        // through SizeText. Every refusing case has a reported value, so dereferencing free holds.
        EXPECT_EQ(shown.text, u"磁盘空间不足，无法安装到“" + c.folder + u"”。\r\n所需空间：3k\r\n可用空间：" +
                                  SizeText(*c.free));
        // The message is the last call, so nothing was written after the refusal.
        EXPECT_EQ(rig.log.back(), "message");  // nothing written
        // No folder created, no file opened and no installing page painted.
        EXPECT_EQ(std::count_if(rig.log.begin(), rig.log.end(), [](const std::string& call) {
                      return call.starts_with("create") || call.starts_with("open") || call.starts_with("events");
                  }),
                  0);
        // Next stays available, so the user can try again after the refusal.
        EXPECT_TRUE(rig.form.ButtonShown(*rig.form.cmdnext));
    }
}

// Bytes are divided by 1024, rounded up, and followed by "k": 1 gives 1k, 1024 gives 1k, 1025
// gives 2k, 1310721 gives 1281k.
TEST(InstallerActions, SizesShowInWholeKilobytesRoundedUp) {
    const std::pair<uint64_t, std::u16string> cases[] = {
        {0, u"0k"}, {1, u"1k"}, {1024, u"1k"}, {1025, u"2k"}, {1310720, u"1280k"}, {1310721, u"1281k"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(SizeText(bytes), text) << bytes;
}

// Attempt 0 swaps the extension for .tmp, and attempt n swaps it for .t plus n in two digits. So
// 12 gives .t12, and the last attempt, kTemporaryNames - 1, gives .t99. A name without an
// extension gets .tmp appended, a dot in a folder name is not taken for one, and forward slashes
// are kept.
TEST(InstallerActions, TheTemporaryFileIsNoLongerThanTheTarget) {
    struct Case {
        std::u16string target;
        int attempt;
        std::u16string temporary;
    };
    const Case cases[] = {
        {u"D:\\Kova\\Zelvani.exe", 0, u"D:\\Kova\\Zelvani.tmp"},
        {u"D:\\Kova\\Zelvani.exe", 1, u"D:\\Kova\\Zelvani.t01"},
        {u"D:\\Kova\\Zelvani.exe", 12, u"D:\\Kova\\Zelvani.t12"},
        {u"D:\\Kova\\Zelvani.exe", kTemporaryNames - 1, u"D:\\Kova\\Zelvani.t99"},
        {u"D:\\Kova.d\\Zelvani", 0, u"D:\\Kova.d\\Zelvani.tmp"},
        {u"D:/Kova/Zelvani.exe", 3, u"D:/Kova/Zelvani.t03"},
    };
    for (const Case& c : cases) EXPECT_EQ(TemporaryBeside(c.target, c.attempt), c.temporary) << c.attempt;
}

// A shortcut that fails is not reported. There is no message, the finished page and its picture
// show, and the reader stays installed.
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

// Step k of rows is the track divided by rows, then multiplied by k, in float. So 4815 / 3 is 1605
// and times 2 is 3210, while 4815 / 4 is 1203.75. In each case the last step reaches the full
// track.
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
    // The same order of operations for 4815 / 11 times 10, near 4377.27, compared exactly rather
    // than with a tolerance.
    EXPECT_EQ(ProgressWidth(4815, 11, 10), 4377.27246f);
}

}  // namespace
}  // namespace zelvani::installer
