// The dialog wrapper on scripted dialogs: what it fills in, what it keeps, what it returns.
#include <gtest/gtest.h>

#include "InstallerRig.h"
#include "installer/Class1.h"

namespace zelvani::installer {
namespace {

using testing::FakeDialogs;

// A user-defined literal so that u"..."_z keeps its embedded NUL characters: the length comes from
// the literal itself, while a std::u16string built from a plain u"..." pointer would stop at the
// first NUL. Every filter string below is a NUL-separated list of pairs and depends on this.
std::u16string operator""_z(const char16_t* text, size_t size) { return std::u16string(text, size); }

// Each case sets the filter member and checks the pairs passed to the one dialog call. With a
// comma, the text before the first comma becomes the description and everything after it becomes
// the pattern, so "Documents,doc" gives "Documents(*.doc)" NUL "*.doc". Without a comma, the
// default text-file pair is used. Every expected list then ends with the all-files pair and a
// closing NUL.
TEST(Class1Filter, BuildsTheFirstPairFromTheFilterMember) {
    struct Case {
        std::u16string filter;
        std::u16string firstPair;
    };
    const Case cases[] = {
        {u"", u"文本文件 (*.txt)\0*.txt"_z},
        {u"文本", u"文本文件 (*.txt)\0*.txt"_z},  // no comma: the default pair
        {u"文本,txt", u"文本(*.txt)\0*.txt"_z},
        {u"Documents,doc", u"Documents(*.doc)\0*.doc"_z},
        {u"Pictures,bmp,jpg", u"Pictures(*.bmp,jpg)\0*.bmp,jpg"_z},  // everything after the first comma
        {u",log", u"(*.log)\0*.log"_z},
        {u"Any,", u"Any(*.)\0*."_z},
    };
    for (const Case& c : cases) {
        FakeDialogs dialogs;
        Class1 object(dialogs);
        object.filter = c.filter;
        // The owner value does not matter here; only the filter of the single recorded call is
        // checked.
        object.ShowOpen(7);
        ASSERT_EQ(dialogs.fileCalls.size(), 1u);
        const std::u16string expected = c.firstPair + u"\0All Files (*.*)\0*.*\0"_z;
        // Narrow turns the filter into a printable string, so a failing case names its own input.
        EXPECT_EQ(dialogs.fileCalls[0].second.filter, expected) << testing::Narrow(c.filter);
    }
}

// The fake returns a fixed buffer: leading spaces, the path, a NUL, then trailing spaces. The
// expected result drops the leading spaces and everything from the NUL on, for both the open and
// the save dialog.
TEST(Class1FileDialogs, FillTheRecordAndTrimTheAnswer) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    std::u16string buffer = u"  C:\\My Files\\a.txt";
    buffer += u'\0';
    buffer += std::u16string(234, u' ');
    dialogs.fileName = buffer;
    EXPECT_EQ(object.ShowOpen(42), u"C:\\My Files\\a.txt");
    EXPECT_EQ(object.ShowSave(43), u"C:\\My Files\\a.txt");
    ASSERT_EQ(dialogs.fileCalls.size(), 2u);
    const auto& [openKind, open] = dialogs.fileCalls[0];
    const auto& [saveKind, save] = dialogs.fileCalls[1];
    EXPECT_EQ(openKind, platform::FileDialogKind::Open);
    EXPECT_EQ(saveKind, platform::FileDialogKind::Save);
    EXPECT_EQ(open.title, u"Open File");
    EXPECT_EQ(save.title, u"Save File");
    EXPECT_EQ(open.owner, 42);
    EXPECT_EQ(save.owner, 43);
    for (const auto* request : {&open, &save}) {
        EXPECT_EQ(request->file, u"");  // no initial name
        EXPECT_EQ(request->maxFile, 255u);
        EXPECT_EQ(request->fileTitle, u"");
        EXPECT_EQ(request->maxFileTitle, 255u);
        EXPECT_EQ(request->flags, 0u);
        EXPECT_EQ(request->initialDir, u"C:\\");
    }
}

// With no fileName set on the fake, both calls return the empty string. A buffer of 254 spaces
// trims to nothing and gives the empty string as well.
TEST(Class1FileDialogs, CancelledGivesNothing) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    EXPECT_EQ(object.ShowOpen(1), u"");
    EXPECT_EQ(object.ShowSave(1), u"");
    // A name of nothing but spaces comes back empty too.
    dialogs.fileName = std::u16string(254, u' ');
    EXPECT_EQ(object.ShowOpen(1), u"");
}

TEST(Class1FileDialogs, TheFirstCallSetsAnEmptyInitialFolderToDriveC) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    EXPECT_EQ(object.initdir, u"");
    object.getFolder(1, u"title");  // the folder browser does not touch it
    EXPECT_EQ(object.initdir, u"");
    object.ShowSave(1);
    EXPECT_EQ(object.initdir, u"C:\\");

    Class1 other(dialogs);
    other.initdir = u"D:\\Docs";
    other.ShowOpen(1);
    EXPECT_EQ(other.initdir, u"D:\\Docs");
    EXPECT_EQ(dialogs.fileCalls.back().second.initialDir, u"D:\\Docs");
}

// chosenFilterIndex is what the fake reports as the user's choice, and filterIndexSeen records the
// index each call received. The sequence 0, 2, 1 shows that every call starts from what the
// previous one left: the first call sees 0 and reports 2, the second sees 2 and reports 1, and the
// third sees 1.
TEST(Class1FileDialogs, TheRecordCarriesOverBetweenCallsOfOneObject) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    dialogs.chosenFilterIndex = 2;
    object.ShowOpen(1);
    dialogs.chosenFilterIndex = 1;
    object.ShowSave(1);
    object.ShowOpen(1);
    EXPECT_EQ(dialogs.filterIndexSeen, (std::vector<uint32_t>{0, 2, 1}));

    Class1 fresh(dialogs);  // a new object starts from a zeroed record
    fresh.ShowOpen(1);
    EXPECT_EQ(dialogs.filterIndexSeen.back(), 0u);
}

// The fake's folder buffer is either nullopt, meaning the browser was cancelled, or 260 NUL-padded
// code units. getFolder returns the text up to the first NUL, or the empty string on cancel, and
// passes owner, title and flag 1 through unchanged.
TEST(Class1Folder, ReturnsThePathUpToItsFirstNul) {
    struct Case {
        std::optional<std::u16string> buffer;
        std::u16string result;
    };
    // Pads the path to 260 code units with NULs, as a fixed-size path buffer comes back.
    auto padded = [](std::u16string path) {
        path.resize(260, u'\0');
        return path;
    };
    const Case cases[] = {
        {std::nullopt, u""},                              // cancelled
        {padded(u"C:\\"), u"C:\\"},                       // a drive root keeps its backslash
        {padded(u"C:\\users\\Public"), u"C:\\users\\Public"},
        {padded(u""), u""},                               // no file-system path
        {padded(u"D:\\新建文件夹"), u"D:\\新建文件夹"},
    };
    for (const Case& c : cases) {
        FakeDialogs dialogs;
        dialogs.folder = c.buffer;
        Class1 object(dialogs);
        EXPECT_EQ(object.getFolder(99, u"请选择文件夹"), c.result);
        ASSERT_EQ(dialogs.folderCalls.size(), 1u);
        EXPECT_EQ(dialogs.folderCalls[0].owner, 99);
        EXPECT_EQ(dialogs.folderCalls[0].title, u"请选择文件夹");
        EXPECT_EQ(dialogs.folderCalls[0].flags, 1u);  // file-system folders only
    }
}

// The custom colour table starts as sixteen white entries. The fake's editedColours stands for
// edits made inside the dialog. Those edits are kept only when a colour is chosen; a cancel
// returns -1 and leaves the table as it was, even though it was edited.
TEST(Class1Colour, KeepsTheCustomColoursOnlyWhenConfirmed) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    platform::CustomColours white;
    white.fill(0x00FFFFFF);
    EXPECT_EQ(object.CustomColours(), white);

    platform::CustomColours edited = white;
    edited[0] = 0x000000FF;
    edited[15] = 0x00A6CFAF;
    dialogs.editedColours = edited;

    dialogs.colour.reset();  // cancelled, after editing
    EXPECT_EQ(object.ShowColor(5), -1);
    EXPECT_EQ(object.CustomColours(), white);

    dialogs.colour = 0x00FF8040;
    EXPECT_EQ(object.ShowColor(5), 0x00FF8040);
    EXPECT_EQ(object.CustomColours(), edited);
    ASSERT_EQ(dialogs.coloursShown.size(), 2u);
    // coloursShown[0] is the table shown on the cancelled call. coloursShown[2] below is the table
    // shown by the third call, after the confirmed edit was kept.
    EXPECT_EQ(dialogs.coloursShown[0], white);

    // The next call shows what was kept.
    dialogs.editedColours.reset();
    object.ShowColor(5);
    EXPECT_EQ(dialogs.coloursShown[2], edited);
}

// A chosen colour comes back as the colour value itself. Black, 0, is therefore distinct from the
// cancel value -1, and 0x00FFFFFF comes back unchanged.
TEST(Class1Colour, ReturnsTheColourAsASignedValue) {
    FakeDialogs dialogs;
    Class1 object(dialogs);
    dialogs.colour = 0x00000000;  // black is a colour, not a cancel
    EXPECT_EQ(object.ShowColor(5), 0);
    dialogs.colour = 0x00FFFFFF;
    EXPECT_EQ(object.ShowColor(5), 0x00FFFFFF);
}

}  // namespace
}  // namespace zelvani::installer
