#include "NetLib.h"

#include "LangResIds.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

struct Answer {
    const char* Name;
    const char* User;      // typed into the dialog
    const char* Password;
    int Button;            // IDOK or IDCANCEL
    int Result;
    std::string KeptUser;  // what the layer holds afterwards
    std::string KeptPassword;
};

BOOL CALLBACK FindAsk(HWND window, LPARAM found)
{
    if (GetDlgItem(window, IDC_ASK_USER) && GetDlgItem(window, IDC_ASK_PASSWORD)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Plays the user: waits for the dialog on the UI thread, reads its prompt,
// types the answers and presses a button.
std::thread AnswerDialog(DWORD uiThread, const Answer& answer, std::string* promptSeen)
{
    return std::thread([=] {
        HWND dialog = nullptr;
        for (int i = 0; i < 500 && !dialog; ++i) {
            EnumThreadWindows(uiThread, FindAsk, reinterpret_cast<LPARAM>(&dialog));
            if (!dialog)
                Sleep(10);
        }
        if (!dialog)
            return;
        char prompt[256] = "";
        GetDlgItemTextA(dialog, IDC_ASK_PROMPT, prompt, sizeof prompt);
        *promptSeen = prompt;
        SetDlgItemTextA(dialog, IDC_ASK_USER, answer.User);
        SetDlgItemTextA(dialog, IDC_ASK_PASSWORD, answer.Password);
        PostMessageA(dialog, WM_COMMAND, answer.Button, 0);
    });
}

// "프록시 확인" in the program's code page 949.
const char kPrompt[] = "\xC7\xC1\xB7\xCF\xBD\xC3 \xC8\xAE\xC0\xCE";

TEST(AskUserPassword, KeepsAnswersOfOkAndTheEarlierOnesOnCancel)
{
    const std::string longUser(150, 'u');
    const Answer answers[] = {
        {"ok", "kim@home", "pa ss", IDOK, 8, "kim@home", "pa ss"},
        {"cancel keeps", "lee", "other", IDCANCEL, 8, "kim@home", "pa ss"},
        {"long user cut at 100", longUser.c_str(), "x", IDOK, 100, std::string(100, 'u'), "x"},
        {"empty", "", "", IDOK, 0, "", ""},
    };
    for (const Answer& a : answers) {
        std::string promptSeen;
        std::thread user = AnswerDialog(GetCurrentThreadId(), a, &promptSeen);
        const char* keptUser = nullptr;
        const char* keptPassword = nullptr;
        const int result = NetLib_AskUserPassword(kPrompt, &keptUser, &keptPassword);
        user.join();
        EXPECT_EQ(kPrompt, promptSeen) << a.Name;
        EXPECT_EQ(a.Result, result) << a.Name;
        ASSERT_NE(nullptr, keptUser) << a.Name;
        ASSERT_NE(nullptr, keptPassword) << a.Name;
        EXPECT_EQ(a.KeptUser, keptUser) << a.Name;
        EXPECT_EQ(a.KeptPassword, keptPassword) << a.Name;
    }
}

} // namespace
