#include <gtest/gtest.h>

#include "platform/native/IconvCodePage.h"
#include "shared/CodePageSample.h"

namespace zelvani {
namespace {

TEST(CodePage936, SampleConvertsToTheAgreedBytes) {
    platform::IconvCodePage936 codePage;
    const std::string bytes = codePage.ToAnsi(kCodePageSampleText);
    EXPECT_EQ(bytes, std::string(std::begin(kCodePageSampleBytes), std::end(kCodePageSampleBytes)));
}

TEST(CodePage936, BytesConvertBackExceptTheCharacterWithoutACode) {
    platform::IconvCodePage936 codePage;
    std::u16string expected = kCodePageSampleText;
    expected.back() = u'?';
    EXPECT_EQ(codePage.FromAnsi(std::string(std::begin(kCodePageSampleBytes), std::end(kCodePageSampleBytes))), expected);
}

TEST(CodePage936, NulBytesAndInvalidSequencesStillGiveText) {
    platform::IconvCodePage936 codePage;
    // NUL survives as U+0000; a lone lead byte at the end and the byte 0xFF become "?".
    EXPECT_EQ(codePage.FromAnsi(std::string("a\0\0", 3)), std::u16string(u"a\0\0", 3));
    EXPECT_EQ(codePage.FromAnsi("\xFF" "b\xBA"), u"?b?");
    // A lone surrogate has no code.
    EXPECT_EQ(codePage.ToAnsi(std::u16string(1, char16_t{0xD800}) + u"x"), "?x");
}

}  // namespace
}  // namespace zelvani
