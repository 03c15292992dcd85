#include "UrlOpener.h"

#include "CommandLine.h"
#include "FileUtil.h"
#include "LangResIds.h"
#include "OptionStore.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SettingsLink.h"
#include "UrlHost.h"
#include "UrlMacros.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool PropertyIs(RDF_ResourceStruct* item, const char* name, const char* value)
{
    const char* text = Link_GetItemProperty(item, name);
    return text && lstrcmpiA(text, value) == 0;
}

bool PropertyStartsWithOne(RDF_ResourceStruct* item, const char* name)
{
    const char* text = Link_GetItemProperty(item, name);
    return text && text[0] == '1';
}

// Returns -1 when the item does not decide, else the result.
int OpenForItem(char* url, size_t size, RDF_ResourceStruct* item)
{
    const bool signedIn = PropertyIs(item, "AuthInfo", "Yes");
    if (PropertyIs(item, "BrowserType", "Internal")) {
        const bool modal = PropertyIs(item, "Mode", "Modal");
        if (*url && Config_IsOwnEdition() && PropertyStartsWithOne(item, "DailyNotice")) {
            SYSTEMTIME today;
            GetLocalTime(&today);
            Cmd_AppendNoticeDate(url, size, today.wYear, today.wMonth, today.wDay);
        }
        bool notice = false;
        if (PropertyStartsWithOne(item, "DoNotShowNextTime")) {
            if (Link_IsUrlNeverShown(url))
                return 0;
            Link_MarkUrlShown(url);
            notice = true;
        }
        Link_ShowBrowserDialog(url, modal, signedIn, notice);
        return 1;
    }
    if (PropertyIs(item, "BrowserType", "Target")) {
        Link_ShowStreamingBrowser(url);
        return 1;
    }
    if (signedIn) {
        Link_OpenUrlSignedIn(url);
        return 1;
    }
    return -1;
}

bool RunChosenBrowser(const char* url)
{
    char browser[257];
    if (Opt_GetWebSelBrowser() != 1 || !Opt_GetWebBrowserFile(browser, sizeof(browser)))
        return false;
    const std::string line = Util_QuoteArgument(browser) + " " + Util_QuoteArgument(url);
    return Util_RunProgram(line.c_str()) != 0;
}

}  // namespace

int Cmd_IsShellOpenable(const char* url)
{
    static const char* const kSchemes[] = {"http", "https", "ftp", "mailto", "quill"};
    char scheme[16];
    if (!Url_GetScheme(url, scheme, sizeof(scheme)))
        return 0;
    for (const char* allowed : kSchemes)
        if (strcmp(scheme, allowed) == 0)
            return 1;
    return 0;
}

int Cmd_AppendNoticeDate(char* url, size_t size, int year, int month, int day)
{
    const size_t length = strlen(url);
    const int added = snprintf(url + length, size - length, "%cdate=%04d%02d%02d", strchr(url, '?') ? '&' : '?', year,
                               month, day);
    if (added < 0 || length + static_cast<size_t>(added) >= size) {
        url[length] = '\0';
        return 0;
    }
    return 1;
}

int Cmd_OpenUrl(const char* url, RDF_ResourceStruct* item, const char* targetId)
{
    if (!url)
        return 0;
    url += strspn(url, " \t");
    if (!*url)
        return 0;
    char expanded[kUrlMacroSize];
    Cmd_ExpandUrlMacros(expanded, sizeof(expanded), url, targetId);
    if (!Cmd_IsShellOpenable(expanded))
        return 0;
    if (item) {
        const int result = OpenForItem(expanded, sizeof(expanded), item);
        if (result >= 0)
            return result;
    }
    if (RunChosenBrowser(expanded))
        return 1;
    const HINSTANCE result = ShellExecuteA(Link_GetMainWindow(), "open", expanded, nullptr, nullptr, SW_RESTORE);
    return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

int Cmd_RunMailClient(void)
{
    char program[257];
    if (Util_ReadIniString("OPTION", "EMail_ClientFile", "", program, sizeof(program)) &&
        Util_RunProgram(Util_QuoteArgument(program).c_str()))
        return 1;
    char text[kResStringSize];
    snprintf(text, sizeof(text), "%s", Util_GetResString(IDS_MAIL_NO_CLIENT, 1));
    MessageBoxA(GetActiveWindow(), text, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
    return 0;
}

int Cmd_WriteMailTo(const char* address)
{
    if (!address || !*address)
        return 0;
    const char* mailto = strstr(address, "mailto:");
    if (mailto)
        address = mailto + strlen("mailto:");
    Link_OpenMailWrite(address);
    return 1;
}
