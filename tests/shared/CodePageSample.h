#pragma once
// One sample that the native converter and the Win32 one must turn into the same bytes:
// ASCII, GB2312 (汉字), GBK-only characters (們 镕), U+3000, the heading brackets, the euro sign
// of code page 936 and a character without a code (가), which becomes "?".
inline constexpr char16_t kCodePageSampleText[] = u"A1汉字們镕\u3000【】€가";
inline constexpr unsigned char kCodePageSampleBytes[] = {
    0x41, 0x31, 0xBA, 0xBA, 0xD7, 0xD6, 0x82, 0x83, 0xE9, 0x46, 0xA1, 0xA1, 0xA1, 0xBE, 0xA1, 0xBF, 0x80, 0x3F,
};
