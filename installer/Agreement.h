#pragma once
#include <string>

namespace zelvani::installer {

// The user agreement as the agreement page first holds it: lines ended by CR LF, an empty line
// between its parts, and "#" wherever the decorated product name goes.
std::u16string AgreementText();

}  // namespace zelvani::installer
