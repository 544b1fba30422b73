// Installing for real under Wine: into temporary folders, with the shortcut on the Wine user's
// desktop.
#include <gtest/gtest.h>

#include "InstallerWin32Rig.h"

namespace zelvani {
namespace {

using testing::FileBytes;
using testing::FullPath;
using testing::InstallerWin32Rig;
using testing::ShortcutTarget;
using testing::TempFolder;
using testing::U16;
namespace fs = std::filesystem;

// The one message shown when any installation failure ends the program.
const std::u16string kInstallError = u"安装错误，请关闭正在运行的程序。";

class RealInstall : public ::testing::Test {
protected:
    // The size check catches an empty read from a missing reader file. Start loads and shows the
    // form before every test.
    void SetUp() override {
        reader_ = FileBytes(ZELVANI_READER_EXE);
        ASSERT_GT(reader_.size(), 100000u);
        rig_.Start();
    }

    // Runs the installation into `folder`, as accepted on the folder page.
    bool InstallInto(const std::wstring& folder) {
        // Sets the folder as the folder page would, then calls DoInstall directly.
        rig_.form.installDir = std::u16string(folder.begin(), folder.end());
        return rig_.form.DoInstall();
    }

    // Checks what every failed installation must produce: exactly one message, a nonzero exit code
    // recorded, and no desktop shortcut.
    void ExpectInstallErrorAndEnd() {
        ASSERT_EQ(rig_.messages.shown.size(), 1u);
        EXPECT_EQ(rig_.messages.shown[0].text, kInstallError);
        EXPECT_EQ(rig_.messages.shown[0].title, u"提示");
        ASSERT_TRUE(rig_.end.exitCode.has_value());
        EXPECT_NE(*rig_.end.exitCode, 0);
        EXPECT_FALSE(fs::exists(InstallerWin32Rig::Shortcut()));
    }

    // temp_ is built before rig_ and destroyed after it, so the rig's shortcut cleanup runs while
    // the folder still exists.
    std::vector<uint8_t> reader_;
    TempFolder temp_;
    InstallerWin32Rig rig_;
};

TEST_F(RealInstall, WritesTheReaderIntoANewFolderAndPutsTheShortcutOnTheDesktop) {
    const fs::path folder = temp_ / "Zelvani";
    ASSERT_TRUE(InstallInto(folder.wstring()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    EXPECT_TRUE(rig_.messages.shown.empty());
    EXPECT_FALSE(rig_.end.exitCode.has_value());
    EXPECT_EQ(rig_.form.Shape1->Width(), rig_.form.Picture5->Width());

    ASSERT_TRUE(fs::exists(InstallerWin32Rig::Shortcut())) << InstallerWin32Rig::Shortcut().string();
    const auto target = ShortcutTarget(InstallerWin32Rig::Shortcut());
    ASSERT_TRUE(target.has_value());
    // Both sides go through FullPath, so separators written differently still compare equal.
    EXPECT_EQ(FullPath(*target), FullPath((folder / "Zelvani.exe").wstring()));
}

TEST_F(RealInstall, ReplacesAnOlderReader) {
    const fs::path folder = temp_ / "Zelvani";
    fs::create_directories(folder);
    // Longer than the reader, so that a leftover tail would show.
    std::ofstream(folder / "Zelvani.exe", std::ios::binary) << std::string(reader_.size() + 4096, 'x');
    std::ofstream(folder / "readme.txt") << "keep";
    ASSERT_TRUE(InstallInto(folder.wstring()));
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    // The unrelated file keeps its 4 bytes.
    EXPECT_EQ(FileBytes(folder / "readme.txt").size(), 4u);
}

// The names the reader is first written under are the user's files when they are there: left
// whole, neither opened nor moved, and nothing of the installer's stays beside them.
TEST_F(RealInstall, FilesOfTheUsersUnderTheTemporaryNamesAreLeftAlone) {
    const fs::path folder = temp_ / "Zelvani";
    fs::create_directories(folder);
    std::ofstream(folder / "Zelvani.tmp", std::ios::binary) << "the user's own notes";
    std::ofstream(folder / "Zelvani.t01", std::ios::binary) << "more of them";
    ASSERT_TRUE(InstallInto(folder.wstring()));
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    // Sizes are those of the strings written above: 20 bytes and 12 bytes. Any overwrite or
    // truncation would change them.
    EXPECT_EQ(FileBytes(folder / "Zelvani.tmp").size(), 20u);
    EXPECT_EQ(FileBytes(folder / "Zelvani.t01").size(), 12u);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    // Three entries are the two user files and the reader; any temporary file left behind by the
    // installer would make four.
    EXPECT_EQ(files, 3u);
}

TEST_F(RealInstall, ADestinationThatIsAFileEndsWithTheMessageAndLeavesNothing) {
    const fs::path notAFolder = temp_ / "Zelvani";
    std::ofstream(notAFolder, std::ios::binary) << "a file";
    EXPECT_FALSE(InstallInto(notAFolder.wstring()));
    ExpectInstallErrorAndEnd();
    EXPECT_TRUE(fs::is_regular_file(notAFolder));
    // "a file" is 6 bytes, so the file was not rewritten.
    EXPECT_EQ(FileBytes(notAFolder).size(), 6u);
    // Nothing named Zelvani.exe anywhere under the temporary folder.
    for (const auto& entry : fs::recursive_directory_iterator(temp_.Path()))
        EXPECT_NE(entry.path().filename(), "Zelvani.exe") << entry.path().string();
}

TEST_F(RealInstall, ATrailingBackslashStillInstalls) {
    const fs::path folder = temp_ / "Zelvani";
    fs::create_directories(folder);
    ASSERT_TRUE(InstallInto(folder.wstring() + L"\\"));
    // The trailing backslash is kept and another separator is added, giving two backslashes before
    // Zelvani.exe. The file is still written in the folder and the shortcut resolves to it.
    EXPECT_EQ(rig_.form.TargetPath(), U16(folder) + u"\\\\Zelvani.exe");
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    const auto target = ShortcutTarget(InstallerWin32Rig::Shortcut());
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(FullPath(*target), FullPath((folder / "Zelvani.exe").wstring()));
}

TEST_F(RealInstall, InstallingTwiceLeavesOneReaderAndOneCurrentShortcut) {
    const fs::path first = temp_ / "First";
    const fs::path second = temp_ / "Second";
    ASSERT_TRUE(InstallInto(first.wstring()));
    ASSERT_TRUE(InstallInto(first.wstring()));
    ASSERT_TRUE(InstallInto(second.wstring()));
    ASSERT_TRUE(InstallInto(second.wstring()));

    for (const fs::path& folder : {first, second}) {
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ++files;
            EXPECT_EQ(entry.path().filename(), "Zelvani.exe");
        }
        EXPECT_EQ(files, 1u);
        EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    }
    // Every .lnk on the desktop is counted, so this test expects the Wine desktop to hold no other
    // shortcuts.
    size_t shortcuts = 0;
    for (const auto& entry : fs::directory_iterator(testing::DesktopFolder()))
        shortcuts += entry.path().extension() == ".lnk";
    EXPECT_EQ(shortcuts, 1u);
    // The shortcut follows the latest installation.
    const auto target = ShortcutTarget(InstallerWin32Rig::Shortcut());
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(FullPath(*target), FullPath((second / "Zelvani.exe").wstring()));
    EXPECT_TRUE(rig_.messages.shown.empty());
}

TEST_F(RealInstall, AReadOnlyOlderReaderIsLeftAsItWas) {
    const fs::path folder = temp_ / "Zelvani";
    fs::create_directories(folder);
    const fs::path old = folder / "Zelvani.exe";
    std::ofstream(old, std::ios::binary) << "old reader";
    ASSERT_TRUE(SetFileAttributesW(old.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(InstallInto(folder.wstring()));
    ExpectInstallErrorAndEnd();
    // "old reader" is 10 bytes, so the read-only file was neither written nor replaced.
    EXPECT_EQ(FileBytes(old).size(), 10u);
    EXPECT_NE(GetFileAttributesW(old.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_FALSE(fs::exists(folder / "Zelvani.tmp"));
}

TEST_F(RealInstall, MissingParentFoldersAreMadeAndANameInAnyScriptInstalls) {
    // Two parent folders are missing, and the middle name uses Greek, Hangul and Latin with a
    // tilde.
    const fs::path folder = temp_.Path() / L"No" / L"Ζελβανι 가족 ñandú" / L"Zelvani";
    ASSERT_TRUE(InstallInto(folder.wstring()));
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    EXPECT_FALSE(fs::exists(folder / "Zelvani.tmp"));
    // The shortcut is made (its target's names outside code page 936 are the shortcut object's
    // affair, which this installation does not change).
    EXPECT_TRUE(fs::exists(InstallerWin32Rig::Shortcut()));
}

TEST_F(RealInstall, AReaderThatIsRunningCannotBeReplaced) {
    const fs::path folder = temp_ / "Zelvani";
    ASSERT_TRUE(InstallInto(folder.wstring()));
    // Held open without sharing, as a running program holds its image against writing.
    HANDLE held = CreateFileW((folder / "Zelvani.exe").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The first installation's messages are cleared and its shortcut is removed, so
    // ExpectInstallErrorAndEnd checks only the second attempt.
    rig_.messages.shown.clear();
    InstallerWin32Rig::RemoveShortcut();
    EXPECT_FALSE(InstallInto(folder.wstring()));
    // The handle is closed before the file is read back and the outcome is checked.
    CloseHandle(held);
    ExpectInstallErrorAndEnd();
    // The reader that was there is still whole, and nothing was left beside it.
    EXPECT_EQ(FileBytes(folder / "Zelvani.exe"), reader_);
    EXPECT_FALSE(fs::exists(folder / "Zelvani.tmp"));
}

}  // namespace
}  // namespace zelvani
