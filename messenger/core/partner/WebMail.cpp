#include "WebMail.h"

#include "BindQpAuto.h"
#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "Session.h"
#include "SettingsLink.h"
#include "UrlCoding.h"
#include "UrlMacros.h"
#include "WebMailAddress.h"

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

const size_t kExpandedSize = 1024;
const size_t kMaxFormFields = 64;
// Room for an address of 254 characters, every one escaped.
const size_t kAddressSize = 254 * 3 + 1;

// resource.inf [BrowserType] key, default 1: 1 means the web dialog.
bool PartnerUsesDialog(const char* key)
{
    return !Config_IsOwnEdition()
        && Util_ReadProfileInt(Util_GetResourceInfPath(), "BrowserType", key, 1) == 1;
}

// The web mailbox's page named by the key of section URI, its macros
// expanded for the target, opened with its query posted as form fields;
// false when the key is not set.
bool OpenMailBoxForm(const char* mailBox, const char* key, const char* target)
{
    char page[kConfigValueSize];
    if (!*Config_GetString(page, sizeof(page), "URI", key, ""))
        return false;
    const std::string url = std::string(mailBox) + page;
    char expanded[kExpandedSize];
    Cmd_ExpandUrlMacros(expanded, sizeof(expanded), url.c_str(), target);
    char work[kExpandedSize];
    const char* base = nullptr;
    FormField fields[kMaxFormFields];
    if (Bind_SplitUrlQuery(expanded, work, sizeof(work), &base, fields, kMaxFormFields))
        Bind_PostBrowserDialog(nullptr, base, 0, fields);
    return true;
}

}  // namespace

int SvcUrl_OpenMailWrite(const char* address)
{
    char encoded[kAddressSize] = "";
    const bool blank = !address || !*address;
    if (!blank && !WebMail_EncodeAddress(address, encoded, sizeof(encoded)))
        return 0;
    const char* mailBox = g_Session.GetLoginProperty("WebMailBox");
    if (mailBox && *mailBox) {
        OpenMailBoxForm(mailBox, "WebMailWrite", encoded);
        return 1;
    }
    char write[kConfigValueSize];
    if (*Config_GetUrlKey(write, sizeof(write), "EMailWrite", "")) {
        if (PartnerUsesDialog("WriteMail"))
            Bind_ShowBrowserDialog(Util_GetResString(IDS_MAIL_WRITE_CAPTION, 1), write, encoded, 0, 1, 0);
        else
            Bind_OpenUrlSignedIn((std::string(write) + encoded).c_str(), nullptr);
        return 1;
    }
    char link[sizeof("mailto:") + kAddressSize] = "mailto:";
    if (!blank)
        WebMail_MailtoLink(address, link, sizeof(link));
    ShellExecuteA(Link_GetMainWindow(), "open", link, nullptr, nullptr, SW_SHOWNORMAL);
    return 1;
}

int SvcUrl_OpenMailRead(const char* argument)
{
    char read[kConfigValueSize];
    Config_GetUrlKey(read, sizeof(read), "EMailRead", "");
    if (PartnerUsesDialog("ReadMail"))
        Bind_ShowBrowserDialog(Util_GetResString(IDS_MAIL_READ_CAPTION, 1), read, argument, 0, 1, 0);
    else
        Bind_OpenUrlSignedIn((std::string(read) + (argument ? argument : "")).c_str(), nullptr);
    return 1;
}

int SvcUrl_OpenWebMailRead(const char* msgid)
{
    const char* mailBox = g_Session.GetLoginProperty("WebMailBox");
    // The id comes with the service's mail notice; escaped, it can only
    // name a mail.
    return mailBox && *mailBox && OpenMailBoxForm(mailBox, "WebMailRead", Util_UrlEncodeString(msgid).c_str()) ? 1
                                                                                                            : 0;
}
