#pragma once
#include <windows.h>

namespace zelvani::testing {

// The reader's program file, loaded once as data for its pictures and texts, for the whole run.
inline HMODULE ReaderResources() {
    static HMODULE module =
        LoadLibraryExA(ZELVANI_READER_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    return module;
}

}  // namespace zelvani::testing
