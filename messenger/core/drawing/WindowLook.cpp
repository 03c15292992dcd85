#include "WindowLook.h"

#include "ProgramIni.h"

namespace {

typedef BOOL(WINAPI* SETLAYEREDPROC)(HWND, COLORREF, BYTE, DWORD);

}  // namespace

void Util_SetWindowAlpha(HWND window, int percent)
{
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
    if (percent < 0) {
        SetWindowLongPtrA(window, GWL_EXSTYLE, style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        return;
    }
    if (percent > 100)
        percent = 100;
    SetWindowLongPtrA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    HMODULE user32 = LoadLibraryA("user32.dll");
    if (!user32)
        return;
    SETLAYEREDPROC setLayered =
        reinterpret_cast<SETLAYEREDPROC>(reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
    if (setLayered)
        setLayered(window, 0, static_cast<BYTE>((100 - percent) * 255 / 100), LWA_ALPHA);
    FreeLibrary(user32);
}

void Util_ApplyTransparency(HWND window)
{
    Util_SetWindowAlpha(window, Util_ReadDefaultInt("Transparent", -1));
}

HFONT Util_GetStockGuiFont(void)
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HFONT Util_GetGuiFont(void)
{
    static HFONT font;
    if (font)
        return font;
    HFONT stock = Util_GetStockGuiFont();
    LOGFONTA description;
    if (!GetObjectA(stock, sizeof(description), &description) || description.lfHeight == 12 ||
        description.lfHeight == -12)
        return stock;
    description.lfHeight = -12;
    font = CreateFontIndirectA(&description);
    return font ? font : stock;
}
