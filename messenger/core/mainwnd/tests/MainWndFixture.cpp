#include "MainWndFixture.h"

#include "MainWindow.h"

#include "LookStartup.h"
#include "MainState.h"
#include "Session.h"
#include "SkinLayout.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

namespace {

CTempProgramFolder* g_Folder;

// What start-up does before the main window exists.
class CMainStartup : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_Folder = new CTempProgramFolder("[Default]\r\nTitle=TestQuill\r\n");
        Main_SetInstance(GetModuleHandleA(nullptr));
        RDFLib_Initialize();
        Look_Initialize();
        Main_LoadStatusNames();
        Session_SetOwnStatusDisplay(Main_ShowOwnStatus);
        Main_RegisterMessages();
        ASSERT_NE(0, Main_RegisterMainClass(GetModuleHandleA(nullptr))) << "class Quill: error " << GetLastError();
        ASSERT_GT(Skin_LoadMainSkin(Main_GetMainSkin()), 0) << "the built-in main layout has items";
    }
    void TearDown() override
    {
        Skin_FreeWindowSkin(Main_GetMainSkin());
        delete g_Folder;
        g_Folder = nullptr;
    }
};

const ::testing::Environment* const g_startup = ::testing::AddGlobalTestEnvironment(new CMainStartup);

} // namespace

const char* Test_ProgramFolder(void)
{
    return g_Folder ? g_Folder->GetPath().c_str() : "";
}

void Test_PumpMessages(void)
{
    MSG message;
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

CMainWindowFixture::CMainWindowFixture(int width, int height)
{
    m_Window = CreateWindowExA(0, "Quill", "TestQuill", WS_POPUP | WS_CLIPCHILDREN, 60, 40, width, height,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_Window)
        return;
    Main_InitTrayIcon(m_Window);
    Main_InitToolTips(GetModuleHandleA(nullptr), m_Window);
    Main_CreateControls(m_Window);
    ShowWindow(m_Window, SW_SHOW);
    UpdateWindow(m_Window);
    Test_PumpMessages();
}

CMainWindowFixture::~CMainWindowFixture()
{
    Destroy();
}

void CMainWindowFixture::Destroy()
{
    if (m_Window && IsWindow(m_Window))
        DestroyWindow(m_Window);
    m_Window = nullptr;
    Test_PumpMessages();
}
