// The auth-check window: the answer goes to the main window as login step
// 40565.
#include "LoginHarness.h"

#include "LoginDialog.h"
#include "LoginIds.h"

#include "MainMessages.h"
#include "MainState.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kWindowClass[] = "QuillLoginTestMain";

std::vector<LPARAM> g_Answers;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LOGINCOMMAND && wParam == LOGINSTEP_ANSWER_AUTH) {
        g_Answers.push_back(lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A main window that records the answers it gets.
class AuthCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = MainProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassA(&windowClass);
        m_Main = CreateWindowExA(0, kWindowClass, "Quill", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Main);
        Main_SetWindow(m_Main);
        g_Answers.clear();
        g_Session.SetLoginId("alice");
        // The session keeps the password form-encoded.
        g_Session.SetCredentials("alice", "p%26w+1");
    }

    void TearDown() override
    {
        Main_SetWindow(nullptr);
        DestroyWindow(m_Main);
        g_Session.ClearCredentials();
    }

    void Deliver()
    {
        MSG msg;
        while (PeekMessageA(&msg, m_Main, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }

    HWND m_Main = nullptr;
};

INT_PTR ShowAuthCheck()
{
    Login_ShowAuthCheckDialog();
    return 0;
}

TEST_F(AuthCheckTest, RightAnswerAccepts)
{
    const CScriptRun run = Test_RunScript(ShowAuthCheck, {Test_SetText(IDC_LOGIN_ID, "alice"),
                                                          Test_SetText(IDC_LOGIN_PASSWORD, "p&w 1"), Test_Press(IDOK)});
    EXPECT_FALSE(run.TimedOut) << "the window did not end, steps done: " << run.StepsDone;
    Deliver();
    EXPECT_EQ(std::vector<LPARAM>{1}, g_Answers);
}

struct WrongCase {
    const char* Name;
    const char* Id;
    const char* Password;
    UINT Text;
};

TEST_F(AuthCheckTest, WrongAnswersShowTheTextAndStay)
{
    const WrongCase cases[] = {
        {"wrong password", "alice", "p&w 2", IDS_AUTH_WRONG_PASSWORD},
        {"another id", "bob", "p&w 1", IDS_AUTH_WRONG_ID},
        {"empty password", "alice", "", IDS_AUTH_EMPTY_FIELD},
        {"empty id", "", "p&w 1", IDS_AUTH_EMPTY_FIELD},
    };
    for (const WrongCase& test : cases) {
        CMessageBoxAnswer answer(Util_GetResString(IDS_AUTH_CAPTION, 1), IDOK);
        bool open = false;
        const CScriptRun run = Test_RunScript(
            ShowAuthCheck,
            {Test_SetText(IDC_LOGIN_ID, test.Id), Test_SetText(IDC_LOGIN_PASSWORD, test.Password), Test_Press(IDOK),
             Test_WaitUntil([&answer] { return !answer.GetTexts().empty(); }),
             [&open](HWND dialog) {
                 open = IsWindowVisible(dialog) != FALSE;
                 return true;
             },
             Test_Press(IDCANCEL)});
        EXPECT_FALSE(run.TimedOut) << test.Name;
        EXPECT_TRUE(open) << test.Name;
        const std::vector<std::string> texts = answer.GetTexts();
        ASSERT_EQ(1u, texts.size()) << test.Name;
        EXPECT_EQ(Util_GetResString(test.Text, 1), texts[0]) << test.Name;
        Deliver();
        EXPECT_EQ(std::vector<LPARAM>{0}, g_Answers) << test.Name << ": only the cancel answers";
        g_Answers.clear();
    }
}

TEST_F(AuthCheckTest, CancelRefuses)
{
    const CScriptRun run = Test_RunScript(ShowAuthCheck, {Test_Press(IDCANCEL)});
    EXPECT_FALSE(run.TimedOut);
    Deliver();
    EXPECT_EQ(std::vector<LPARAM>{0}, g_Answers);
}

}  // namespace
