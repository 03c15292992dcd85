#include "BindQpAuto.h"

// Its name is also taken by the resource library's own header.
#include "../settings/SkinFolders.h"

#include "ProgramFolders.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionKey.h"
#include "SettingsLink.h"
#include "SkinRes.h"
#include "TokenKit.h"
#include "UrlCoding.h"
#include "UrlOpener.h"
#include "rdflib.h"

#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

HMODULE g_QpAuto;
char* g_Expanded;

const int kDialogCentred = 1;
const int kRedirectService = 0x2201;

typedef void (*SetUserIdProc)(const char*);
typedef int (*TranslateProc)(MSG*);
typedef HWND (*CreateWindowProc)(HINSTANCE, HWND, HWND, int, int, int, int, int, int, const char*);
typedef int (*SetCookieProc)(const char*, int, const char*, const char*);
typedef int (*PlainDialogProc)(HINSTANCE, HWND, const char*, const char*, int, int, int, int, int);
typedef int (*OwnDialogProc)(HINSTANCE, HWND, const char*, const char*, int, int, int, const char*, const char*,
                             const FormField*);
typedef int (*PartnerDialogProc)(HINSTANCE, HWND, const char*, const char*, int, int, int, const char*,
                                 const char*, const char*);
typedef int (*OwnBrowserProc)(const char*, const char*, const char*, int);
typedef int (*PartnerBrowserProc)(const char*, const char*, const char*, const char*);
typedef int (*MigrationProc)(const char*, char*, int);
typedef int (*StreamingProc)(HINSTANCE, HWND, const char*);
typedef int (*ShortcutProc)(const char*, const ShortcutRecord*);
typedef int (*NewsProc)(HINSTANCE, HWND, const NewsBrowserItem*, int, int);

template <typename Proc>
Proc Export(const char* name)
{
    return g_QpAuto ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(g_QpAuto, name))) : nullptr;
}

std::string RedirectUrl()
{
    char url[kServiceUrlSize];
    return SvcUrl_GetUrl(url, sizeof(url), kRedirectService, nullptr, nullptr) ? url : "";
}

std::string DecodedSessionText()
{
    const char* text = Login_GetSessionText();
    std::string decoded(strlen(text) + 1, '\0');
    decoded.resize(Util_UrlDecode(&decoded[0], decoded.size(), text));
    return decoded;
}

// The session cookies go only to the own edition's own domains.
void SetCookiesFor(const char* url)
{
    const char* cookies = Login_GetSessionCookies();
    if (!Config_IsOwnEdition() || !SvcUrl_IsOwnDomainUrl(url) || !*cookies)
        return;
    auto setCookie = Export<SetCookieProc>("WBInternetSetCookie");
    char key[TOKENKIT_KEY_SIZE];
    if (setCookie && Login_MakeSessionKey(key, sizeof(key)))
        setCookie(url, 0, cookies, key);
}

bool IsNonEmptyFile(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(path, GetFileExInfoStandard, &data)
        && !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && (data.nFileSizeLow || data.nFileSizeHigh);
}

bool IsInternal(RDF_Resource item)
{
    const char* type = RDF_GetProperty(item, "BrowserType");
    return type && !lstrcmpiA(type, "Internal");
}

}  // namespace

int Bind_LoadQpAuto(void)
{
    const char* folder = Util_GetModuleFolder();
    const size_t length = strlen(folder);
    char path[MAX_PATH + 16];
    snprintf(path, sizeof(path), "%s%sQpAuto.dll", folder, length && folder[length - 1] == '\\' ? "" : "\\");
    g_QpAuto = LoadLibraryA(path);
    Bind_CreateSendToShortcut();
    return g_QpAuto ? 1 : 0;
}

void Bind_CreateSendToShortcut(void)
{
    auto proc = Export<ShortcutProc>("SHCreateShortcutEx");
    char sendTo[MAX_PATH];
    if (!proc || FAILED(SHGetFolderPathA(nullptr, CSIDL_SENDTO, nullptr, 0, sendTo)))
        return;
    const char* folder = Util_GetModuleFolder();
    char program[MAX_PATH + 64];
    snprintf(program, sizeof(program), "%s\\%s.exe", folder, Skin_GetProgramName());
    char icon[MAX_PATH + 16];
    const char* brand = Skin_GetBrandDir();
    snprintf(icon, sizeof(icon), "%s\\skin.ico", brand ? brand : "");
    if (!brand || !*brand || !IsNonEmptyFile(icon))
        snprintf(icon, sizeof(icon), "%s", program);
    char title[64];
    Skin_GetTitle(title, sizeof(title));
    char link[MAX_PATH + 80];
    snprintf(link, sizeof(link), "%s\\%s.lnk", sendTo, title);
    const ShortcutRecord record = {program, nullptr, 0, icon, 0, folder};
    proc(link, &record);
}

void Bind_FreeQpAuto(void)
{
    if (g_QpAuto)
        FreeLibrary(g_QpAuto);
    g_QpAuto = nullptr;
}

HMODULE Bind_GetQpAuto(void)
{
    return g_QpAuto;
}

void Bind_SetUserId(const char* loginId)
{
    if (auto proc = Export<SetUserIdProc>("SetUserID"))
        proc(loginId);
}

void Bind_TranslateBrowserAccelerator(MSG* message)
{
    if (auto proc = Export<TranslateProc>("TranslateWBAccelerator"))
        proc(message);
}

HWND Bind_CreateBrowserWindow(HWND parent, int controlId, int x, int y, int width, int height, int flags,
                              const char* name)
{
    auto proc = Export<CreateWindowProc>("CreateNimbWB");
    return proc ? proc(GetResourceHandle(), Link_GetMainWindow(), parent, controlId, x, y, width, height, flags, name)
                : nullptr;
}

int Bind_RunZDockMigration(const char* userId, char* buffer, int size)
{
    auto proc = Export<MigrationProc>("zDockMig");
    return proc ? proc(userId, buffer, size) : -1;
}

void Bind_ShowStreamingBrowser(const char* url)
{
    if (auto proc = Export<StreamingProc>("NimbWBStreamingBrowser"))
        proc(GetResourceHandle(), Link_GetMainWindow(), url);
}

void Bind_ShowNewsBrowser(RDF_Resource container, RDF_Resource chosen)
{
    if (!chosen)
        return;
    if (!IsInternal(chosen)) {
        const char* home = RDF_GetProperty(chosen, "HomeURL");
        Cmd_OpenUrl(home ? home : RDF_GetProperty(chosen, "url"), chosen, nullptr);
        return;
    }
    auto proc = Export<NewsProc>("NimbWBNewsBrowser");
    if (!proc || !container)
        return;
    // The URL reader hands out texts that the next read may replace.
    std::vector<std::string> urls;
    std::vector<RDF_Resource> items;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
        const char* url = RDF_GetPropertyUrl(child, "url");
        const char* title = RDF_GetProperty(child, "Title");
        if (IsInternal(child) && url && *url && title && *title) {
            urls.push_back(url);
            items.push_back(child);
        }
    }
    if (children)
        RDF_DisposeCursor(children);
    std::vector<NewsBrowserItem> list;
    int chosenIndex = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const char* auth = RDF_GetProperty(items[i], "AuthInfo");
        list.push_back({urls[i].c_str(), RDF_GetProperty(items[i], "Title"), auth && !lstrcmpiA(auth, "Yes") ? 1 : 0});
        if (items[i] == chosen)
            chosenIndex = static_cast<int>(i);
    }
    list.push_back({nullptr, nullptr, 0});
    proc(GetResourceHandle(), Link_GetMainWindow(), list.data(), static_cast<int>(RDF_CountChildren(container)),
         chosenIndex);
}

const char* Bind_ExpandServerMacro(const char* url)
{
    static const char kMacro[] = "$(TM_SERVER)";
    const size_t size = strlen(url) + 1025;
    char* expanded = static_cast<char*>(malloc(size));
    if (!expanded)
        return "";
    free(g_Expanded);
    g_Expanded = expanded;
    const char* macro = strstr(url, kMacro);
    if (!macro) {
        Util_UrlDecode(expanded, size, url);
        return expanded;
    }
    const char* server = g_Session.GetLoginProperty("KeloServer");
    char decoded[1024];
    Util_UrlDecode(decoded, sizeof(decoded), server ? server : "");
    snprintf(expanded, size, "%.*s%s%s", static_cast<int>(macro - url), url, decoded, macro + sizeof(kMacro) - 1);
    return expanded;
}

void Bind_OpenBrowserDialogEx(const char* caption, const char* url, const char* extra, int modal, int signedIn,
                              int kind, int notice)
{
    caption = caption ? caption : "";
    const std::string full = std::string(url ? url : "") + (extra ? extra : "");
    if (!signedIn) {
        const std::string expanded = Bind_ExpandServerMacro(url ? url : "");
        SetCookiesFor(expanded.c_str());
        if (auto proc = Export<PlainDialogProc>("NimbWBDialog"))
            proc(GetResourceHandle(), Link_GetMainWindow(), caption, expanded.c_str(), kind, modal, kDialogCentred, 0,
                 notice);
        return;
    }
    if (Config_IsOwnEdition()) {
        char key[TOKENKIT_KEY_SIZE];
        if (!Login_MakeSessionKey(key, sizeof(key)))
            return;
        const std::string expanded = Bind_ExpandServerMacro(full.c_str());
        SetCookiesFor(expanded.c_str());
        if (auto proc = Export<OwnDialogProc>("KeloNimbWBDialog"))
            proc(GetResourceHandle(), Link_GetMainWindow(), caption, expanded.c_str(), kind, modal, kDialogCentred,
                 DecodedSessionText().c_str(), key, nullptr);
        return;
    }
    const std::string redirect = RedirectUrl();
    SetCookiesFor(redirect.c_str());
    if (auto proc = Export<PartnerDialogProc>("AuthNimbWBDialog"))
        proc(GetResourceHandle(), Link_GetMainWindow(), caption, redirect.c_str(), kind, modal, kDialogCentred,
             full.c_str(), g_Session.GetLoginId(), g_Session.GetPassword());
}

void Bind_ShowBrowserDialog(const char* caption, const char* url, const char* extra, int modal, int signedIn,
                            int notice)
{
    Bind_OpenBrowserDialogEx(caption, url, extra, modal, signedIn, 2, notice);
}

void Bind_ShowBrowserDialogKind1(const char* caption, const char* url, const char* extra, int modal,
                                 int signedIn)
{
    Bind_OpenBrowserDialogEx(caption, url, extra, modal, signedIn, 1, 0);
}

void Bind_PostBrowserDialog(const char* caption, const char* url, int modal, const FormField* fields)
{
    const std::string expanded = Bind_ExpandServerMacro(url ? url : "");
    SetCookiesFor(expanded.c_str());
    if (auto proc = Export<OwnDialogProc>("KeloNimbWBDialog"))
        proc(GetResourceHandle(), Link_GetMainWindow(), caption ? caption : "", expanded.c_str(), 2, modal,
             kDialogCentred, nullptr, nullptr, fields);
}

void Bind_OpenUrlSignedIn(const char* url, const char* extraCookie)
{
    if (!Config_IsOwnEdition()) {
        if (auto proc = Export<PartnerBrowserProc>("AuthLoginWB"))
            proc(RedirectUrl().c_str(), url, g_Session.GetLoginId(), g_Session.GetPassword());
        return;
    }
    char key[TOKENKIT_KEY_SIZE];
    if (!Login_MakeSessionKey(key, sizeof(key)))
        return;
    std::string cookie = DecodedSessionText();
    if (extraCookie) {
        if (!cookie.empty() && cookie.back() != '\n')
            cookie += "\r\n";
        cookie += std::string("Set-Cookie: ") + extraCookie + "\r\n";
    }
    if (auto proc = Export<OwnBrowserProc>("KeloLoginWB"))
        proc(Bind_ExpandServerMacro(url), cookie.c_str(), key, 0);
}
