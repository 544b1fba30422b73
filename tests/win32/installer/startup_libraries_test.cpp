// The installer's first page shows none of the system's controls: the common controls, COM,
// the shell and the common dialogs load with the later pages that use them, not at start-up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../StartedProgram.h"

namespace zelvani {
namespace {

TEST(SetupProgram, ShowsItsFirstPageWithoutTheLibrariesOfTheLaterPages) {
    const testing::StartedProgram setup(ZELVANI_SETUP_EXE);
    ASSERT_TRUE(setup.FormShown());
    const std::set<std::wstring> libraries = setup.Libraries();
    EXPECT_TRUE(libraries.contains(L"user32.dll")) << "the loaded libraries could not be listed";
    for (const wchar_t* later : {L"comctl32.dll", L"shell32.dll", L"comdlg32.dll", L"oleaut32.dll"}) {
        EXPECT_FALSE(libraries.contains(later)) << std::wstring(later).c_str();
    }
}

}  // namespace
}  // namespace zelvani
