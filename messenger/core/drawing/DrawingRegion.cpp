#include "DrawingRegion.h"

namespace {

RECT WindowRectInClient(HWND window)
{
    RECT rect = {0, 0, 0, 0};
    if (GetWindowRect(window, &rect))
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The window owns a region it accepted; one it refused is still ours.
void SetRegion(HWND window, HRGN region)
{
    if (region && !SetWindowRgn(window, region, TRUE))
        DeleteObject(region);
}

int EdgeOf(int edge, int windowEdge)
{
    if (edge == 0)
        return windowEdge;
    return edge < 0 ? windowEdge - edge : edge;
}

}  // namespace

int Util_SetRoundRegion(HWND window, int ellipseWidth, int ellipseHeight)
{
    const RECT rect = WindowRectInClient(window);
    SetRegion(window, CreateRoundRectRgn(0, 0, rect.right - rect.left, rect.bottom - rect.top, ellipseWidth,
                                         ellipseHeight));
    return 1;
}

int Util_SetRoundRegionEx(HWND window, int left, int top, int right, int bottom, int ellipseWidth,
                          int ellipseHeight)
{
    if (!left && !top && !right && !bottom && !ellipseWidth && !ellipseHeight)
        return 1;
    const RECT rect = WindowRectInClient(window);
    SetRegion(window, CreateRoundRectRgn(left, top, EdgeOf(right, rect.right) - rect.left,
                                         EdgeOf(bottom, rect.bottom) - rect.top, ellipseWidth, ellipseHeight));
    return 1;
}
