/*
 * Draws a filled polygon on a device context. The outline is a one-pixel solid line in the pen
 * colour and the interior is in the fill colour. The points are first copied into POINTs.
 */
#include "platform/win32/GdiPolygon.h"

#include <windows.h>

#include <vector>

namespace zelvani::platform::win32 {

void FillPolygon(HDC dc, std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) {
    std::vector<POINT> corners;
    corners.reserve(points.size());
    for (const forms::PixelPoint& p : points) corners.push_back({p.x, p.y});

    HPEN newPen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(pen));
    HBRUSH newBrush = CreateSolidBrush(static_cast<COLORREF>(fill));
    HGDIOBJ oldPen = SelectObject(dc, newPen);
    HGDIOBJ oldBrush = SelectObject(dc, newBrush);
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    // The old pen and brush go back before the new ones are deleted, since a GDI object should not
    // be deleted while selected into a DC.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(newPen);
    DeleteObject(newBrush);
}

}  // namespace zelvani::platform::win32
