#pragma once
#include <cstdint>

namespace zelvani::platform {

// A window of the system, as an owner for dialogs and message boxes; 0 for none. Wide enough
// for the handles of 64-bit Windows.
using WindowHandle = intptr_t;

}  // namespace zelvani::platform
