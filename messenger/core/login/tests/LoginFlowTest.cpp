// The login window against the stand-in: success, refusal and the fields.
#include "LoginHarness.h"

#include "LoginDialog.h"
#include "LoginDoubles.h"
#include "LoginIds.h"

#include "GdiCount.h"
#include "LangResIds.h"
#include "MessageBoxAnswer.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "Session.h"
#include "SessionKey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kPassword[] = "alice-pw";

INT_PTR ShowLogin(const char* commandLine)
{
    return Login_ShowDialog(commandLine);
}

std::string Joined(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += path + " ";
    return text;
}

class LoginFlowTest : public CLoginFixture {};

// First in the program: the run's configuration check has not answered yet.
TEST_F(LoginFlowTest, UnansweredConfigurationCheckShowsTheBoxThenTheServiceUrl)
{
    Test_WriteFile(m_Folder->File("Resource.inf"), "[Default]\r\nMaxCheckingNetEnv=200\r\n");
    CMessageBoxAnswer answer(Util_GetResString(IDS_INFO_CAPTION, 1), IDOK);
    bool boxShown = false;
    bool stillPressable = false;
    const CScriptRun run = Test_RunScript(
        [] { return ShowLogin("/QPN:alice"); },
        {Test_SetText(IDC_LOGIN_PASSWORD, kPassword),
         [](HWND) {
             Test_PauseStandin(true);
             return true;
         },
         Test_Press(IDOK),
         // The stand-in answers nothing, so the request layer gives up after
         // its idle time; the box shows long before.
         Test_WaitUntil([&boxShown, &answer] {
             boxShown = boxShown || Test_FindWindowWith(IDC_CHECKING_TEXT) != nullptr;
             return !answer.GetTexts().empty();
         }),
         Test_WaitEnabled(IDOK),
         [&stillPressable](HWND) {
             stillPressable = Test_FindWindowWith(IDC_CHECKING_TEXT) == nullptr;
             Test_PauseStandin(false);
             return true;
         },
         // Pressed again, the check runs again and the login goes on.
         Test_Press(IDOK)},
        25000);
    if (!boxShown && answer.GetTexts().empty() && run.Result == 1)
        GTEST_SKIP() << "this run had checked the configuration before";
    EXPECT_FALSE(run.TimedOut) << "steps done: " << run.StepsDone;
    EXPECT_TRUE(boxShown) << "no checking-network box after the check delay";
    EXPECT_TRUE(stillPressable) << "the box is closed once the check has failed";
    const std::vector<std::string> texts = answer.GetTexts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find(BaseUrl() + "/CheckConfig")) << texts[0];
    EXPECT_EQ(1, run.Result);
    const std::vector<std::string> paths = ServedPaths();
    // The unanswered check may still be served when the stand-in resumes.
    const std::string wanted = "/CheckConfig /config.ini /AuthUser /Login ";
    const std::string served = Joined(paths);
    EXPECT_TRUE(served == wanted || served == "/CheckConfig " + wanted) << "served: " << served;
}

// First in the program: the run's configuration check happens here.
TEST_F(LoginFlowTest, SuccessfulLoginChecksConfigurationThenLogsIn)
{
    CMessageBoxAnswer unexpected(Util_GetResString(IDS_INFO_CAPTION, 1), IDOK);
    const CScriptRun run = Test_RunScript([] { return ShowLogin(""); },
                                          {Test_SetText(IDC_LOGIN_ID, "alice"), Test_SetText(IDC_LOGIN_PASSWORD, kPassword),
                                           Test_Press(IDOK)});
    EXPECT_FALSE(run.TimedOut) << "steps done: " << run.StepsDone;
    EXPECT_EQ(1, run.Result) << "request log:\n" << Test_NetLog();
    EXPECT_TRUE(unexpected.GetTexts().empty()) << unexpected.GetTexts().front();
    EXPECT_STREQ("alice", g_Session.GetAuthId());
    EXPECT_STREQ("alice", g_Session.GetLoginId());
    EXPECT_STRNE("", Login_GetSessionCookies()) << "the session keeps the key's cookies";
    EXPECT_EQ(1, g_Session.GetOnlineState());
    EXPECT_NE(nullptr, g_Session.GetLoginResult());

    const std::vector<std::string> paths = ServedPaths();
    std::vector<std::string> wanted = {"/CheckConfig", "/config.ini", "/AuthUser", "/Login"};
    // A run that checked the configuration before goes straight to the login.
    if (std::find(paths.begin(), paths.end(), "/CheckConfig") == paths.end())
        wanted = {"/AuthUser", "/Login"};
    std::vector<std::string> seen;
    for (const std::string& path : paths) {
        if (std::find(wanted.begin(), wanted.end(), path) != wanted.end())
            seen.push_back(path);
    }
    EXPECT_EQ(Joined(wanted), Joined(seen)) << "served: " << Joined(paths);

    const std::string ini = ProgramIni();
    EXPECT_NE(std::string::npos, ini.find("LastID=alice"));
    EXPECT_NE(std::string::npos, ini.find("QPN0=alice"));
    EXPECT_EQ(std::string::npos, ini.find(kPassword)) << "the password was not to be saved";
    EXPECT_EQ(std::string::npos, Test_NetLog().find(kPassword)) << "the request log holds the password";
    ASSERT_FALSE(g_LoginDoubles.ToolTipOwners.empty());
    EXPECT_EQ(nullptr, Login_GetDialog()) << "the window handle is dropped when it ends";
}

TEST_F(LoginFlowTest, WrongPasswordShowsRefusalAndKeepsTheWindowOpen)
{
    CMessageBoxAnswer answer(Util_GetResString(IDS_INFO_CAPTION, 1), IDOK);
    bool stayed = false;
    const CScriptRun run = Test_RunScript(
        [] { return ShowLogin(""); },
        {Test_SetText(IDC_LOGIN_ID, "alice"), Test_SetText(IDC_LOGIN_PASSWORD, "wrong"), Test_Press(IDOK),
         Test_WaitUntil([&answer] { return !answer.GetTexts().empty(); }), Test_WaitEnabled(IDOK),
         Test_WaitEnabled(IDC_LOGIN_SETTINGS), Test_WaitEnabled(IDC_LOGIN_NEW_ACCOUNT),
         [&stayed](HWND dialog) {
             stayed = Test_GetText(dialog, IDC_LOGIN_ID) == "alice" && Test_GetText(dialog, IDC_LOGIN_PASSWORD) == "wrong";
             return true;
         },
         Test_Press(IDCANCEL)});
    EXPECT_FALSE(run.TimedOut) << "steps done: " << run.StepsDone;
    EXPECT_EQ(0, run.Result);
    const std::vector<std::string> texts = answer.GetTexts();
    ASSERT_EQ(1u, texts.size());
    // A wrong password asks the user to check the id and password, not to
    // wait for the service.
    EXPECT_EQ(Util_GetResString(IDS_LOGIN_FAILED, 1), texts[0]);
    EXPECT_TRUE(stayed) << "the typed id and password stay in the fields";
    const std::vector<std::string> paths = ServedPaths();
    EXPECT_EQ(paths.end(), std::find(paths.begin(), paths.end(), "/Login")) << "served: " << Joined(paths);
}

struct FieldCase {
    const char* Name;
    const char* Id;
    const char* Password;
    UINT Text;
};

TEST_F(LoginFlowTest, BadFieldsAreRefusedBeforeAnyRequest)
{
    const std::string longPassword(40, 'p');
    const FieldCase cases[] = {
        {"empty id", "", kPassword, IDS_LOGIN_NEED_ID},
        {"empty password", "alice", "", IDS_LOGIN_NEED_PASSWORD},
        {"password longer than a login reads", "alice", longPassword.c_str(), IDS_LOGIN_NEED_PASSWORD},
    };
    for (const FieldCase& test : cases) {
        CMessageBoxAnswer answer(Util_GetResString(IDS_INFO_CAPTION, 1), IDOK);
        std::string id, password;
        const CScriptRun run = Test_RunScript(
            [] { return ShowLogin("/QPN:nobody"); },
            {Test_SetText(IDC_LOGIN_ID, test.Id), Test_SetText(IDC_LOGIN_PASSWORD, test.Password), Test_Press(IDOK),
             Test_WaitUntil([&answer] { return !answer.GetTexts().empty(); }), Test_WaitEnabled(IDOK),
             [&](HWND dialog) {
                 id = Test_GetText(dialog, IDC_LOGIN_ID);
                 password = Test_GetText(dialog, IDC_LOGIN_PASSWORD);
                 return true;
             },
             Test_Press(IDCANCEL)});
        EXPECT_FALSE(run.TimedOut) << test.Name << ", steps done: " << run.StepsDone;
        const std::vector<std::string> texts = answer.GetTexts();
        ASSERT_EQ(1u, texts.size()) << test.Name;
        EXPECT_EQ(Util_GetResString(test.Text, 1), texts[0]) << test.Name;
        EXPECT_EQ(test.Id, id) << test.Name << ": the id is kept as typed";
        EXPECT_EQ(test.Password, password) << test.Name << ": the password is kept as typed";
    }
    const std::vector<std::string> paths = ServedPaths();
    EXPECT_EQ(paths.end(), std::find(paths.begin(), paths.end(), "/AuthUser")) << "served: " << Joined(paths);
}

TEST_F(LoginFlowTest, LinkWithPasswordFillsTheFieldsButDoesNotLogIn)
{
    std::string id, password;
    bool enabled = false;
    const CScriptRun run = Test_RunScript(
        [] { return ShowLogin("quill://login?QPN=alice&password=alice-pw"); },
        {[&](HWND dialog) {
             id = Test_GetText(dialog, IDC_LOGIN_ID);
             password = Test_GetText(dialog, IDC_LOGIN_PASSWORD);
             return true;
         },
         // Long enough for a posted login press to have reached the stand-in.
         Test_WaitUntil([start = GetTickCount()] { return GetTickCount() - start > 1500; }),
         [&](HWND dialog) {
             enabled = Test_AllEnabled(dialog, IDOK);
             return true;
         },
         Test_Press(IDCANCEL)});
    EXPECT_FALSE(run.TimedOut) << "steps done: " << run.StepsDone;
    EXPECT_EQ(0, run.Result);
    EXPECT_EQ("alice", id);
    EXPECT_EQ(kPassword, password);
    EXPECT_TRUE(enabled) << "the login button waits for the user";
    EXPECT_TRUE(ServedPaths().empty()) << "served: " << Joined(ServedPaths());
}

DialogStep Shown(DWORD milliseconds)
{
    return Test_WaitUntil([start = GetTickCount(), milliseconds] { return GetTickCount() - start > milliseconds; });
}

TEST_F(LoginFlowTest, WindowsLeaveNoDrawingObjectsBehind)
{
    const std::function<INT_PTR()> windows[] = {[] { return ShowLogin("/QPN:alice"); },
                                                 [] {
                                                     Login_ShowAuthCheckDialog();
                                                     return INT_PTR(0);
                                                 }};
    const char* names[] = {"login", "auth-check"};
    for (int i = 0; i < 2; ++i) {
        // The first round lets Wine fill what it keeps (cached bitmaps and
        // brushes of the skin and the system).
        Test_RunScript(windows[i], {Shown(300), Test_Press(IDCANCEL)});
        const long before = Gdi_ObjectsInUse();
        for (int round = 0; round < 3; ++round) {
            const CScriptRun run = Test_RunScript(windows[i], {Shown(300), Test_Press(IDCANCEL)});
            EXPECT_FALSE(run.TimedOut) << names[i];
        }
        EXPECT_EQ(before, Gdi_ObjectsInUse()) << "GDI objects before and after three " << names[i] << " windows";
    }
}

}  // namespace
