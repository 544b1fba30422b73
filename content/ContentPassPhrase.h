#pragma once
#include <string>

namespace zelvani::content {

// The pass phrase the stored texts are enciphered under. The program holds it only in pieces
// and joins them when asked; it is set for the build by ZELVANI_CONTENT_PASSPHRASE.
std::u16string ContentPassPhrase();

}  // namespace zelvani::content
