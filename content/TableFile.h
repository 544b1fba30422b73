#pragma once
#include <filesystem>

#include "content/MemoryTextTable.h"

namespace zelvani::content {

// The native form of the generated text table: for each text a line "number byte-count",
// then that many bytes of UTF-8 and a line end. The same stored texts as the reader's
// string-table resources.
void WriteTableFile(const std::filesystem::path& path, const std::map<int32_t, std::u16string>& texts);
MemoryTextTable ReadTableFile(const std::filesystem::path& path);

}  // namespace zelvani::content
