#include "SkinMainWindow.h"

#include "SkinGeometry.h"
#include "SkinImages.h"

#include "ProgramIni.h"
#include "ServiceLink.h"
#include "rdflib.h"

#include <windows.h>

#include <stdint.h>

#include <string>

namespace {

const char kMainId[] = "SKIN:MAIN";

// Empty when no skin is set: then Skin.ini is not read.
std::string SkinIniPath(void)
{
    const char* folder = Skin_GetSkinDir();
    return *folder ? std::string(folder) + "\\Skin.ini" : std::string();
}

const char* MainProperty(const char* name)
{
    return RDF_GetProperty(RDF_GetResource(RDFLib_GetDB(), kMainId, 0), name);
}

// Keeps one axis of the saved place on the screen: a start or extent that
// does not fit gives the minimum extent at `fallback`.
void FitAxis(int* start, int* extent, int minimum, int screen, bool atFarEdge)
{
    const int64_t end = static_cast<int64_t>(*start) + *extent;
    if (*start < 0 || *start >= screen || *extent < minimum || *extent > screen || end > screen) {
        *extent = minimum;
        *start = atFarEdge ? screen - minimum : 0;
    }
}

} // namespace

int Skin_GetMainMinSize(int* width, int* height)
{
    const bool own = Config_IsOwnEdition() != 0;
    int32_t w = own ? 233 : 181;
    int32_t h = own ? 339 : 280;
    if (const char* text = MainProperty("MinSize")) {
        Skin_ParseSize(text, &w, &h);
    } else {
        const std::string ini = SkinIniPath();
        if (!ini.empty()) {
            w = Util_ReadProfileInt(ini.c_str(), "MainWindow", "MinWidth", w);
            h = Util_ReadProfileInt(ini.c_str(), "MainWindow", "MinHeight", h);
        }
    }
    *width = w;
    *height = h;
    return 1;
}

int Skin_GetMainWindowRect(int* x, int* y, int* width, int* height)
{
    int minWidth = 0;
    int minHeight = 0;
    Skin_GetMainMinSize(&minWidth, &minHeight);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    *x = Util_ReadDefaultInt("NX", screenWidth - minWidth);
    *y = Util_ReadDefaultInt("NY", 0);
    *width = Util_ReadDefaultInt("NW", minWidth);
    *height = Util_ReadDefaultInt("NH", minHeight);
    FitAxis(x, width, minWidth, screenWidth, true);
    FitAxis(y, height, minHeight, screenHeight, false);
    return 1;
}

int Skin_GetDrawCapIcon(void)
{
    if (const char* text = MainProperty("DrawCapIcon"))
        return Skin_ParseDecimal(text);
    const std::string ini = SkinIniPath();
    if (!ini.empty() && Util_ReadProfileInt(ini.c_str(), "MainWindow", "DrawCapIcon", 1) == 0)
        return 0;
    return Config_IsOwnEdition() ? 0 : 1;
}

int Skin_GetChannelIconOffset(void)
{
    if (const char* text = MainProperty("ChannelIconTop"))
        return Skin_ParseDecimal(text);
    const std::string ini = SkinIniPath();
    return ini.empty() ? 1 : Util_ReadProfileInt(ini.c_str(), "MainWindow", "ChannelIconTop", 1);
}

bool Skin_GetRoundInfo(int* width, int* height)
{
    static bool s_Read = false;
    static int s_Width = 0;
    static int s_Height = 0;
    if (!s_Read) {
        const std::string ini = SkinIniPath();
        if (!ini.empty()) {
            s_Width = Util_ReadProfileInt(ini.c_str(), "RoundInfo", "Width", 0);
            s_Height = Util_ReadProfileInt(ini.c_str(), "RoundInfo", "Height", 0);
        }
        s_Read = true;
    }
    *width = s_Width;
    *height = s_Height;
    return s_Width > 0 && s_Height > 0;
}
