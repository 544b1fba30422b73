#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AnsiCodePage.h"

namespace zelvani::tools {

struct SourceText {
    std::u16string text;                // as stored: line ends CR LF
    std::vector<std::string> problems;  // "file:line: what is wrong"; empty when the text is fit
};

// Reads one content source file (UTF-8, LF line ends) and checks that it can be stored: valid
// UTF-8, every character encodable in code page 936, "【" and "】" balanced on every line, no
// NUL (a compound text's first part is cut at its first NUL), no stray CR.
SourceText LoadSourceText(const std::filesystem::path& file, const platform::AnsiCodePage& codePage);

}  // namespace zelvani::tools
