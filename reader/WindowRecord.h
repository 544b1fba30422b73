#pragma once
#include "forms/Types.h"

namespace zelvani::reader {

// The main window's sizes and places, in twips. Wide enough for any screen: on screens up to
// 32767 twips the values are the same as in sixteen bits.
struct WindowRecord {
    forms::Twips ScreenWidth = 0;
    forms::Twips ScreenHeight = 0;
    // 1024 x 768 pixels in twips: the launcher window's outer size.
    forms::Twips DesignWidth = 0;
    forms::Twips DesignHeight = 0;
    // Where the launcher window stood when the reading view was entered.
    forms::Twips SavedLeft = 0;
    forms::Twips SavedTop = 0;
};

}  // namespace zelvani::reader
