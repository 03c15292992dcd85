#include "SessionKey.h"

#include "LogFile.h"
#include "ServerClock.h"
#include "Session.h"
#include "SessionText.h"
#include "TokenKitLib.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Room of one session value.
const size_t kFieldSize = 1000;
// Keys are made this far ahead of the session clock.
const unsigned int kKeyLeadSeconds = 300;

std::string g_SessionText;
std::string g_KeptCookies;
bool g_LoggedIn;
unsigned int g_ServerSecondsAtLogin;
DWORD g_TickAtLogin;

void ForgetSession()
{
    g_SessionText.clear();
    g_KeptCookies.clear();
    g_LoggedIn = false;
}

void KeepSessionCookies()
{
    char* kept = Login_CollectSessionCookies(g_SessionText.c_str());
    g_KeptCookies = kept ? kept : "";
    free(kept);
}

// The form coding of the text turned the key's '+' into blanks.
void RestorePluses(char* text)
{
    for (; *text; ++text) {
        if (*text == ' ')
            *text = '+';
    }
}

void StartSessionClock(const CTokenKitLib& kit, char* sessionKey)
{
    RestorePluses(sessionKey);
    g_ServerSecondsAtLogin = kit.KeyToTime(sessionKey);
    g_TickAtLogin = GetTickCount();
    g_LogFile.Printf("KELOSystemTime=%d\n", static_cast<int>(g_ServerSecondsAtLogin));
    g_LogFile.Printf("KELOLocalTime=%d\n", static_cast<int>(g_TickAtLogin));
}

void TakeSessionValues(const CTokenKitLib& kit, RDF_Resource target)
{
    char value[kFieldSize];
    if (Login_GetSessionField(g_SessionText.c_str(), "TM_HOME=", value, sizeof(value))) {
        RestorePluses(value);
        RDF_SetProperty(target, "Home", value);
    }
    if (Login_GetSessionField(g_SessionText.c_str(), "TM_SERVER=", value, sizeof(value)))
        RDF_SetProperty(target, "KeloServer", value);
    if (Login_GetSessionField(g_SessionText.c_str(), "TM_SESSION=", value, sizeof(value)))
        StartSessionClock(kit, value);
    if (Login_GetSessionField(g_SessionText.c_str(), "TM_REALNAME=", value, sizeof(value))) {
        RDF_SetProperty(target, "RealName", value);
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1), "RealName", value);
    }
    if (Login_GetSessionField(g_SessionText.c_str(), "TM_KELONAME=", value, sizeof(value))) {
        RDF_SetProperty(target, "NickName", value);
        g_Session.SetNickName(value);
    } else {
        const char* realName = RDF_GetProperty(target, "RealName");
        if (realName && *realName)
            g_Session.SetNickName(realName);
    }
}

}  // namespace

int Login_ApplySessionKey(RDF_Resource target, RDF_Resource reply)
{
    const CTokenKitLib kit;
    if (!kit.IsComplete())
        return IDS_LOGIN_NO_TOKENKIT;
    const char* key = RDF_GetProperty(reply, "key");
    if (!key)
        return 0;
    ForgetSession();
    const char* decoded = kit.Decode(key);
    if (!decoded || !*decoded)
        return IDS_LOGIN_FAILED;
    // The library's text lives only until its next call or its release.
    g_SessionText = decoded;
    KeepSessionCookies();
    g_LogFile.Printf("Session text received\n");
    const int result = Login_GetSessionResult(g_SessionText.c_str());
    if (Login_HasSessionId(g_SessionText.c_str())) {
        TakeSessionValues(kit, target);
        g_LoggedIn = true;
    }
    return result;
}

const char* Login_GetSessionText(void)
{
    return g_SessionText.c_str();
}

const char* Login_GetSessionCookies(void)
{
    return g_KeptCookies.c_str();
}

unsigned int Login_GetSessionTime(void)
{
    return Login_ClockNow(g_ServerSecondsAtLogin, g_TickAtLogin);
}

int Login_MakeSessionKey(char* buffer, size_t size)
{
    if (!buffer || size < TOKENKIT_KEY_SIZE)
        return 0;
    buffer[0] = '\0';
    const CTokenKitLib kit;
    if (!kit.IsComplete())
        return 0;
    kit.TimeToKey(Login_GetSessionTime() + kKeyLeadSeconds, buffer);
    buffer[TOKENKIT_KEY_SIZE - 1] = '\0';
    return 1;
}

int BuildSessionCookie(char* output, size_t size)
{
    if (!output || !size)
        return 0;
    output[0] = '\0';
    if (!g_LoggedIn)
        return 0;
    char key[TOKENKIT_KEY_SIZE];
    Login_MakeSessionKey(key, sizeof(key));
    const std::string items = std::string("TM_SESSION=") + key + ";" + g_KeptCookies;
    if (items.size() >= size)
        return 0;
    memcpy(output, items.c_str(), items.size() + 1);
    return 1;
}
