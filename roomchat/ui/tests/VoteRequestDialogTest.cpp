// The vote request dialog driven as a user would: the member selected in
// the room comes first, a request without a reason is refused with a
// message and the dialog stays open, and OK hands back the member picked.
#include <gtest/gtest.h>

#include "ChatLook.h"
#include "ChatText.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "SkinRes.h"
#include "ThreadDialogs.h"

#include <string>
#include <vector>

namespace {

// What the scripted user saw and does next.
struct Script {
    int Phase = 0;
    bool Cancel = false;
    LRESULT Preselected = -2;
    LRESULT Entries = -1;
    std::string BoxText;
};

Script g_script;

void CALLBACK Act(HWND, UINT, UINT_PTR, DWORD)
{
    const ThreadDialogs found = ThreadDialogs_Find(IDC_VOTEREQ_MEMBERS);
    if (found.Box && g_script.Phase == 1) {
        g_script.BoxText = ThreadDialogs_AnswerBox(found.Box);
        g_script.Phase = 2;
        return;
    }
    HWND dialog = found.Dialog;
    if (!dialog || found.Box)
        return;
    if (g_script.Phase == 0) {
        g_script.Preselected = SendDlgItemMessageA(dialog, IDC_VOTEREQ_MEMBERS, CB_GETCURSEL, 0, 0);
        g_script.Entries = SendDlgItemMessageA(dialog, IDC_VOTEREQ_MEMBERS, CB_GETCOUNT, 0, 0);
        if (g_script.Cancel) {
            SetDlgItemTextA(dialog, IDC_VOTEREQ_REASON, "typed, then cancelled");
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            g_script.Phase = 3;
            return;
        }
        // OK with no reason first.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        g_script.Phase = 1;
    } else if (g_script.Phase == 2) {
        SendDlgItemMessageA(dialog, IDC_VOTEREQ_MEMBERS, CB_SETCURSEL, 2, 0);
        SetDlgItemTextA(dialog, IDC_VOTEREQ_REASON, "floods the room");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        g_script.Phase = 3;
    }
}

class VoteRequestDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChatLook_SetModules(GetModuleHandleA(nullptr), GetResourceHandle());
        g_script = Script();
        m_timer = SetTimer(nullptr, 0, 20, Act);
    }
    void TearDown() override { KillTimer(nullptr, m_timer); }

    UINT_PTR m_timer = 0;
};

TEST_F(VoteRequestDialog, RefusesAnEmptyReasonThenHandsBackThePickedMember)
{
    const std::vector<std::string> nicks = {"방장", "앤", "밥"};
    int chosen = -1;
    std::string reason;
    ASSERT_TRUE(RoomDialogs_AskVoteRequest(nullptr, nicks, 1, &chosen, &reason));
    EXPECT_EQ(1, g_script.Preselected);
    EXPECT_EQ(3, g_script.Entries);
    EXPECT_EQ(std::string(Chat_LoadText(IDS_CHAT_VOTE_NO_REASON)), g_script.BoxText);
    EXPECT_FALSE(g_script.BoxText.empty());
    EXPECT_EQ(2, chosen);
    EXPECT_EQ("floods the room", reason);
}

TEST_F(VoteRequestDialog, CancelSendsNothing)
{
    g_script.Cancel = true;
    int chosen = -1;
    std::string reason = "kept";
    EXPECT_FALSE(RoomDialogs_AskVoteRequest(nullptr, {"앤", "밥"}, -1, &chosen, &reason));
    EXPECT_EQ(-1, g_script.Preselected);
    EXPECT_EQ(-1, chosen);
    EXPECT_EQ("kept", reason);
}

}  // namespace
