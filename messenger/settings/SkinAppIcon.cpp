#include "SkinAppIcon.h"

#include "SkinRes.h"

HICON Skin_GetAppIcon(void)
{
    return GetAppIcon();
}

HICON Skin_GetAppIconSM(void)
{
    return GetAppIconSM();
}

int Skin_DrawTitleBarIcon(HDC dc)
{
    DrawTitleBarIcon(dc);
    return 1;
}
