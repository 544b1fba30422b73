// The installer's first page needs the common controls (its buttons), but not COM, the shell or
// the common dialogs: those load with the later pages that use them, not at start-up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../StartedProgram.h"

namespace zelvani {
namespace {

TEST(SetupProgram, ShowsItsFirstPageWithoutTheShellOrTheCommonDialogs) {
    const testing::StartedProgram setup(ZELVANI_SETUP_EXE);
    ASSERT_TRUE(setup.Shown());
    const std::set<std::wstring> libraries = setup.Libraries();
    EXPECT_TRUE(libraries.contains(L"comctl32.dll")) << "the first page's buttons need the common controls";
    for (const wchar_t* later : {L"shell32.dll", L"comdlg32.dll", L"oleaut32.dll"}) {
        EXPECT_FALSE(libraries.contains(later)) << std::wstring(later).c_str();
    }
}

}  // namespace
}  // namespace zelvani
