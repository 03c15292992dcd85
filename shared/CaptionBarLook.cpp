#include "CaptionBarLook.h"

namespace {

COLORREF g_faceColor = RGB(255, 255, 255);
int g_framedPressShift = 1;

} // namespace

void CaptionBar_SetFaceColor(COLORREF color)
{
    g_faceColor = color;
}

COLORREF CaptionBar_GetFaceColor(void)
{
    return g_faceColor;
}

void CaptionBar_SetFramedPressShift(int pixels)
{
    g_framedPressShift = pixels;
}

int CaptionBar_GetFramedPressShift(void)
{
    return g_framedPressShift;
}
