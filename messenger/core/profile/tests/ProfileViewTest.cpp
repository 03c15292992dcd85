// The profile view against a stand-in service in this process.
#include "ProfileView.h"

#include "MainWindowRecorder.h"
#include "ProfileCodes.h"
#include "ProfileMenus.h"
#include "TempProgramFolder.h"

#include "Age.h"
#include "GdiCount.h"
#include "NetLib.h"
#include "NetLink.h"
#include "ProfileIds.h"
#include "ResString.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinRes.h"
#include "StandinFiles.h"
#include "StandinServer.h"
#include "TokenKit.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

void PumpWithStandin(DWORD milliseconds)
{
    Test_PumpUntil([] {
        while (Standin_Step()) {
        }
        return false;
    }, milliseconds);
}

const char* UserNumber()
{
    return g_Session.GetAuthId();
}

const char* StoredPassword()
{
    return g_Session.GetPassword();
}

// What the profile dialog showed when it was closed.
struct CShownDialog {
    HWND Window = nullptr;
    std::string Caption;
    std::map<int, std::string> Fields;
};

CShownDialog g_Shown;
DWORD g_ShownSince;

std::string ItemText(HWND dialog, int id)
{
    char text[512] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") == 0 && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

const int kFields[] = {IDC_PROFILE_ID,         IDC_PROFILE_NICK_NAME, IDC_PROFILE_REAL_NAME, IDC_PROFILE_GENDER,
                       IDC_PROFILE_AGE,        IDC_PROFILE_REGION,    IDC_PROFILE_OCCUPATION,
                       IDC_PROFILE_INTEREST};

// Steps the stand-in while the modal dialog runs, and closes the dialog
// once the reply filled it (or after three seconds).
void CALLBACK WatchDialog(HWND, UINT, UINT_PTR, DWORD)
{
    while (Standin_Step()) {
    }
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    if (!g_ShownSince)
        g_ShownSince = GetTickCount();
    const bool filled = !ItemText(dialog, IDC_PROFILE_NICK_NAME).empty();
    if (!filled && GetTickCount() - g_ShownSince < 3000)
        return;
    g_Shown.Window = dialog;
    char caption[256] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    g_Shown.Caption = caption;
    for (int id : kFields)
        g_Shown.Fields[id] = ItemText(dialog, id);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

class ProfileViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RDFLib_Initialize();
        ASSERT_EQ(1, NetLib_Initialize());
        Session_Install();
        SvcUrl_Install();
        // The stored login of service requests is the session's, as start-up
        // hands it to the request layer.
        NETREQLINK link = {};
        link.GetUserNumber = UserNumber;
        link.GetStoredPassword = StoredPassword;
        NetLink_Install(&link);

        char folder[MAX_PATH];
        char file[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        GetTempFileNameA(folder, "prf", 0, file);
        m_ServedLog = file;
        CStandinSetup setup;
        setup.Secret = kTokenKitDefaultSecret;
        setup.ServedLogPath = m_ServedLog;
        ASSERT_TRUE(Standin_ReadFile(QUILL_TEST_DATA "/tests/data/seed.txt", &setup.SeedText));
        ASSERT_TRUE(Standin_ReadFile(STANDIN_DATA "/standin-config.ini", &setup.TemplateText));
        std::string error;
        ASSERT_TRUE(Standin_Start(setup, &m_Port, &error)) << error;
        m_Base = "http://127.0.0.1:" + std::to_string(m_Port);
        WriteSettings("");
        InitCodeTables();
        g_Session.SetCredentials("alice", "alice-pw");
        g_Shown = CShownDialog();
        g_ShownSince = 0;
    }

    void TearDown() override
    {
        g_Session.ClearCredentials();
        Standin_Stop();
        DeleteFileA(m_ServedLog.c_str());
        RDFLib_Shutdown();
    }

    // resource.inf with the lookup server and guest, config.ini with the
    // stand-in as every service and the profile pages of two domains.
    void WriteSettings(const std::string& partner,
                       const std::string& guest = "GuestId=20000001\r\nGuestPassword=1357\r\n")
    {
        Test_WriteFile(m_Folder.File("Resource.inf"), "[Profile]\r\nServer=" + m_Base + "\r\n" + guest);
        std::string config = "[Server]\r\n";
        for (const char* key : {"Config", "Account", "Buddy", "Message", "Resource", "Partner"})
            config += std::string(key) + "=" + m_Base + "\r\n";
        config += "[Partner]\r\nDomainName=127.0.0.1\r\n" + partner;
        config += "[quill.example]\r\nUserProfile=" + m_Base + "/Profile?id=\r\n";
        config += "[other.net]\r\nUserProfile=" + m_Base + "/Profile?id=\r\n";
        Test_WriteFile(m_Folder.File("config.ini"), config);
        SvcUrl_LoadBases();
    }

    INT_PTR Show(const char* id)
    {
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchDialog);
        const INT_PTR result = Main_ShowUserProfile(nullptr, nullptr, id);
        KillTimer(nullptr, timer);
        return result;
    }

    std::string Served() { return Test_ReadFile(m_ServedLog); }

    CTempProgramFolder m_Folder;
    std::string m_ServedLog;
    std::string m_Base;
    int m_Port = 0;
};

TEST_F(ProfileViewTest, NumericIdIsLookedUpWithTheGuestAccount)
{
    EXPECT_EQ(1, Show("12345678@qnet.example"));
    ASSERT_NE(nullptr, g_Shown.Window) << "no profile dialog";
    EXPECT_NE(std::string::npos, g_Shown.Caption.find("12345678@qnet.example")) << g_Shown.Caption;
    const std::string interest = std::string(Util_GetResString(IDS_INTEREST_FIRST + 2, 1)) + "," +
                                 Util_GetResString(IDS_INTEREST_FIRST, 1);
    const std::map<int, std::string> expected = {
        {IDC_PROFILE_ID, "12345678@qnet.example"},
        {IDC_PROFILE_NICK_NAME, "Numeric"},
        {IDC_PROFILE_REAL_NAME, "Kim Minsu"},
        {IDC_PROFILE_GENDER, Util_GetResString(IDS_GENDER_MALE, 1)},
        {IDC_PROFILE_AGE, "19800101"},
        {IDC_PROFILE_REGION, Util_GetResString(IDS_FIXED_REGION_FIRST + 1, 1)},
        {IDC_PROFILE_OCCUPATION, Util_GetResString(IDS_FIXED_OCCUPATION_FIRST, 1)},
        {IDC_PROFILE_INTEREST, interest},
    };
    for (const auto& field : expected)
        EXPECT_EQ(field.second, g_Shown.Fields[field.first]) << "control " << field.first;
    EXPECT_NE(std::string::npos, Served().find("GET /Profile 200")) << Served();
    EXPECT_STREQ("alice", g_Session.GetAuthId()) << "the session's login is put back after the send";
    EXPECT_STREQ("alice-pw", g_Session.GetPassword());
}

TEST_F(ProfileViewTest, GuestAccountComesFromTheSettings)
{
    // Without settings the built-in guest asks, whom this service does not
    // know.
    WriteSettings("", "");
    EXPECT_EQ(1, Show("12345678@qnet.example"));
    ASSERT_NE(nullptr, g_Shown.Window) << "no profile dialog";
    EXPECT_NE(std::string::npos, Served().find("GET /Profile 401")) << Served();
    EXPECT_EQ("12345678@qnet.example", g_Shown.Fields[IDC_PROFILE_ID]);
    EXPECT_EQ("", g_Shown.Fields[IDC_PROFILE_NICK_NAME]) << "a refused lookup fills nothing";
    EXPECT_STREQ("alice", g_Session.GetAuthId());
    EXPECT_STREQ("alice-pw", g_Session.GetPassword());
}

TEST_F(ProfileViewTest, OwnEditionIdIsLookedUpAtItsProfileService)
{
    EXPECT_EQ(1, Show("bob@quill.example"));
    ASSERT_NE(nullptr, g_Shown.Window) << "no profile dialog";
    const std::map<int, std::string> expected = {
        {IDC_PROFILE_NICK_NAME, "Bob"},
        {IDC_PROFILE_REAL_NAME, "Bob Builder"},
        {IDC_PROFILE_GENDER, Util_GetResString(IDS_GENDER_MALE, 1)},
        {IDC_PROFILE_AGE, std::to_string(Util_AgeFromBirthText("19900315"))},
        // The own edition names regions by letter; "Seoul" is no letter.
        {IDC_PROFILE_REGION, ""},
        {IDC_PROFILE_OCCUPATION, "Teacher"},
        {IDC_PROFILE_INTEREST, "Hiking and climbing"},
    };
    for (const auto& field : expected)
        EXPECT_EQ(field.second, g_Shown.Fields[field.first]) << "control " << field.first;
}

TEST_F(ProfileViewTest, LongValuesAreCutToTheFieldSize)
{
    EXPECT_EQ(1, Show("dave@quill.example"));
    ASSERT_NE(nullptr, g_Shown.Window) << "no profile dialog";
    // The seed sends 400 and 479 characters.
    for (int control : {IDC_PROFILE_NICK_NAME, IDC_PROFILE_INTEREST})
        EXPECT_EQ(255u, g_Shown.Fields[control].size()) << "control " << control;
    EXPECT_EQ(0u, g_Shown.Fields[IDC_PROFILE_NICK_NAME].find("DaveDave")) << "the value's start is kept";
}

TEST_F(ProfileViewTest, OtherDomainsOpenTheBrowserUnlessTheDialogIsAskedFor)
{
    EXPECT_EQ(1, Show("carol@other.net"));
    EXPECT_EQ(nullptr, g_Shown.Window) << "the profile page is the browser's";
    EXPECT_EQ(std::string::npos, Served().find("/Profile")) << Served();

    WriteSettings("ProfileViewType=1\r\n");
    EXPECT_EQ(1, Show("carol@other.net"));
    ASSERT_NE(nullptr, g_Shown.Window) << "ProfileViewType 1 shows the dialog";
    EXPECT_EQ("Carol", g_Shown.Fields[IDC_PROFILE_NICK_NAME]);
    EXPECT_EQ("female", g_Shown.Fields[IDC_PROFILE_GENDER]) << "a longer gender value is shown as it is";
}

TEST_F(ProfileViewTest, ReplyWithoutTheUsersRowLeavesTheIdAlone)
{
    EXPECT_EQ(1, Show("nobody@quill.example"));
    ASSERT_NE(nullptr, g_Shown.Window);
    EXPECT_EQ("nobody@quill.example", g_Shown.Fields[IDC_PROFILE_ID]);
    EXPECT_EQ("", g_Shown.Fields[IDC_PROFILE_NICK_NAME]);
    EXPECT_EQ("", g_Shown.Fields[IDC_PROFILE_GENDER]);
}

TEST_F(ProfileViewTest, NoIdNoProfile)
{
    EXPECT_EQ(0, Main_ShowUserProfile(nullptr, nullptr, nullptr));
    EXPECT_EQ(0, Main_ShowUserProfile(nullptr, nullptr, ""));
    EXPECT_EQ(std::string::npos, Served().find("/Profile")) << Served();
}

TEST_F(ProfileViewTest, DialogLeavesNoDrawingObjectsBehind)
{
    long before = 0;
    // The first round loads the skin's shared drawing objects.
    for (int round = 0; round < 4; ++round) {
        if (round == 1)
            before = Gdi_ObjectsInUse();
        HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_PROFILE), nullptr,
                                         Main_ProfileDlgProc, reinterpret_cast<LPARAM>("bob@quill.example"));
        ASSERT_NE(nullptr, dialog);
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        PumpWithStandin(200);
        DestroyWindow(dialog);
    }
    PumpWithStandin(100);
    EXPECT_EQ(before, Gdi_ObjectsInUse()) << "GDI objects before and after three profile dialogs";
}

// Pure blue pixels of the window's client area.
int CountBluePixels(HWND window)
{
    RECT rect;
    GetClientRect(window, &rect);
    HDC dc = GetDC(window);
    int blue = 0;
    for (int y = 0; y < rect.bottom; ++y)
        for (int x = 0; x < rect.right; ++x)
            blue += GetPixel(dc, x, y) == RGB(0, 0, 255);
    ReleaseDC(window, dc);
    return blue;
}

TEST_F(ProfileViewTest, LinkLabelsDrawTheirTextInBlue)
{
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_PROFILE), nullptr,
                                     Main_ProfileDlgProc, reinterpret_cast<LPARAM>("bob@quill.example"));
    ASSERT_NE(nullptr, dialog);
    ShowWindow(dialog, SW_SHOW);
    PumpWithStandin(200);
    for (int id : {IDC_PROFILE_LINK_HOME, IDC_PROFILE_LINK_MEMBER}) {
        HWND link = GetDlgItem(dialog, id);
        ASSERT_NE(nullptr, link) << "control " << id;
        EXPECT_NE(0, GetWindowLongPtrA(link, GWLP_USERDATA)) << "control " << id << " keeps its former procedure";
        RedrawWindow(link, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_GT(CountBluePixels(link), 20) << "control " << id << " with its address";

        // Without a text the label paints as a plain static, in no blue.
        SetWindowTextA(link, "");
        RedrawWindow(link, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(0, CountBluePixels(link)) << "control " << id << " without text";
    }
    DestroyWindow(dialog);
}

// What the profile dialog asked of the tree's user menus, in order.
std::vector<std::string> g_MenuCalls;

std::string Call(const char* what, HWND window, int number, const char* id)
{
    char line[160];
    snprintf(line, sizeof line, "%s %p %d %s", what, static_cast<void*>(window), number, id ? id : "(null)");
    return line;
}

TEST_F(ProfileViewTest, MenuButtonsAndMenuCommandsReachTheUsersMenus)
{
    PROFILEMENULINK link = {};
    link.ShowUserMenu = [](HWND window, int control, const char* id, int base, unsigned flags) {
        g_MenuCalls.push_back(Call("user", window, control, id) + " " + std::to_string(base) + " " +
                              std::to_string(flags));
    };
    link.ShowUserTalkMenu = [](HWND window, int control, const char* id, int base, unsigned flags, int check) {
        g_MenuCalls.push_back(Call("talk", window, control, id) + " " + std::to_string(base) + " " +
                              std::to_string(flags) + " " + std::to_string(check));
    };
    link.RunUserCommand = [](HWND window, int command, const char* id, RDF_Resource, int context) {
        g_MenuCalls.push_back(Call("run", window, command, id) + " " + std::to_string(context));
        return 1;
    };
    ProfileMenuLink_Install(&link);
    g_MenuCalls.clear();
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_PROFILE), nullptr,
                                     Main_ProfileDlgProc, reinterpret_cast<LPARAM>("bob@quill.example"));
    ASSERT_NE(nullptr, dialog);
    SendMessageA(dialog, WM_COMMAND, IDC_PROFILE_USER_MENU, 0);
    SendMessageA(dialog, WM_COMMAND, IDC_PROFILE_TALK_MENU, 0);
    SendMessageA(dialog, WM_COMMAND, 40007, 0);
    const std::vector<std::string> expected = {
        Call("user", dialog, IDC_PROFILE_USER_MENU, "bob@quill.example") + " 0 1",
        Call("talk", dialog, IDC_PROFILE_TALK_MENU, "bob@quill.example") + " 0 0 1",
        Call("run", dialog, 40007, "bob@quill.example") + " 40074",
    };
    EXPECT_EQ(expected, g_MenuCalls);
    EXPECT_TRUE(IsWindow(dialog)) << "the menu commands leave the dialog open";
    DestroyWindow(dialog);
    ProfileMenuLink_Install(nullptr);
}

}  // namespace
