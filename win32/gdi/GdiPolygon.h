#pragma once
#include <span>

#include "forms/Types.h"

struct HDC__;

namespace zelvani::win32 {

// A filled polygon on a device context: a solid pen one pixel wide and a solid brush, made for
// this drawing only; the previous pen and brush are selected back and the new ones deleted.
void FillPolygon(HDC__* dc, std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill);

}  // namespace zelvani::win32
