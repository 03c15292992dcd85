#include "PanesFixture.h"

#include "ChannelTabs.h"

#include "MainMessages.h"
#include "MainState.h"
#include "NetLib.h"
#include "rdflib.h"

namespace {

const char kMainClass[] = "PanesTestMain";
std::vector<CPostedCommand> g_Posted;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_PRESENCECOMMAND) {
        g_Posted.push_back(CPostedCommand{message, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class CPanesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = MainProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kMainClass;
        ASSERT_NE(0, RegisterClassA(&windowClass));
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CPanesEnvironment);

} // namespace

std::vector<CPostedCommand>& Test_Posted(void)
{
    return g_Posted;
}

void Test_Pump(void)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void Test_PumpUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 300 && !done(); ++i) {
        Test_Pump();
        Sleep(10);
    }
    for (int i = 0; i < 20; ++i) {
        Test_Pump();
        Sleep(10);
    }
}

RDF_Resource Test_MakeReply(const char* url, const std::string& text)
{
    return RDF_MakeResource(url, text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

std::string Test_ResultList(const std::string& items)
{
    return "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + items + "</Topic>\n</RDF:RDF>\n";
}

void CPanesTest::SetUp()
{
    g_Posted.clear();
    m_Main = CreateWindowExA(0, kMainClass, "Quill", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(m_Main);
    m_Frame = CreateWindowExA(0, kMainClass, "Panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 480, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    m_Tabs = Main_GetChannelTabs();
    ASSERT_TRUE(m_Tabs->Create(m_Frame, 0, 0, 300, 440, GetModuleHandleA(nullptr), 40368));
}

void CPanesTest::TearDown()
{
    m_Tabs->Destroy();
    DestroyWindow(m_Frame);
    DestroyWindow(m_Main);
    Main_SetWindow(nullptr);
    Test_Pump();
}
