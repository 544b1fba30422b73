#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "content/ContentCodec.h"
#include "content/TextTable.h"

namespace zelvani::content {

// The plain text of an entry, ready for the page: the stored text chosen by the entry's number
// (or the product-scope notice), deciphered when it is stored enciphered ("#") or compound
// ("$"). Nothing when a text it needs is missing from the table.
std::optional<std::u16string> LoadEntryText(const TextTable& table, const ContentCodec& codec,
                                            int32_t topic, int32_t entry);

}  // namespace zelvani::content
