#include "OptionStore.h"

#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SettingsLink.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kSection[] = "OPTION";

int ReadOption(const char* key, int defaultValue)
{
    return Util_ReadIniInt(kSection, key, defaultValue);
}

void WriteOption(const char* key, int value)
{
    Util_WriteIniInt(kSection, key, value);
}

// Reads at most `limit` characters.
size_t ReadText(const char* key, const char* defaultValue, char* buffer, size_t size, size_t limit)
{
    return Util_ReadIniString(kSection, key, defaultValue, buffer, size < limit + 1 ? size : limit + 1);
}

void WriteText(const char* key, const char* text)
{
    Util_WriteIniString(kSection, key, text ? text : "");
}

const size_t kAnyLength = static_cast<size_t>(-2);

std::string InProgramFolder(const char* name)
{
    return std::string(Util_GetModuleFolder()) + "\\" + name;
}

}  // namespace

#define OPT_INT_GET(Name, Key, Default) \
    int Opt_Get##Name(void) { return ReadOption(Key, Default); }
#define OPT_INT_SET(Name, Key) \
    void Opt_Set##Name(int value) { WriteOption(Key, value); }
#define OPT_INT(Name, Key, Default) OPT_INT_GET(Name, Key, Default) OPT_INT_SET(Name, Key)
#define OPT_TEXT_GET(Name, Key, Default, Limit)                        \
    size_t Opt_Get##Name(char* buffer, size_t size)                    \
    {                                                                  \
        return ReadText(Key, Default, buffer, size, Limit);            \
    }
#define OPT_TEXT_SET(Name, Key) \
    void Opt_Set##Name(const char* text) { WriteText(Key, text); }
#define OPT_TEXT(Name, Key, Limit) OPT_TEXT_GET(Name, Key, "", Limit) OPT_TEXT_SET(Name, Key)

OPT_INT(TopWindow, "TopWindow", 0)
OPT_INT(PopupMsgMan, "PopupMsgMan", 1)
OPT_INT_SET(DefaultMsgViewer, "DefaultMsgViewer")
OPT_INT_GET(SecureP2PMode, "SecureP2PMode", 1)
OPT_INT_SET(EnableNewsTicker, "EnableNewsTicker")
OPT_INT(NewsMode, "NewsMode", 0)
OPT_INT(CheckUpgrade, "CheckUpgrade", 0)
OPT_INT(SoundRecvMSG, "Sound_RecvMSG", 1)
OPT_INT(SoundRecvMail, "Sound_RecvMail", 1)
OPT_INT(WebSelBrowser, "Web_SelBrowser", 0)
OPT_INT(ConnectMethod, "ConnectMethod", 1)
OPT_INT_GET(BuddyDisplayStyle, "BuddyDisplayStyle", 1101)
OPT_INT(IdeleTimeToBeAbsent, "IdeleTimeToBeAbsent", 5)
OPT_INT_SET(BeAbsentIfIdle, "BeAbsentIfIdle")
OPT_INT(UseGivenLoginServer, "UseGivenLoginServer", 0)
OPT_INT_SET(BootStartUp, "BootStartUp")

OPT_TEXT_SET(SoundFileRecvMSG, "SoundFile_RecvMSG")
OPT_TEXT_SET(SoundFileRecvMail, "SoundFile_RecvMail")
OPT_TEXT(WebBrowserFile, "Web_BrowserFile", kAnyLength)
OPT_TEXT(ISPPhoneNo, "ISPPhoneNo", kAnyLength)
OPT_TEXT(0141XPhoneNo, "0141XPhoneNo", kAnyLength)
OPT_TEXT(0141XModem, "0141XModem", kAnyLength)
OPT_TEXT(0141X9, "0141X9", 8)
OPT_TEXT_SET(LoginHost, "LoginHost")
OPT_TEXT_SET(LoginPort, "LoginPort")
OPT_TEXT_GET(ProxyHost, "ProxyHost", "", 1023)
OPT_TEXT(ProxyPort, "ProxyPort", 10)

int Opt_GetBootStartUp(void)
{
    Opt_SetBootStartUp(Opt_IsAutoStart() ? 1 : 0);
    return ReadOption("BootStartUp", 0);
}

int Opt_GetDefaultMsgViewer(void)
{
    return ReadOption("DefaultMsgViewer", Config_IsOwnEdition() ? 2 : 1);
}

int Opt_GetEnableNewsTicker(void)
{
    return ReadOption("EnableNewsTicker", Link_IsTickerAvailable() ? 1 : 0) ? 1 : 0;
}

int Opt_GetBeAbsentIfIdle(void)
{
    return Util_ReadProfileInt(Util_GetResourceInfPath(), "Default", "BeAbsentIfIdle", 1) &&
                   ReadOption("BeAbsentIfIdle", 1)
               ? 1
               : 0;
}

int Opt_GetUseProxyServer(void)
{
    char host[8];
    return ReadOption("UseProxyServer", 0) && Opt_GetProxyHost(host, sizeof(host)) ? 1 : 0;
}

void Opt_SetUseProxyServer(int value)
{
    char host[8];
    WriteOption("UseProxyServer", value && Opt_GetProxyHost(host, sizeof(host)) ? value : 0);
}

void Opt_SetProxyHost(const char* text)
{
    WriteText("ProxyHost", text);
    if (!text || !*text)
        WriteOption("UseProxyServer", 0);
}

size_t Opt_GetSoundFileRecvMSG(char* buffer, size_t size)
{
    return ReadText("SoundFile_RecvMSG", InProgramFolder("message.wav").c_str(), buffer, size, kAnyLength);
}

size_t Opt_GetSoundFileRecvMail(char* buffer, size_t size)
{
    return ReadText("SoundFile_RecvMail", InProgramFolder("mail.wav").c_str(), buffer, size, kAnyLength);
}

size_t Opt_GetLoginHost(char* buffer, size_t size)
{
    const size_t length = ReadText("LoginHost", "", buffer, size, 1023);
    if (length || !size)
        return length;
    snprintf(buffer, size, "%s", Util_GetResString(IDS_DEFAULT_LOGIN_HOST, 0));
    return strlen(buffer);
}

size_t Opt_GetLoginPort(char* buffer, size_t size)
{
    return ReadText("LoginPort", Util_GetResString(IDS_DEFAULT_LOGIN_PORT, 0), buffer, size, 10);
}
