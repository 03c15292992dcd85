// Plug-in channels: a library of the program folder, named in version.ini,
// makes the pane's window.
#include "ChannelPanes.h"

#include "BuddyPanesIds.h"

#include "FolderMacros.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "rdflib.h"

#include <new>
#include <string.h>

namespace {

typedef HWND(WINAPI* PluginEntry)(HWND parent, int controlId, int x, int y, int width, int height,
                                  const char* loginId, const char* reserved, const char* partnerDomain, int flags);

const int kPluginIdBase = 700;

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A relative path of plain names: no drive, stream, "." or ".." part.
bool IsPlainRelativePath(const char* path)
{
    if (!path || !*path || IsSeparator(*path) || strchr(path, ':'))
        return false;
    const char* part = path;
    while (*part) {
        const char* end = part;
        while (*end && !IsSeparator(*end))
            ++end;
        const size_t length = static_cast<size_t>(end - part);
        if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
            return false;
        part = *end ? end + 1 : end;
    }
    return true;
}

std::string VersionIniPath(void)
{
    return std::string(Util_GetModuleFolder()) + "\\version.ini";
}

std::string ReadVersionIni(const char* section, const char* key)
{
    char value[256] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof(value), VersionIniPath().c_str());
    return value;
}

// The installed module may run: it has a version, not below the minimum.
bool IsInstalledVersionUsable(const char* channelType, const char* minimum)
{
    const std::string installed = ReadVersionIni(channelType, "Version");
    if (installed.empty())
        return false;
    return !(minimum && *minimum) || atoi(installed.substr(0, 6).c_str()) >= atoi(std::string(minimum).substr(0, 6).c_str());
}

} // namespace

std::string Plugin_ResolveModulePath(const char* programFolder, const char* path)
{
    if (!programFolder || !*programFolder || !path || !*path)
        return "";
    std::string folder = programFolder;
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    const std::string prefix = folder + "\\";
    // A path the folder macros made absolute counts only inside the folder.
    const char* relative = path;
    if (_strnicmp(path, prefix.c_str(), prefix.size()) == 0)
        relative = path + prefix.size();
    if (!IsPlainRelativePath(relative))
        return "";
    return prefix + relative;
}

CChannelPane* CreatePluginPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
{
    if (!channel)
        return nullptr;
    const char* channelType = RDF_GetPropertyText(channel, "ChannelType");
    if (!*channelType || !*RDF_GetPropertyText(channel, "ver") || !*RDF_GetPropertyText(channel, "update"))
        return nullptr;
    if (!IsInstalledVersionUsable(channelType, RDF_GetProperty(channel, "minimum")))
        return nullptr;
    CPluginChannelPane* pane = new (std::nothrow) CPluginChannelPane(tabWindow, channel, tabIndex);
    if (pane && !pane->GetChildWindow()) {
        delete pane;
        return nullptr;
    }
    return pane;
}

CPluginChannelPane::CPluginChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex), m_Child(nullptr), m_Library(nullptr)
{
    // The plug-in's window replaces the tree; nothing is fetched for it.
    m_RefreshPending = 0;
    StopRefreshTimer();
    const std::string named = ReadVersionIni(RDF_GetPropertyText(channel, "ChannelType"), RDF_GetPropertyText(channel, "Module"));
    if (named.empty())
        return;
    const std::string path =
        Plugin_ResolveModulePath(Util_GetModuleFolder(), Upg_ResolvePathMacroForWindow(tabWindow, named.c_str(), 0));
    if (path.empty())
        return;
    m_Library = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_Library || atoi(RDF_GetPropertyText(channel, "EntryType")) != 1)
        return;
    PluginEntry entry =
        reinterpret_cast<PluginEntry>(reinterpret_cast<void*>(GetProcAddress(m_Library, RDF_GetPropertyText(channel, "Entry"))));
    if (!entry)
        return;
    char domain[260];
    Config_GetString(domain, sizeof(domain), "Partner", "DomainName", Util_GetResString(IDS_PANE_PARTNER_DOMAIN, 0));
    const char* loginId = g_Session.GetLoginId();
    HWND child = entry(tabWindow, tabIndex + kPluginIdBase, 0, 0, 0, 0, loginId ? loginId : "", "", domain, 0);
    m_Child = (child && IsWindow(child)) ? child : nullptr;
}

CPluginChannelPane::~CPluginChannelPane()
{
    if (m_Child && IsWindow(m_Child))
        DestroyWindow(m_Child);
    if (m_Library)
        FreeLibrary(m_Library);
}

int CPluginChannelPane::Open(RDF_Resource)
{
    return 0;
}

int CPluginChannelPane::Refresh()
{
    return 1;
}

int CPluginChannelPane::OnCommand(int, LPARAM)
{
    return 1;
}

int CPluginChannelPane::Show(int visible)
{
    m_Shown = visible;
    if (m_TreeWindow) {
        MoveWindow(m_TreeWindow, -100, -100, -50, -50, FALSE);
        ShowWindow(m_TreeWindow, SW_HIDE);
    }
    if (!m_Child || !IsWindow(m_Child))
        return 1;
    if (!visible) {
        MoveWindow(m_Child, -100, -100, -50, -50, FALSE);
        ShowWindow(m_Child, SW_HIDE);
        return 1;
    }
    RECT area;
    GetDisplayArea(&area);
    MoveWindow(m_Child, area.left, area.top + 2, area.right - area.left, area.bottom - area.top - 2, TRUE);
    ShowWindow(m_Child, SW_SHOW);
    return 1;
}
