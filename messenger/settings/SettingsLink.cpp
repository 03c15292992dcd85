#include "SettingsLink.h"

#include "SkinRes.h"

namespace {

SETTINGSLINK g_Link;

}  // namespace

void SettingsLink_Install(const SETTINGSLINK* link)
{
    g_Link = link ? *link : SETTINGSLINK();
}

HWND Link_GetMainWindow(void)
{
    return g_Link.GetMainWindow ? g_Link.GetMainWindow() : nullptr;
}

const char* Link_GetItemProperty(RDF_ResourceStruct* item, const char* name)
{
    return item && g_Link.GetItemProperty ? g_Link.GetItemProperty(item, name) : nullptr;
}

int Link_ShowBrowserDialog(const char* url, int modal, int signedIn, int notice)
{
    return g_Link.ShowBrowserDialog ? g_Link.ShowBrowserDialog(nullptr, url, nullptr, modal, signedIn, notice) : 0;
}

int Link_ShowStreamingBrowser(const char* url)
{
    return g_Link.ShowStreamingBrowser ? g_Link.ShowStreamingBrowser(url) : 0;
}

int Link_OpenUrlSignedIn(const char* url)
{
    return g_Link.OpenUrlSignedIn ? g_Link.OpenUrlSignedIn(url, nullptr) : 0;
}

int Link_IsUrlNeverShown(const char* url)
{
    return g_Link.IsUrlNeverShown ? g_Link.IsUrlNeverShown(url) : 0;
}

void Link_MarkUrlShown(const char* url)
{
    if (g_Link.MarkUrlShown)
        g_Link.MarkUrlShown(url);
}

int Link_OpenMailWrite(const char* address)
{
    return g_Link.OpenMailWrite ? g_Link.OpenMailWrite(address) : 0;
}

int Link_IsTickerAvailable(void)
{
    return g_Link.IsTickerAvailable ? g_Link.IsTickerAvailable() : 0;
}

void Link_RelabelAll(void)
{
    if (g_Link.RelabelAll)
        g_Link.RelabelAll();
}

HWND Link_CreateBrowserWindow(HWND parent, int controlId, int x, int y, int width, int height, const char* name)
{
    return g_Link.CreateBrowserWindow ? g_Link.CreateBrowserWindow(parent, controlId, x, y, width, height, name)
                                      : nullptr;
}

const char* Link_GetSkinDir(void)
{
    // Until the skin code takes over, SkinRes knows the skin folder.
    const char* folder = g_Link.GetSkinDir ? g_Link.GetSkinDir() : GetSkinDir();
    return folder ? folder : "";
}
