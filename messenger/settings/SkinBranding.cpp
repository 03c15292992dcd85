#include "SkinBranding.h"

#include "OptionStore.h"
#include "SkinFolders.h"
#include "SkinText.h"
#include "UrlMacros.h"

#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "SessionLink.h"

#include <string.h>

#include <string>

namespace {

// resource.inf texts hold at most 40 characters, names at most 255.
const size_t kInfTextSize = 41;
const size_t kNameSize = 256;

size_t ReadInfText(const char* key, char* buffer, size_t size)
{
    char value[kInfTextSize] = "";
    Util_ReadProfileString(Util_GetResourceInfPath(), "Default", key, "", value, sizeof(value));
    return Skin_CopyTextOut(buffer, size, value);
}

size_t ReadConfigText(const char* section, const char* key, const char* fallback, char* buffer, size_t size)
{
    char value[kConfigValueSize] = "";
    Config_GetString(value, sizeof(value), section, key, fallback);
    return Skin_CopyTextOut(buffer, size, value);
}

// Kept per resource.inf, so a program that moves to another folder (a
// test, a tool) reads it again.
struct CachedName {
    std::string InfPath;
    std::string Value;
};

const char* CachedApplicationKey(CachedName* cache, const char* key, const char* fallback)
{
    const char* inf = Util_GetResourceInfPath();
    if (cache->InfPath != inf) {
        char value[kNameSize] = "";
        Util_ReadProfileString(inf, "Application", key, fallback, value, sizeof(value));
        cache->InfPath = inf;
        cache->Value = *value ? value : fallback;
    }
    return cache->Value.c_str();
}

CachedName g_ClassName;
CachedName g_UpgraderName;

// The portal's own pages live under the service base.
std::string ServicePage(const char* path)
{
    return std::string(Util_GetResString(IDS_DEFAULT_SERVICE_BASE, 0)) + path;
}

std::string Title(void)
{
    char title[kInfTextSize] = "";
    Skin_GetTitle(title, sizeof(title));
    return title;
}

} // namespace

size_t Skin_GetProductName(char* buffer, size_t size)
{
    char title[kInfTextSize] = "";
    Skin_GetTitle(title, sizeof(title));
    return Skin_CopyTextOut(buffer, size, title);
}

size_t Skin_GetLanguage(char* buffer, size_t size)
{
    return ReadInfText("Language", buffer, size);
}

int Skin_GetMyMemo(void)
{
    return Util_ReadProfileInt(Util_GetResourceInfPath(), "Default", "MyMemo", 0);
}

size_t Skin_GetLoginIdText(char* buffer, size_t size)
{
    if (!*Skin_GetSkinDir())
        return Skin_CopyTextOut(buffer, size, "");
    return ReadInfText("LoginIDText", buffer, size);
}

size_t Skin_GetShowId(char* buffer, size_t size)
{
    char showId[kInfTextSize] = "";
    if (ReadInfText("ShowID", showId, sizeof(showId))) {
        // The result is shown on screen, so the password macro gives nothing.
        char expanded[kUrlMacroSize] = "";
        Cmd_ExpandTextMacros(expanded, sizeof(expanded), showId, nullptr);
        return Skin_CopyTextOut(buffer, size, expanded);
    }
    if (Config_IsOwnEdition() && *Session_GetNickName())
        return Skin_CopyTextOut(buffer, size, Session_GetNickName());
    return Skin_CopyTextOut(buffer, size, Session_GetLoginId());
}

int Skin_IsDialupAllowed(void)
{
    return Util_ReadProfileInt(Util_GetResourceInfPath(), "Application", "DialupAllowed",
                               Config_IsOwnEdition() ? 0 : 1);
}

const char* Skin_GetAppClassName(void)
{
    return CachedApplicationKey(&g_ClassName, "Messenger", "Quill");
}

const char* Skin_GetUpgraderName(void)
{
    return CachedApplicationKey(&g_UpgraderName, "Upgrader", "KeloUpd");
}

size_t Skin_GetHomePage(char* buffer, size_t size)
{
    return ReadConfigText("URL", "HomePage", ServicePage("/").c_str(), buffer, size);
}

size_t Skin_GetHomePageTitle(char* buffer, size_t size)
{
    if (const size_t length = ReadConfigText("Partner", "HomePageTitle", "", buffer, size))
        return length;
    return Skin_CopyTextOut(buffer, size, (Title() + " " + Util_GetResString(IDS_HOME_PAGE_WORD, 1)).c_str());
}

size_t Skin_GetDownloadUrl(char* buffer, size_t size)
{
    return ReadConfigText("URL", "Download", ServicePage("/download/").c_str(), buffer, size);
}

size_t Skin_GetSearchEngine(char* buffer, size_t size)
{
    return ReadConfigText("URL", "SearchEngine", ServicePage("/search/servlet/DirSearch?q=").c_str(), buffer,
                          size);
}

int Skin_GetAuthUrlType(void)
{
    return Config_GetInt("Option", "AuthURLType", 2);
}

int Skin_IsSecureP2PMode(void)
{
    return Config_GetInt("Option", "SecureP2PMode", 1) == 1 ? 1 : Opt_GetSecureP2PMode();
}
