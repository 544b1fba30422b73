/*
 * Checks the Win32 converter for code page 936 against the shared sample in both directions. The
 * character without a code comes back as the "?" it became, and zero bytes inside a string survive
 * the way back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "win32/system/Win32CodePage.h"
#include "shared/CodePageSample.h"

namespace zelvani {
namespace {

TEST(Win32CodePage, TheAnsiCodePageIs936) { EXPECT_EQ(GetACP(), 936u); }

TEST(Win32CodePage, SampleConvertsToTheAgreedBytes) {
    win32::Win32CodePage936 codePage;
    EXPECT_EQ(codePage.ToAnsi(kCodePageSampleText),
              std::string(std::begin(kCodePageSampleBytes), std::end(kCodePageSampleBytes)));
    std::u16string expected = kCodePageSampleText;
    // The sample's last character, 가, was written as 0x3F, so reading the bytes back gives "?" in
    // its place.
    expected.back() = u'?';
    EXPECT_EQ(codePage.FromAnsi(std::string(std::begin(kCodePageSampleBytes), std::end(kCodePageSampleBytes))), expected);
    EXPECT_EQ(codePage.FromAnsi(std::string("a\0\0", 3)), std::u16string(u"a\0\0", 3));
}

}  // namespace
}  // namespace zelvani
