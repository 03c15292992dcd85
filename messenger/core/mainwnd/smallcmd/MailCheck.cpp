#include "MailCheck.h"

#include "NetRequest.h"
#include "ProgramIni.h"
#include "RdfRequest.h"
#include "SecretStore.h"
#include "Session.h"
#include "UrlCoding.h"

#include <new>
#include <vector>

namespace {

const UINT kMailReply = 40125;
const UINT_PTR kMailTimer = 40464;
const size_t kValueSize = 260;

std::string ReadValue(const char* section, const char* key)
{
    char value[kValueSize] = "";
    Util_ReadIniString(section, key, "", value, sizeof value);
    return value;
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
}

std::string Encoded(const std::string& value)
{
    std::vector<char> out(value.size() * 3 + 1, '\0');
    if (!Util_PercentEscape(out.data(), out.size(), value.c_str(), value.size(), [](char c) { return !IsUnreserved(c); }))
        return std::string();
    return out.data();
}

// A host name or address, with an optional port.
bool IsServer(const std::string& server)
{
    if (server.empty() || server[0] == ':' || server[0] == '.')
        return false;
    for (char c : server) {
        if (!IsUnreserved(c) && c != ':')
            return false;
    }
    return true;
}

}  // namespace

std::string Main_MailCheckUrl(const char* section, int* intervalMinutes)
{
    if (!section || !Util_ReadIniInt(section, "CheckEMail", 0))
        return std::string();
    const int minutes = Util_ReadIniInt(section, "EMailCheckInterval", 0);
    if (intervalMinutes)
        *intervalMinutes = minutes < 1 ? 1 : minutes;
    const std::string user = ReadValue(section, "EMailUser");
    if (user.empty())
        return std::string();
    char password[kValueSize] = "";
    if (!Util_ReadSecret(section, "EMailPassword", password, sizeof password) || !password[0])
        return std::string();
    const std::string server = ReadValue(section, "Pop3Server");
    std::string url;
    if (IsServer(server))
        url = "pop3://" + Encoded(user) + ":" + Encoded(password) + "@" + server;
    SecureZeroMemory(password, sizeof password);
    return url;
}

void Main_CheckPop3Mail(HWND window)
{
    char section[kValueSize];
    if (!Util_GetUserSection(g_Session.GetLoginId(), section, sizeof section))
        return;
    int minutes = 1;
    std::string url = Main_MailCheckUrl(section, &minutes);
    if (url.empty())
        return;
    if (CRdfRequest* request = new (std::nothrow) CRdfRequest(url.c_str(), 0)) {
        request->SetOwner(window, WM_COMMAND, kMailReply);
        request->SetMode(kNetModeSilent);
        // A mailbox is no service: nothing in its reply may run commands.
        request->SetRunReplyCommands(0);
        request->Send();
    }
    SecureZeroMemory(&url[0], url.size());
    SetTimer(window, kMailTimer, static_cast<UINT>(minutes) * 60000u, nullptr);
}
