// What the login window keeps between runs: the saved password, the
// automatic login and the check boxes.
#include "LoginHarness.h"

#include "LoginDialog.h"
#include "LoginIds.h"

#include "ProgramIni.h"
#include "Session.h"

#include <gtest/gtest.h>

namespace {

const char kPassword[] = "alice-pw";
// The form earlier versions stored: the plain base64 of the password.
const char kOldSavedForm[] = "YWxpY2UtcHc=";

struct CFields {
    std::string Id;
    std::string Password;
    bool Saved = false;
    bool AutoLoginEnabled = false;
};

DialogStep ReadFields(CFields* fields)
{
    return [fields](HWND dialog) {
        fields->Id = Test_GetText(dialog, IDC_LOGIN_ID);
        fields->Password = Test_GetText(dialog, IDC_LOGIN_PASSWORD);
        fields->Saved = IsDlgButtonChecked(dialog, IDC_LOGIN_SAVE_PASSWORD) == BST_CHECKED;
        fields->AutoLoginEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_LOGIN_AUTO_LOGIN)) != FALSE;
        return true;
    };
}

DialogStep Click(int id)
{
    return [id](HWND dialog) {
        SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
        return true;
    };
}

std::string StoredPassword()
{
    char value[512];
    Util_ReadIniString("alice", "Password", "", value, sizeof(value));
    return value;
}

class LoginFieldsTest : public CLoginFixture {};

TEST_F(LoginFieldsTest, SavedPasswordIsStoredProtectedAndFilledNextTime)
{
    CScriptRun run = Test_RunScript([] { return Login_ShowDialog(""); },
                                    {Test_SetText(IDC_LOGIN_ID, "alice"), Test_SetText(IDC_LOGIN_PASSWORD, kPassword),
                                     Click(IDC_LOGIN_SAVE_PASSWORD), Test_Press(IDOK)});
    ASSERT_EQ(1, run.Result) << "steps done: " << run.StepsDone;
    const std::string stored = StoredPassword();
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(std::string::npos, stored.find(kPassword)) << stored;
    EXPECT_NE(kOldSavedForm, stored) << "the password is stored enciphered, not merely encoded";
    EXPECT_EQ(1, Util_ReadIniInt("alice", "SavePasswd", 0));

    CFields fields;
    run = Test_RunScript([] { return Login_ShowDialog(""); }, {ReadFields(&fields), Test_Press(IDCANCEL)});
    EXPECT_EQ(0, run.Result);
    EXPECT_EQ("alice", fields.Id);
    EXPECT_EQ(kPassword, fields.Password);
    EXPECT_TRUE(fields.Saved);
    EXPECT_TRUE(fields.AutoLoginEnabled);
}

TEST_F(LoginFieldsTest, OlderSavedFormIsFilledAndRewritten)
{
    Util_WriteIniString("Default", "LastID", "alice");
    Util_WriteIniString("alice", "SavePasswd", "1");
    Util_WriteIniString("alice", "Password", kOldSavedForm);
    CFields fields;
    Test_RunScript([] { return Login_ShowDialog(""); }, {ReadFields(&fields), Test_Press(IDCANCEL)});
    EXPECT_EQ(kPassword, fields.Password);
    EXPECT_TRUE(fields.Saved);
    const std::string stored = StoredPassword();
    EXPECT_NE(kOldSavedForm, stored) << "the old form is replaced once read";
    EXPECT_FALSE(stored.empty());
}

TEST_F(LoginFieldsTest, UncheckingSavePasswordForgetsTheStoredOne)
{
    Util_WriteIniString("Default", "LastID", "alice");
    Util_WriteIniString("alice", "SavePasswd", "1");
    Util_WriteIniString("alice", "Password", kOldSavedForm);
    CFields fields;
    Test_RunScript([] { return Login_ShowDialog(""); },
                   {Click(IDC_LOGIN_SAVE_PASSWORD), ReadFields(&fields), Test_Press(IDCANCEL)});
    EXPECT_FALSE(fields.Saved);
    EXPECT_FALSE(fields.AutoLoginEnabled) << "automatic login needs a saved password";
    EXPECT_EQ("", StoredPassword());
    EXPECT_EQ(0, Util_ReadIniInt("alice", "SavePasswd", 1));
}

struct AutoCase {
    const char* CommandLine;
    int LogsInByItself;
};

TEST_F(LoginFieldsTest, AutomaticLoginOnlyWithoutAnIdOnTheCommandLine)
{
    const AutoCase cases[] = {{"/SkinReplace", 1}, {"/QPN:alice", 0}};
    for (const AutoCase& test : cases) {
        g_Session.SetOnlineState(0);
        Util_WriteIniString("Default", "LastID", "alice");
        Util_WriteIniString("alice", "SavePasswd", "1");
        Util_WriteIniString("alice", "Password", kOldSavedForm);
        Util_WriteIniString("OPTION", "AutoLogin", "1");
        CFields fields;
        std::vector<DialogStep> steps = {ReadFields(&fields)};
        if (!test.LogsInByItself) {
            steps.push_back(Test_WaitUntil([start = GetTickCount()] { return GetTickCount() - start > 1500; }));
            steps.push_back(Test_Press(IDCANCEL));
        }
        const std::string line = test.CommandLine;
        const CScriptRun run = Test_RunScript([&line] { return Login_ShowDialog(line.c_str()); }, steps);
        EXPECT_FALSE(run.TimedOut) << test.CommandLine;
        EXPECT_EQ(test.LogsInByItself, run.Result) << test.CommandLine;
        EXPECT_EQ("alice", fields.Id) << test.CommandLine;
        EXPECT_EQ(kPassword, fields.Password) << test.CommandLine;
    }
}

}  // namespace
