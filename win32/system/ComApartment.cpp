/*
 * Records whether CoInitializeEx succeeded, S_FALSE included, so that the destructor balances only
 * a successful initialise.
 */
#include "win32/system/ComApartment.h"

#include <windows.h>
#include <objbase.h>

namespace zelvani::win32 {

ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

ComApartment::~ComApartment() {
    if (initialised_) CoUninitialize();
}

}  // namespace zelvani::win32
