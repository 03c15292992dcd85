#include "DisplayStyle.h"
#include "LangResIds.h"
#include "OptionStore.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SessionLink.h"
#include "SettingsLink.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

TEST(OptionStore, IntegerOptionsHaveDefaultsAndRoundTrip)
{
    struct Case {
        const char* Key;
        int (*Get)(void);
        void (*Set)(int);
        int Default;
    };
    const Case cases[] = {
        {"TopWindow", Opt_GetTopWindow, Opt_SetTopWindow, 0},
        {"PopupMsgMan", Opt_GetPopupMsgMan, Opt_SetPopupMsgMan, 1},
        {"NewsMode", Opt_GetNewsMode, Opt_SetNewsMode, 0},
        {"CheckUpgrade", Opt_GetCheckUpgrade, Opt_SetCheckUpgrade, 0},
        {"Sound_RecvMSG", Opt_GetSoundRecvMSG, Opt_SetSoundRecvMSG, 1},
        {"Sound_RecvMail", Opt_GetSoundRecvMail, Opt_SetSoundRecvMail, 1},
        {"Web_SelBrowser", Opt_GetWebSelBrowser, Opt_SetWebSelBrowser, 0},
        {"ConnectMethod", Opt_GetConnectMethod, Opt_SetConnectMethod, 1},
        {"IdeleTimeToBeAbsent", Opt_GetIdeleTimeToBeAbsent, Opt_SetIdeleTimeToBeAbsent, 5},
        {"UseGivenLoginServer", Opt_GetUseGivenLoginServer, Opt_SetUseGivenLoginServer, 0},
        {"DefaultMsgViewer", Opt_GetDefaultMsgViewer, Opt_SetDefaultMsgViewer, 2},
    };
    CTempProgramFolder folder;
    for (const Case& c : cases)
        EXPECT_EQ(c.Default, c.Get()) << c.Key << " default";
    EXPECT_EQ(1101, Opt_GetBuddyDisplayStyle());
    EXPECT_EQ(1, Opt_GetSecureP2PMode());
    int value = 17;
    for (const Case& c : cases)
        c.Set(value++);
    value = 17;
    for (const Case& c : cases) {
        EXPECT_EQ(value, c.Get()) << c.Key;
        EXPECT_EQ(value, Util_ReadIniInt("Option", c.Key, -1)) << c.Key << " is not in section OPTION";
        ++value;
    }
}

TEST(OptionStore, IntegersAreReadByTheProfileRule)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("KeloMsgr.ini"), "[Option]\r\nPopupMsgMan=abc\r\nNewsMode=-3\r\nEnableNewsTicker=5\r\n");
    EXPECT_EQ(0, Opt_GetPopupMsgMan()) << "\"abc\" reads as 0";
    EXPECT_EQ(-3, Opt_GetNewsMode());
    EXPECT_EQ(1, Opt_GetEnableNewsTicker()) << "any non-zero value counts as 1";
}

int TickerAvailable(void)
{
    return 1;
}

int NotOwnEdition(void)
{
    return 0;
}

TEST(OptionStore, DefaultsThatDependOnOtherModules)
{
    CTempProgramFolder folder;
    EXPECT_EQ(0, Opt_GetEnableNewsTicker());
    SETTINGSLINK settings = {};
    settings.IsTickerAvailable = TickerAvailable;
    SettingsLink_Install(&settings);
    EXPECT_EQ(1, Opt_GetEnableNewsTicker());
    SettingsLink_Install(nullptr);

    SERVICELINK service = {};
    service.IsOwnEdition = NotOwnEdition;
    ServiceLink_Install(&service);
    EXPECT_EQ(1, Opt_GetDefaultMsgViewer()) << "partner editions open the message manager";
    ServiceLink_Install(nullptr);
}

TEST(OptionStore, AutoAwayNeedsBothSwitches)
{
    struct Case {
        const char* ResourceInf;
        int Option;
        int Expected;
    };
    const Case cases[] = {
        {"", -1, 1},
        {"[Default]\r\nBeAbsentIfIdle=0\r\n", 1, 0},
        {"[Default]\r\nBeAbsentIfIdle=1\r\n", 0, 0},
        {"[Default]\r\nBeAbsentIfIdle=1\r\n", 1, 1},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder(c.ResourceInf);
        if (c.Option >= 0)
            Opt_SetBeAbsentIfIdle(c.Option);
        EXPECT_EQ(c.Expected, Opt_GetBeAbsentIfIdle()) << c.ResourceInf << " option " << c.Option;
    }
}

TEST(OptionStore, TextOptionsAndTheirDefaults)
{
    CTempProgramFolder folder;
    char text[64];
    Opt_GetSoundFileRecvMSG(text, sizeof(text));
    EXPECT_EQ(folder.File("message.wav"), text);
    Opt_GetSoundFileRecvMail(text, sizeof(text));
    EXPECT_EQ(folder.File("mail.wav"), text);
    Opt_GetLoginPort(text, sizeof(text));
    EXPECT_STREQ(Util_GetResString(IDS_DEFAULT_LOGIN_PORT, 0), text);

    Opt_Set0141X9("123456789012");
    EXPECT_EQ(8u, Opt_Get0141X9(text, sizeof(text)));
    EXPECT_STREQ("12345678", text);
    Opt_SetWebBrowserFile("C:\\Program Files\\Browser\\b.exe");
    EXPECT_EQ(5u, Opt_GetWebBrowserFile(text, 6)) << "cut to the caller's buffer";

    // An empty stored login host counts as not set.
    for (const char* stored : {"", "login.home.net"}) {
        Opt_SetLoginHost(stored);
        Opt_GetLoginHost(text, sizeof(text));
        EXPECT_STREQ(*stored ? stored : Util_GetResString(IDS_DEFAULT_LOGIN_HOST, 0), text) << "stored " << stored;
    }
}

TEST(OptionStore, ProxyWithoutAddressIsNotStored)
{
    CTempProgramFolder folder;
    Opt_SetUseProxyServer(1);
    EXPECT_EQ(0, Util_ReadIniInt("OPTION", "UseProxyServer", -1)) << "switched on without a host";
    EXPECT_EQ(0, Opt_GetUseProxyServer());
    Opt_SetProxyHost("proxy.home.net");
    Opt_SetProxyPort("3128");
    Opt_SetUseProxyServer(1);
    EXPECT_EQ(1, Opt_GetUseProxyServer());
    Opt_SetProxyHost("");
    EXPECT_EQ(0, Opt_GetUseProxyServer()) << "removing the host switches the proxy off";
    EXPECT_EQ(0, Util_ReadIniInt("OPTION", "UseProxyServer", -1));
    // A file written by hand with the flag and no host.
    Util_WriteIniInt("OPTION", "UseProxyServer", 1);
    EXPECT_EQ(0, Opt_GetUseProxyServer());
}

std::string g_ServerBase;

int RecordServerBase(const char* base)
{
    g_ServerBase = base;
    return 1;
}

TEST(OptionStore, NetworkOptionsReachTheSession)
{
    CTempProgramFolder folder;
    SESSIONLINK link = {};
    link.SetServerBase = RecordServerBase;
    SessionLink_Install(&link);
    g_ServerBase = "(none)";
    Opt_ApplyNetworkOptions();
    EXPECT_EQ("(none)", g_ServerBase) << "login server not in use";

    Opt_SetUseGivenLoginServer(1);
    Opt_SetLoginHost("");
    Opt_ApplyNetworkOptions();
    EXPECT_EQ(std::string("http://") + Util_GetResString(IDS_DEFAULT_LOGIN_HOST, 0) + ":" +
                  Util_GetResString(IDS_DEFAULT_LOGIN_PORT, 0),
              g_ServerBase)
        << "an empty host gives the default host, never \"http://:port\"";
    Opt_SetLoginHost("login.home.net");
    Opt_SetLoginPort("8081");
    Opt_ApplyNetworkOptions();
    EXPECT_EQ("http://login.home.net:8081", g_ServerBase);
    SessionLink_Install(nullptr);

    Opt_SetProxyHost("proxy.home.net");
    Opt_SetUseProxyServer(1);
    Opt_ApplyNetworkOptions();
    EXPECT_EQ(1, Session_IsProxyInUse());
    Opt_SetUseProxyServer(0);
    Opt_ApplyNetworkOptions();
    EXPECT_EQ(0, Session_IsProxyInUse()) << "a proxy set earlier in the run is switched off again";
}

std::string RunValue(const std::string& name)
{
    char data[512] = "";
    DWORD size = sizeof(data);
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", name.c_str(), RRF_RT_REG_SZ,
                     nullptr, data, &size) != ERROR_SUCCESS)
        return "(missing)";
    return data;
}

TEST(OptionStore, AutostartValueHoldsTheQuotedPathAndDrivesBootStartUp)
{
    CTempProgramFolder folder("[Application]\r\nMessenger=Quill Test Run\r\n");
    ASSERT_EQ(1, Opt_SetAutoStart());
    EXPECT_EQ("\"" + folder.File("Quill Test Run.exe") + "\"", RunValue("Quill Test Run.exe"));
    EXPECT_EQ(1, Opt_IsAutoStart());
    EXPECT_EQ(1, Opt_GetBootStartUp());
    EXPECT_EQ(1, Util_ReadIniInt("OPTION", "BootStartUp", -1));

    // Removed outside the program.
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_SET_VALUE, &key));
    RegDeleteValueA(key, "Quill Test Run.exe");
    RegCloseKey(key);
    EXPECT_EQ(0, Opt_GetBootStartUp());
    EXPECT_EQ(0, Util_ReadIniInt("OPTION", "BootStartUp", -1));

    Opt_SetAutoStart();
    EXPECT_EQ(1, Opt_ClearAutoStart());
    EXPECT_EQ("(missing)", RunValue("Quill Test Run.exe"));
    EXPECT_EQ(0, Opt_IsAutoStart());
}

int g_Relabelled;

void CountRelabel(void)
{
    ++g_Relabelled;
}

TEST(OptionStore, DisplayStyleRadiosAreStoredAndRelabel)
{
    CTempProgramFolder folder;
    HWND page = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, page);
    for (int id = 1099; id <= 1106; ++id)
        CreateWindowA("BUTTON", "", WS_CHILD | BS_RADIOBUTTON, 0, 0, 10, 10, page,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SETTINGSLINK link = {};
    link.RelabelAll = CountRelabel;
    SettingsLink_Install(&link);
    g_Relabelled = 0;

    Opt_ShowBuddyDisplayStyle(page);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(page, 1101));
    Opt_CheckBuddyDisplayStyle(page, 1104);
    for (int id = 1099; id <= 1106; ++id)
        EXPECT_EQ(id == 1104 ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(page, id)) << "radio " << id;
    Opt_SaveBuddyDisplayStyle(page);
    EXPECT_EQ(1104, Opt_GetBuddyDisplayStyle());
    EXPECT_EQ(1, g_Relabelled);
    Opt_SaveBuddyDisplayStyle(page);
    EXPECT_EQ(1, g_Relabelled) << "an unchanged style relabels nothing";

    SettingsLink_Install(nullptr);
    DestroyWindow(page);
}

}  // namespace
