#pragma once
#include <filesystem>
#include <string>

namespace zelvani::tools {

// The pass phrase of a pass file: UTF-8, a trailing line end ignored. Throws std::runtime_error
// naming the file when it cannot be read, is not UTF-8 or holds no pass phrase.
std::u16string ReadPassFile(const std::filesystem::path& path);

}  // namespace zelvani::tools
