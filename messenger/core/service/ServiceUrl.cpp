#include "ServiceUrl.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceBases.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "ServiceQuery.h"
#include "Session.h"
#include "SessionLink.h"
#include "UserSettings.h"
#include "XecureLogin.h"

#include <cstring>
#include <string>

namespace {

enum RowKind {
    ROW_BASE,           // <Base> + suffix
    ROW_URL_ELSE_BASE,  // [URL] key, else <Base> + suffix
    ROW_URL,            // [URL] key
    ROW_TEXT,           // the text argument
    ROW_SERVER_KEY,     // [Server] key + suffix
    ROW_LOGIN_ELSE_URL  // the login reply's property named by suffix, else [URL] key
};

struct ServiceRow {
    int Id;
    RowKind Kind;
    ServiceBase Base;
    const char* Key;
    const char* Suffix;
    int Method;
};

const ServiceBase kNone = SVCBASE_COUNT;

const ServiceRow kRows[] = {
    {0x101, ROW_URL, kNone, "NewAccount", nullptr, SVCURL_GET},
    {0x103, ROW_URL, kNone, "UpdateAccount", nullptr, SVCURL_GET},
    {0x200, ROW_BASE, SVCBASE_BUDDY, nullptr, "/Login", SVCURL_POST},
    {0x201, ROW_BASE, SVCBASE_BUDDY, nullptr, "/Logout", SVCURL_POST},
    {0x203, ROW_BASE, SVCBASE_BUDDY, nullptr, "/Status", SVCURL_GET},
    {0x204, ROW_BASE, SVCBASE_BUDDY, nullptr, "/Status", SVCURL_POST},
    {0x205, ROW_BASE, SVCBASE_BUDDY, nullptr, "/StatusEx", SVCURL_GET},
    {0x300, ROW_BASE, SVCBASE_MESSAGE, nullptr, "/Message", SVCURL_GET},
    {0x301, ROW_BASE, SVCBASE_MESSAGE, nullptr, "/Message", SVCURL_POST},
    {0x303, ROW_BASE, SVCBASE_MESSAGE, nullptr, "/Mail", SVCURL_POST},
    {0x400, ROW_BASE, SVCBASE_RESOURCE, nullptr, "/Resource", SVCURL_GET},
    {0x401, ROW_BASE, SVCBASE_RESOURCE, nullptr, "/Resource", SVCURL_POST},
    {0x500, ROW_URL_ELSE_BASE, SVCBASE_CHANNEL, "MyChannel", "/MyChannel", SVCURL_GET},
    {0x501, ROW_URL_ELSE_BASE, SVCBASE_CHANNEL, "ChannelDir", "/ChannelDir", SVCURL_GET},
    {0x600, ROW_URL_ELSE_BASE, SVCBASE_CHAT, "ChatDir", "/ChatDir", SVCURL_GET},
    {0x601, ROW_TEXT, kNone, nullptr, nullptr, SVCURL_POST},
    {0x602, ROW_TEXT, kNone, nullptr, nullptr, SVCURL_GET},
    {0x700, ROW_BASE, SVCBASE_CLUB, nullptr, "/MyClub", SVCURL_GET},
    {0x701, ROW_BASE, SVCBASE_CLUB, nullptr, "/ClubDir", SVCURL_GET},
    {0x800, ROW_BASE, SVCBASE_OFFLINESEARCH, nullptr, "/Basic", SVCURL_GET},
    // The server spells it so.
    {0x801, ROW_BASE, SVCBASE_OFFLINESEARCH, nullptr, "/Categroy", SVCURL_GET},
    {0x900, ROW_URL_ELSE_BASE, SVCBASE_ONLINESEARCH, "OnlineSearch", "/OnlineSearch", SVCURL_GET},
    {0xA00, ROW_URL_ELSE_BASE, SVCBASE_PUSH, "Banner", "/MainBanner", SVCURL_GET},
    {0xA01, ROW_URL_ELSE_BASE, SVCBASE_PUSH, "Ticker", "/TickerBanner", SVCURL_GET},
    {0xA03, ROW_BASE, SVCBASE_PUSH, nullptr, "/Log", SVCURL_POST},
    {0xB00, ROW_URL_ELSE_BASE, SVCBASE_NOTIFICATION, "CheckNotice", "/CheckNotice", SVCURL_POST},
    {0x1000, ROW_URL, kNone, "NewAccount", nullptr, SVCURL_GET},
    {0x1001, ROW_URL, kNone, "UpdateAccount", nullptr, SVCURL_GET},
    {0x1100, ROW_BASE, SVCBASE_WEATHER, nullptr, "/PushWeather", SVCURL_GET},
    {0x1101, ROW_BASE, SVCBASE_WEATHER, nullptr, "/TickerWeather", SVCURL_GET},
    {0x1102, ROW_URL, kNone, "WeatherOption", nullptr, SVCURL_GET},
    {0x1300, ROW_BASE, SVCBASE_LOVE, nullptr, "", SVCURL_GET},
    {0x1400, ROW_BASE, SVCBASE_STOCK, nullptr, "/TickerMyStock", SVCURL_GET},
    {0x1401, ROW_URL_ELSE_BASE, SVCBASE_STOCK, "StockCode", "/StockCode", SVCURL_GET},
    {0x1402, ROW_URL_ELSE_BASE, SVCBASE_STOCK, "MyStock", "/MyStock", SVCURL_GET},
    {0x1403, ROW_BASE, SVCBASE_STOCK, nullptr, "/StockNews", SVCURL_GET},
    {0x1404, ROW_BASE, SVCBASE_STOCK, nullptr, "/StockIndex", SVCURL_GET},
    {0x1405, ROW_URL_ELSE_BASE, SVCBASE_STOCK, "MyQuote", "/MyQuote", SVCURL_GET},
    {0x1406, ROW_URL_ELSE_BASE, SVCBASE_STOCK, "MyStockInfo", "/MyStockInfo", SVCURL_GET},
    {0x1407, ROW_URL_ELSE_BASE, SVCBASE_STOCK, "MyQuoteInfo", "/MyQuoteInfo", SVCURL_GET},
    {0x2014, ROW_LOGIN_ELSE_URL, kNone, "Home", "HomeURL", SVCURL_GET},
    {0x2025, ROW_LOGIN_ELSE_URL, kNone, "Help", "HelpURL", SVCURL_GET},
    {0x2026, ROW_LOGIN_ELSE_URL, kNone, "ClubHome", "ClubTopURL", SVCURL_GET},
    {0x2029, ROW_BASE, SVCBASE_BUDDY, nullptr, "/Login", SVCURL_POST},
    {0x2101, ROW_URL_ELSE_BASE, SVCBASE_RESOURCE, "WatcherList", "/WatcherList", SVCURL_GET},
    {0x2102, ROW_SERVER_KEY, kNone, "Sitepal", "/sitepal", SVCURL_POST},
    {0x2103, ROW_URL, kNone, "SitepalIntro", nullptr, SVCURL_GET},
    {0x2104, ROW_SERVER_KEY, kNone, "Sitepal", "/sitepal", SVCURL_POST},
    {0x2105, ROW_SERVER_KEY, kNone, "Sitepal", "/sitepal", SVCURL_GET},
    {0x2106, ROW_URL, kNone, "SitepalSite", nullptr, SVCURL_GET},
    {0x2107, ROW_URL, kNone, "EmailRead", nullptr, SVCURL_POST},
    {0x2108, ROW_URL, kNone, "EmailWrite", nullptr, SVCURL_GET},
    {0x2110, ROW_URL, kNone, "MigSignOn", nullptr, SVCURL_GET},
    {0x2111, ROW_URL, kNone, "OfflineSearch", nullptr, SVCURL_GET},
    {0x2112, ROW_URL, kNone, "SkinList", nullptr, SVCURL_GET},
    {0x2113, ROW_URL, kNone, "GetSearchIndex", nullptr, SVCURL_GET},
    {0x2200, ROW_URL_ELSE_BASE, SVCBASE_BUDDY, "QPNIDMatch", "/QPNIDMatch", SVCURL_GET},
    {0x2201, ROW_URL, kNone, "RedirURL", nullptr, SVCURL_GET},
    {0x2300, ROW_URL, kNone, "CondiBuddy", nullptr, SVCURL_GET},
    {0x2301, ROW_URL, kNone, "MatchBuddy", nullptr, SVCURL_GET},
    {0x2302, ROW_URL, kNone, "ChatSearch", nullptr, SVCURL_GET},
};

std::string UrlKey(const char* key)
{
    char value[kConfigValueSize];
    return Config_GetUrlKey(value, sizeof(value), key, "");
}

std::string RowUrl(const ServiceRow& row, const char* text)
{
    switch (row.Kind) {
    case ROW_BASE:
        return std::string(SvcUrl_GetBase(row.Base)) + row.Suffix;
    case ROW_URL_ELSE_BASE: {
        const std::string url = UrlKey(row.Key);
        return url.empty() ? std::string(SvcUrl_GetBase(row.Base)) + row.Suffix : url;
    }
    case ROW_URL:
        return UrlKey(row.Key);
    case ROW_TEXT:
        return text ? text : "";
    case ROW_SERVER_KEY: {
        char value[kConfigValueSize];
        return std::string(Config_GetString(value, sizeof(value), "Server", row.Key, "")) + row.Suffix;
    }
    case ROW_LOGIN_ELSE_URL: {
        const char* url = g_Session.GetLoginProperty(row.Suffix);
        return url && *url ? url : UrlKey(row.Key);
    }
    }
    return std::string();
}

// The mail server the login reply named, "" without one.
std::string MailServer()
{
    const char* server = g_Session.GetLoginProperty("KeloServer");
    return server ? server : "";
}

std::string ConfigCheckUrl()
{
    char url[kConfigValueSize];
    if (Util_ReadProfileString(Util_GetResourceInfPath(), "Config", "URL", "", url, sizeof(url)))
        return url;
    return std::string(SvcUrl_GetConfigBase()) + "/CheckConfig";
}

std::string AuthUserUrl()
{
    std::string url = UrlKey("AuthUser");
    if (url.empty())
        url = std::string(SvcUrl_GetBase(SVCBASE_ACCOUNT)) + "/AuthUser";
    if (!Config_IsOwnEdition() && Config_IsTalvoEdition()) {
        std::string sealed;
        return SvcUrl_SealedCredentialsQuery(&sealed) ? url + sealed : std::string();
    }
    return url + SvcUrl_CredentialsQuery(Config_IsOwnEdition() ? SVCQUERY_OWN : SvcUrl_AuthQueryForm());
}

std::string OwnProfileUrl()
{
    const bool query = Util_ReadUserInt(Session_GetLoginId(), "SetMsgrUser", 0) == 1;
    const char* key = query ? "QueryMyProfile" : "GetMyProfile";
    const std::string server = MailServer();
    if (!server.empty()) {
        char path[kConfigValueSize];
        Config_GetString(path, sizeof(path), "URI", key,
                         query ? "servlet/Hidden.NimbSign?NIMBQUERY=Y" : "servlet/Hidden.NimbSign?ZDOCKUSE=Y");
        return "http://" + server + "/" + path;
    }
    const std::string url = UrlKey(key);
    if (url.empty())
        return url;
    return url + SvcUrl_CredentialsQuery(Config_IsOwnEdition() ? SVCQUERY_PW : SvcUrl_AuthQueryForm());
}

std::string UserProfileUrl(const char* id)
{
    if (!id)
        return std::string();
    char value[kConfigValueSize];
    const std::string full = id;
    const std::string special = std::string(".") + SERVICE_SPECIAL_PARTNER_DOMAIN;
    if (full.find(SERVICE_SPECIAL_PARTNER_DOMAIN) != std::string::npos) {
        std::string url = Config_GetDomainString(value, sizeof(value), SERVICE_SPECIAL_PARTNER_DOMAIN, "UserProfile");
        if (url.empty())
            url = UrlKey("UserProfile");
        return url + full.substr(0, full.find(special));
    }
    const size_t at = full.find('@');
    if (at == std::string::npos)
        return std::string();
    // The local part of the id ends the URL.
    return std::string(Config_GetDomainString(value, sizeof(value), id, "UserProfile")) + full.substr(0, at);
}

std::string MailCheckUrl(const char* path)
{
    const std::string server = MailServer();
    if (server.empty())
        return UrlKey("EMailCheck");
    if (path)
        return "http://" + server + path;
    char uri[kConfigValueSize];
    return "http://" + server + "/" + Config_GetString(uri, sizeof(uri), "URI", "EMailCheck", "Mail-bin/nimb_newmail.cgi");
}

// The news mode picks one of several configured news URLs.
std::string NewsUrl(const char* key)
{
    std::string name = key;
    if (Util_ReadIniInt("OPTION", "NewsMode", 0) != 0) {
        char mode[4];
        Util_ReadIniString("OPTION", "NewsMode", "", mode, sizeof(mode));
        name += mode;
    }
    return UrlKey(name.c_str());
}

bool SpecialUrl(int id, const char* text, std::string* url, int* method)
{
    *method = SVCURL_GET;
    switch (id) {
    case 0x000:
        *url = ConfigCheckUrl();
        return true;
    case 0x100:
        *url = AuthUserUrl();
        return true;
    case 0x102:
        *url = OwnProfileUrl();
        return true;
    case 0x105:
        *url = UserProfileUrl(text);
        return true;
    case 0x1003:
        *url = MailCheckUrl(nullptr);
        return true;
    case 0x2051:
        *url = MailCheckUrl("/Mail-bin/nimb_off_message.cgi");
        return true;
    case 0x1200:
        *url = NewsUrl("PushNews");
        return true;
    case 0x1201:
        *url = NewsUrl("TickerNews");
        return true;
    case 0x2027:
        *url = SERVICE_PARTNER_HOME_PAGE;
        return true;
    }
    return false;
}

}  // namespace

char* SvcUrl_GetUrl(char* buffer, size_t size, int id, const char* text, int* method)
{
    int rowMethod = SVCURL_GET;
    std::string url;
    if (!SpecialUrl(id, text, &url, &rowMethod)) {
        for (const ServiceRow& row : kRows) {
            if (row.Id == id) {
                url = RowUrl(row, text);
                rowMethod = row.Method;
                break;
            }
        }
    }
    if (method)
        *method = rowMethod;
    if (!buffer || !size)
        return nullptr;
    // A URL cut short would go somewhere else: it counts as not configured.
    if (url.size() >= size || url.size() >= kServiceUrlSize)
        url.clear();
    memcpy(buffer, url.c_str(), url.size() + 1);
    return url.empty() ? nullptr : buffer;
}
