// The installer as built: its payload is the reader, byte for byte, and it asks for the rights
// it needs to write under Program Files.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramManifest.h"
#include "win32/system/Win32CustomResources.h"

namespace zelvani {
namespace {

using testing::ManifestOf;

std::vector<uint8_t> ReadFileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A resource of a module loaded as data, found by type name and id in one language.
std::vector<uint8_t> ResourceOf(HMODULE module, const wchar_t* type, WORD id, WORD language) {
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (!found) return {};
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
    return bytes ? std::vector<uint8_t>(bytes, bytes + SizeofResource(module, found)) : std::vector<uint8_t>{};
}

class SetupPayload : public ::testing::Test {
protected:
    void SetUp() override {
        reader_ = ReadFileBytes(ZELVANI_READER_EXE);
        ASSERT_GT(reader_.size(), 100000u) << "cannot read " << ZELVANI_READER_EXE;
        ASSERT_EQ(reader_[0], 'M');
        ASSERT_EQ(reader_[1], 'Z');
    }
    std::vector<uint8_t> reader_;
};

TEST_F(SetupPayload, TheInstallerCarriesTheReaderByteForByteInChinesePrc) {
    HMODULE setup = LoadLibraryExA(ZELVANI_SETUP_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(setup, nullptr) << "cannot load " << ZELVANI_SETUP_EXE;
    const WORD chinesePrc = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
    ASSERT_EQ(chinesePrc, 2052);
    EXPECT_EQ(ResourceOf(setup, L"CUSTOM", 101, chinesePrc), reader_);
    // Asked for as "custom", as the installer does: type names match without regard to case.
    EXPECT_EQ(ResourceOf(setup, L"custom", 101, chinesePrc), reader_);
    EXPECT_TRUE(ResourceOf(setup, L"CUSTOM", 101, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)).empty());
    FreeLibrary(setup);
}

TEST_F(SetupPayload, TheRunningProgramFindsItsOwnPayloadByTypeName) {
    const win32::Win32CustomResources resources;
    const auto payload = resources.Load(u"custom", 101);
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ(*payload, reader_);
    EXPECT_FALSE(resources.Load(u"custom", 102).has_value());
    EXPECT_FALSE(resources.Load(u"other", 101).has_value());
}

TEST(SetupManifest, TheInstallerAsksForAdministratorRightsAndTheReaderDoesNot) {
    const std::string setup = ManifestOf(ZELVANI_SETUP_EXE);
    const std::string reader = ManifestOf(ZELVANI_READER_EXE);
    ASSERT_FALSE(setup.empty());
    ASSERT_FALSE(reader.empty());
    EXPECT_NE(setup.find("level=\"requireAdministrator\""), std::string::npos);
    EXPECT_EQ(setup.find("asInvoker"), std::string::npos);
    EXPECT_NE(reader.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_EQ(reader.find("requireAdministrator"), std::string::npos);
}

}  // namespace
}  // namespace zelvani
