// The notice box and the list of notices never to show again, against a
// recording main window, the real language module and a user folder of
// the test's own.
#include "DoNotShow.h"
#include "MainState.h"
#include "NoticeBox.h"
#include "NoticeIds.h"
#include "RdfCommand.h"
#include "ResString.h"
#include "SessionLink.h"
#include "ProgramFolders.h"
#include "TempProgramFolder.h"

#include "Base64.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kPage[] = "http://svc.test/notice?id=5&x";

std::vector<WPARAM>* g_Commands = nullptr;
std::vector<std::string> g_Downloads;

int RecordDownload(const char* url)
{
    g_Downloads.push_back(url);
    return 1;
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && g_Commands) {
        g_Commands->push_back(wParam);
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char* LoginId(void)
{
    return "erin";
}

void Pump(void)
{
    MSG msg;
    for (int round = 0; round < 5; ++round) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

std::string Text(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class CNoticeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(RDFLib_Initialize()); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CNoticeEnvironment);

class NoticeBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
        SESSIONLINK session = {};
        session.GetLoginId = LoginId;
        SessionLink_Install(&session);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = MainProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "NoticeBoxTestMain";
        RegisterClassA(&windowClass);
        g_Downloads.clear();
        Cmd_SetNoticeDownload(RecordDownload);
        Cmd_InstallNoticeBox(Cmd_ShowNoticeBox);
        m_Main = CreateWindowExA(0, windowClass.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
        Main_SetWindow(m_Main);
        g_Commands = &m_Commands;
    }
    void TearDown() override
    {
        if (HWND box = Cmd_GetNoticeBox())
            DestroyWindow(box);
        g_Commands = nullptr;
        Cmd_SetNoticeDownload(nullptr);
        Cmd_InstallNoticeBox(nullptr);
        Main_SetWindow(nullptr);
        DestroyWindow(m_Main);
        SessionLink_Install(nullptr);
        m_Folder.reset();
    }
    static RDF_Resource Node(const char* id, std::initializer_list<std::pair<const char*, const char*>> properties)
    {
        RDF_Resource node = id ? RDF_GetResource(RDFLib_GetDB(), id, 1) : RDF_MakeTempResource();
        for (const auto& p : properties)
            RDF_SetProperty(node, p.first, p.second);
        return node;
    }
    static bool Visible(HWND box, int control)
    {
        return (GetWindowLongA(GetDlgItem(box, control), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static std::string Res(UINT id)
    {
        return Util_GetResString(id, 1);
    }

    std::unique_ptr<CTempProgramFolder> m_Folder;
    HWND m_Main = nullptr;
    std::vector<WPARAM> m_Commands;
};

TEST_F(NoticeBoxTest, KeysKeepLettersDigitsAndTheSignsBetweenAndzAndCutLongAddresses)
{
    struct Case {
        std::string Address;
        std::string Key;
    } cases[] = {
        {kPage, "http___svc_test_notice_id_5_x"},
        {"A[\\]^_`z09", "A[\\]^_`z09"},
        {"@{|}~ \x80\xB0\xA1", "_________"},
        {"", ""},
        {std::string(300, 'a'), std::string(kDoNotShowKeyLength, 'a')},
    };
    for (const Case& c : cases) {
        char key[kDoNotShowKeyLength + 1] = "x";
        EXPECT_EQ(1, Cmd_MakeDoNotShowKey(key, sizeof key, c.Address.c_str())) << c.Address;
        EXPECT_EQ(c.Key, key) << c.Address;
    }
    char small[4];
    Cmd_MakeDoNotShowKey(small, sizeof small, "abcdef");
    EXPECT_STREQ("abc", small) << "the key never passes its buffer";
}

TEST_F(NoticeBoxTest, ThePagesMarksLiveInTheUsersListAndNeverAgainStays)
{
    RDF_Resource node = Node((std::string(kPage) + "#3").c_str(), {});
    EXPECT_EQ(0, Cmd_IsUrlNeverShown(kPage));
    EXPECT_EQ(0, Cmd_WasShown(node));
    EXPECT_EQ(1, Cmd_MarkUrlShown(kPage));
    EXPECT_EQ(1, Cmd_WasShown(node)) << "the node's page is its id before '#'";
    EXPECT_EQ(0, Cmd_IsUrlNeverShown(kPage));
    const std::string list = Util_GetUsersFolder("erin") + std::string("\\donotshow.ini");
    char value[8] = "";
    GetPrivateProfileStringA("URL", "http___svc_test_notice_id_5_x", "", value, sizeof value, list.c_str());
    EXPECT_STREQ("1", value) << list;

    EXPECT_EQ(1, Cmd_SetNeverShow(node, 0));
    EXPECT_EQ(0, Cmd_IsUrlNeverShown(kPage)) << "not wanted: nothing changes";
    EXPECT_EQ(1, Cmd_SetNeverShow(node, 1));
    EXPECT_EQ(1, Cmd_IsUrlNeverShown(kPage));
    EXPECT_EQ(0, Cmd_WasShown(node));
    EXPECT_EQ(0, Cmd_SetNeverShow(nullptr, 1));
    EXPECT_EQ(0, Cmd_WasShown(nullptr));
    EXPECT_EQ(0, Cmd_IsUrlNeverShown(nullptr));
    EXPECT_EQ(0, Cmd_IsUrlNeverShown("http://svc.test/other"));
}

TEST_F(NoticeBoxTest, ANullNodeShowsNoBox)
{
    EXPECT_EQ(0, Cmd_ShowNoticeBox(nullptr, nullptr));
    EXPECT_EQ(nullptr, Cmd_GetNoticeBox());
}

TEST_F(NoticeBoxTest, TheBoxShowsItsTitleBodyAndTheButtonsOfItsType)
{
    char encoded[64];
    Base64_EncodeString("first line\nsecond line", encoded);
    struct Case {
        const char* Type;
        const char* Url;
        bool First;
        std::string FirstText;
        std::string SecondText;
    } cases[] = {
        {"MB_YESNO", "http://svc.test/a", true, Res(IDS_NOTICE_YES), Res(IDS_NOTICE_NO)},
        {"MB_GOCLOSE", "http://svc.test/a", true, Res(IDS_NOTICE_GO), Res(IDS_NOTICE_CLOSE)},
        {"MB_DOWNLOADCLOSE", "http://svc.test/a", true, Res(IDS_NOTICE_DOWNLOAD), Res(IDS_NOTICE_CLOSE)},
        {"MB_OK", "http://svc.test/a", false, "", Res(IDS_NOTICE_OK)},
        {"mb_ok", "http://svc.test/a", false, "", Res(IDS_NOTICE_OK)},
        {"MB_YESNO", "", false, "", Res(IDS_NOTICE_NO)},
    };
    for (const Case& c : cases) {
        RDF_Resource node = Node(nullptr, {{"MBType", c.Type}, {"MBURL", c.Url}, {"MBCaption", "Service notice"},
                                           {"MBEText", encoded}, {"MBText", "not this"}});
        ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, node)) << c.Type;
        HWND box = Cmd_GetNoticeBox();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(m_Main, GetWindow(box, GW_OWNER)) << "a null parent is the main window";
        EXPECT_TRUE(IsWindowVisible(box));
        EXPECT_EQ("Service notice", Text(box));
        EXPECT_EQ("first line\r\nsecond line", Text(GetDlgItem(box, IDC_NOTICE_TEXT)));
        EXPECT_EQ(c.First, Visible(box, IDOK)) << c.Type << " " << c.Url;
        if (c.First) {
            EXPECT_EQ(c.FirstText, Text(GetDlgItem(box, IDOK))) << c.Type;
        }
        EXPECT_EQ(c.SecondText, Text(GetDlgItem(box, IDCANCEL))) << c.Type;
        EXPECT_FALSE(Visible(box, IDC_NOTICE_NEVER)) << "never shown before: no choice";
    }
    RDF_Resource named = Node(nullptr, {{"MBType", "MB_GOCLOSE"}, {"MBCommand", "PostMessage"}, {"MBGoText", "Go on"},
                                        {"MBText", "plain"}});
    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, named));
    EXPECT_EQ("Go on", Text(GetDlgItem(Cmd_GetNoticeBox(), IDOK)));
    EXPECT_EQ("plain", Text(GetDlgItem(Cmd_GetNoticeBox(), IDC_NOTICE_TEXT)));
}

// Which button runs the notice's action (here a command to the main
// window), and that every button closes the box.
TEST_F(NoticeBoxTest, TheActionRunsOnTheFirstButtonOrTheSingleButtonOfAPlainNotice)
{
    struct Case {
        const char* Type;
        int Button;
        bool Runs;
    } cases[] = {
        {"MB_YESNO", IDOK, true}, {"MB_YESNO", IDCANCEL, false}, {"MB_GOCLOSE", IDCANCEL, false},
        {"MB_OK", IDCANCEL, true}, {"", IDCANCEL, false}, {"MB_INFO", IDCANCEL, false},
    };
    for (const Case& c : cases) {
        RDF_Resource node = Node(nullptr, {{"MBType", c.Type}, {"MBCommand", "PostMessage"}, {"wParam", "40157"}});
        ASSERT_EQ(1, Cmd_ShowNoticeBox(m_Main, node));
        HWND box = Cmd_GetNoticeBox();
        m_Commands.clear();
        SendMessageA(box, WM_COMMAND, static_cast<WPARAM>(c.Button), 0);
        Pump();
        EXPECT_FALSE(IsWindow(box)) << c.Type << " " << c.Button;
        EXPECT_EQ(nullptr, Cmd_GetNoticeBox());
        EXPECT_EQ(c.Runs ? std::vector<WPARAM>{40157} : std::vector<WPARAM>{}, m_Commands) << c.Type << " " << c.Button;
    }
}

TEST_F(NoticeBoxTest, ADownloadNoticeHandsItsAddressToTheDownloadWindowOnlyOnItsFirstButton)
{
    for (int button : {IDCANCEL, IDOK}) {
        ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, Node(nullptr, {{"MBType", "MB_DOWNLOADCLOSE"},
                                                               {"MBURL", "http://svc.test/setup.exe"}})));
        SendMessageA(Cmd_GetNoticeBox(), WM_COMMAND, static_cast<WPARAM>(button), 0);
    }
    EXPECT_EQ(std::vector<std::string>{"http://svc.test/setup.exe"}, g_Downloads);
}

TEST_F(NoticeBoxTest, ASecondNoticeReplacesTheFirstEvenWhenTheFirstAsks)
{
    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, Node(nullptr, {{"MBText", "one"}})));
    HWND first = Cmd_GetNoticeBox();
    // The active window is the open box: the new one still comes.
    ASSERT_EQ(1, Cmd_ShowNoticeBox(first, Node(nullptr, {{"MBText", "two"}})));
    HWND second = Cmd_GetNoticeBox();
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ("two", Text(GetDlgItem(second, IDC_NOTICE_TEXT)));
    EXPECT_EQ(1u, [&] {
        size_t boxes = 0;
        for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
            if (GetWindow(w, GW_OWNER) == m_Main && IsWindowVisible(w))
                ++boxes;
        return boxes;
    }());
    // A notice command of a reply opens it the same way.
    Cmd_RunRdfCommand(Node(nullptr, {{"Command", "MessageBox"}, {"MBText", "three"}}));
    EXPECT_FALSE(IsWindow(second));
    ASSERT_NE(nullptr, Cmd_GetNoticeBox());
    EXPECT_EQ("three", Text(GetDlgItem(Cmd_GetNoticeBox(), IDC_NOTICE_TEXT)));
}

TEST_F(NoticeBoxTest, APageShownOnceOffersNeverAgainAndTheChoiceIsKept)
{
    const std::string id = std::string(kPage) + "#notice";
    Cmd_MarkUrlShown(kPage);
    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, Node(id.c_str(), {{"MBType", "MB_OK"}})));
    HWND box = Cmd_GetNoticeBox();
    ASSERT_TRUE(Visible(box, IDC_NOTICE_NEVER));
    SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(0, Cmd_IsUrlNeverShown(kPage)) << "left unchecked: the page may come again";

    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, Node(id.c_str(), {})));
    box = Cmd_GetNoticeBox();
    CheckDlgButton(box, IDC_NOTICE_NEVER, BST_CHECKED);
    SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(1, Cmd_IsUrlNeverShown(kPage));
}

// The linked picture: a picture window of its own beside the buttons,
// named by the tooltip; its click runs the clicked node's command after
// the never-again choice is kept.
TEST_F(NoticeBoxTest, TheLinkedPictureShowsBesideTheButtonsAndItsClickRunsTheClickedCommand)
{
    const std::string id = std::string(kPage) + "#pictured";
    Cmd_MarkUrlShown(kPage);
    RDF_Resource node = Node(id.c_str(), {{"MBText", "look"}, {"MBLBimgname", "notice.gif"},
                                          {"MBLBimgsrc", "http://127.0.0.1:9/notice.gif"}, {"MBLBTooltip", "See more"},
                                          {"MBLBURL", "http://svc.test/more"}, {"MBLBCreatedDate", "20261218"}});
    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, node));
    HWND box = Cmd_GetNoticeBox();
    HWND picture = GetDlgItem(box, kNoticePictureId);
    ASSERT_NE(nullptr, picture);
    char name[32] = "";
    GetClassNameA(picture, name, sizeof name);
    EXPECT_STREQ("AniGifWnd", name);
    EXPECT_EQ("See more", Text(picture));
    RECT placed, button, anchor;
    GetWindowRect(picture, &placed);
    GetWindowRect(GetDlgItem(box, IDOK), &button);
    GetWindowRect(GetDlgItem(box, IDC_NOTICE_PICTURE_PLACE), &anchor);
    EXPECT_EQ(anchor.left, placed.left);
    EXPECT_EQ(button.top, placed.top);

    CheckDlgButton(box, IDC_NOTICE_NEVER, BST_CHECKED);
    RDF_Resource clicked = Node(nullptr, {{"Command", "PostMessage"}, {"wParam", "40124"}});
    SendMessageA(box, WM_COMMAND, kNoticePictureId, reinterpret_cast<LPARAM>(clicked));
    Pump();
    EXPECT_EQ(std::vector<WPARAM>{40124}, m_Commands);
    EXPECT_EQ(1, Cmd_IsUrlNeverShown(kPage));
    EXPECT_TRUE(IsWindow(box)) << "the picture's click leaves the box open";

    // The next box brings a picture window of its own.
    ASSERT_EQ(1, Cmd_ShowNoticeBox(nullptr, node));
    HWND again = GetDlgItem(Cmd_GetNoticeBox(), kNoticePictureId);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("See more", Text(again));
}

}  // namespace
