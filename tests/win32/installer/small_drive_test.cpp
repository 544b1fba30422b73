// Installing onto a drive of 1,400 KB (S:, put there by scripts/small-drive.sh) that holds an
// older, smaller reader and a file of 400 KB: the new reader does not fit beside them.
#include <gtest/gtest.h>

#include "InstallerWin32Rig.h"
#include "../WindowDriver.h"

namespace zelvani {
namespace {

using testing::FileBytes;
namespace fs = std::filesystem;

// Each test starts from the same drive: the folder S:\Zelvani holds an older reader of 600 KB and
// S:\photos.dat holds 400 KB. That is 1,000 KB of the 1,400 KB drive taken before the installer
// runs.
class SmallDrive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory("S:\\")) << "no drive S: (run through scripts/small-drive.sh)";
        // Leftovers of an earlier run go first, so the free space is the same on every run;
        // removing a missing path is no error for remove or remove_all.
        fs::remove_all(kFolder);
        fs::remove("S:\\photos.dat");
        fs::create_directories(kFolder);
        std::ofstream(kFolder + "\\Zelvani.exe", std::ios::binary) << std::string(600 * 1024, 'o');
        std::ofstream("S:\\photos.dat", std::ios::binary) << std::string(400 * 1024, 'p');
        // Snapshots of both files, compared after the installer ran to show it left them byte for
        // byte.
        older_ = FileBytes(kFolder + "\\Zelvani.exe");
        photos_ = FileBytes("S:\\photos.dat");
        ASSERT_EQ(older_.size(), 600u * 1024);
        rig_.Start();
    }

    uint64_t Free() const {
        ULARGE_INTEGER available{};
        // If the query fails, available stays zero-initialised, so Free returns 0 beside the
        // failed expectation.
        EXPECT_TRUE(GetDiskFreeSpaceExW(L"S:\\Zelvani", &available, nullptr, nullptr));
        return available.QuadPart;
    }

    const std::string kFolder = "S:\\Zelvani";
    std::vector<uint8_t> older_, photos_;
    testing::InstallerWin32Rig rig_;
};

TEST_F(SmallDrive, AFailedUpgradeKeepsTheInstalledReader) {
    const uint64_t reader = fs::file_size(ZELVANI_READER_EXE);
    ASSERT_LT(Free(), reader) << "the drive has room for the reader: the test shows nothing";
    rig_.form.installDir = u"S:\\Zelvani";
    EXPECT_FALSE(rig_.form.DoInstall());
    ASSERT_EQ(rig_.messages.shown.size(), 1u);
    EXPECT_EQ(rig_.messages.shown[0].text, u"安装错误，请关闭正在运行的程序。");
    ASSERT_TRUE(rig_.end.exitCode.has_value());
    EXPECT_EQ(FileBytes(kFolder + "\\Zelvani.exe"), older_);
    EXPECT_EQ(FileBytes("S:\\photos.dat"), photos_);
    // Besides the older reader's bytes, the folder must hold no Zelvani.tmp and exactly one entry,
    // so nothing half-written stays behind.
    EXPECT_FALSE(fs::exists(kFolder + "\\Zelvani.tmp"));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(kFolder)) ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(SmallDrive, TheReadyPageSaysHowMuchRoomIsNeededAndFreeAndStays) {
    installer::Form1& form = rig_.form;
    testing::WindowDriver driver{rig_.host};
    form.installDir = u"S:\\Zelvani";
    form.curPage = installer::kReadyPage;
    form.ShowPage(installer::kReadyPage);
    // Free space is read before the click, because the message quotes it.
    const uint64_t free = Free();
    driver.Click(*form.cmdnext);
    ASSERT_TRUE(driver.PumpUntil([&] { return !rig_.messages.shown.empty(); }));
    const uint64_t reader = fs::file_size(ZELVANI_READER_EXE);
    EXPECT_EQ(rig_.messages.shown[0].text, u"磁盘空间不足，无法安装到“S:\\Zelvani”。\r\n所需空间：" +
                                               installer::SizeText(reader) + u"\r\n可用空间：" +
                                               installer::SizeText(free));
    EXPECT_EQ(rig_.messages.shown[0].title, u"提示");
    // After the message the wizard stays on the ready page, ends nothing and leaves the older
    // reader alone.
    EXPECT_EQ(form.curPage, installer::kReadyPage);
    EXPECT_FALSE(rig_.end.exitCode.has_value());
    EXPECT_EQ(FileBytes(kFolder + "\\Zelvani.exe"), older_);
}

}  // namespace
}  // namespace zelvani
