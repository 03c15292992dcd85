#include "SearchFixture.h"

#include "NetLib.h"
#include "ProfileCodes.h"
#include "SearchIds.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "ServiceUrl.h"
#include "rdflib.h"

#include <commctrl.h>

namespace {

class CSearchEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        InitCodeTables();
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CSearchEnvironment);

HWND MakeChild(HWND parent, const char* className, int id, DWORD style)
{
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 400, 200, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

std::string Test_ConfigIni(const std::string& base)
{
    return "[Server]\r\nConfig=" + base + "\r\nBuddy=" + base + "\r\nOnlineSearch=" + base +
           "\r\n[Partner]\r\nDomainName=home.net\r\n[URL]\r\nOnlineSearch=" + base + "/OnlineSearch\r\nOfflineSearch=" +
           base + "/OfflineSearch\r\nChatSearch=" + base + "/ChatSearch\r\n";
}

void Test_Pump(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (milliseconds)
            Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

void CSearchTest::SetUp()
{
    m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
    Test_WriteFile(m_Folder->File("config.ini"), Test_ConfigIni("http://search.home.net"));
    SvcUrl_Install();
    Config_Forget();
    SvcUrl_LoadBases();
    m_Dialog = CreateWindowExA(0, WC_STATICA, "dialog", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 500, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int id : {IDC_FIND_LIST_INDEXED, IDC_FIND_LIST_OFFLINE, IDC_FIND_LIST_CHAT_USERS})
        MakeChild(m_Dialog, WC_LISTVIEWA, id, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS);
    for (int id : {IDC_FIND_USER_MENU, IDC_FIND_TALK_MENU})
        MakeChild(m_Dialog, WC_BUTTONA, id, 0);
    m_Page = MakeChild(m_Dialog, WC_STATICA, 1, 0);
    MakeChild(m_Page, WC_BUTTONA, IDOK, 0);
}

void CSearchTest::TearDown()
{
    DestroyWindow(m_Dialog);
    Test_Pump(0);
    ServiceLink_Install(nullptr);
    m_Folder.reset();
}

RDF_Resource CSearchTest::Reply(const std::string& url, const std::string& items)
{
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + items + "</Topic>\n</RDF:RDF>\n";
    return RDF_MakeReplyResource(url.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

std::string CSearchTest::Child(const std::string& href, const std::string& attributes)
{
    return "<child href=\"" + href + "\" " + attributes + " />\n";
}
