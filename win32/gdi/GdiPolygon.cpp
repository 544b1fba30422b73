/*
 * Draws a filled polygon: the points are copied into GDI POINTs, then a one-pixel solid pen and a
 * solid brush are made and selected for a single Polygon call.
 */
#include "win32/gdi/GdiPolygon.h"

#include <windows.h>

#include <vector>

#include "win32/gdi/GdiOwners.h"

namespace zelvani::win32 {

void FillPolygon(HDC dc, std::span<const forms::PixelPoint> points, forms::Colour pen, forms::Colour fill) {
    std::vector<POINT> corners;
    corners.reserve(points.size());
    for (const forms::PixelPoint& p : points) corners.push_back({p.x, p.y});

    const OwnedPen newPen(CreatePen(PS_SOLID, 1, static_cast<COLORREF>(pen)));
    const OwnedBrush newBrush(CreateSolidBrush(static_cast<COLORREF>(fill)));
    // The selections are declared after their owners, so they are undone first and pen and brush
    // are deselected before they are deleted.
    const Selection penSelected(dc, newPen.Get());
    const Selection brushSelected(dc, newBrush.Get());
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
}

}  // namespace zelvani::win32
