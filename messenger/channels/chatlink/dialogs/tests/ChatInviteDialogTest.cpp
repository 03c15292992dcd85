// The invite dialog of an open room: who it is for, what it refuses, and
// the invitations it sends with the room's address and id.
#include "MsgWindowsFixture.h"

#include "ChatInviteDialog.h"
#include "ChatStartIds.h"
#include "MessageIds.h"
#include "MsgSendIds.h"
#include "ResString.h"
#include "SkinRes.h"

#include <gtest/gtest.h>

namespace {

using ChatInviteDialogTest = MsgWindowsTest;

const char kRoomUrl[] = "ppcp://10.0.0.1:7100/roominfo?roomid=7&title=Tea";

TEST_F(ChatInviteDialogTest, RecipientsThatNameNobodyInvitableAreRefused)
{
    const struct {
        const char* recipients;
        UINT box;
    } cases[] = {
        {"", IDS_MSG_NO_RECIPIENT},
        {"  ,; ", IDS_MSG_NO_RECIPIENT},
        {"an-id-that-is-far-too-long-to-be-anybodys-id-at-all-really", IDS_MSG_NO_VALID},
    };
    for (const auto& c : cases) {
        s_BoxTexts.clear();
        INT_PTR result = -1;
        HWND dialog = nullptr;
        RunScript([&] { result = ChatLink_ShowInviteDialog(GetResourceHandle(), nullptr, nullptr, kRoomUrl, 0, "7"); },
                  {[&] {
                       dialog = FindDialogWith(IDC_CI_SEND);
                       if (!dialog)
                           return false;
                       EXPECT_EQ(GetDlgItem(dialog, IDC_CS_RECIPIENTS), GetFocus()) << c.recipients;
                       SetDlgItemTextA(dialog, IDC_CS_RECIPIENTS, c.recipients);
                       PostMessageA(dialog, WM_COMMAND, IDC_CI_SEND, 0);
                       return true;
                   },
                   [&] {
                       if (s_BoxTexts.empty())
                           return false;
                       EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CI_SEND))) << c.recipients;
                       PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                       return true;
                   }});
        EXPECT_EQ(2, result) << c.recipients;
        ASSERT_EQ(1u, s_BoxTexts.size()) << c.recipients;
        EXPECT_EQ(Util_GetResString(c.box, 1), s_BoxTexts[0]) << c.recipients;
        EXPECT_TRUE(s_Sent.empty()) << c.recipients;
    }
}

TEST_F(ChatInviteDialogTest, EachRecipientGetsTheRoomsAddressAndId)
{
    INT_PTR result = -1;
    RunScript([&] { result = ChatLink_ShowInviteDialog(GetResourceHandle(), nullptr, "Tea at five", kRoomUrl, 0, "7"); },
              {[&] {
                  HWND dialog = FindDialogWith(IDC_CI_SEND);
                  if (!dialog)
                      return false;
                  EXPECT_EQ("Tea at five", Text(GetDlgItem(dialog, IDC_CI_PRESET)));
                  EXPECT_EQ(GetDlgItem(dialog, IDC_CS_TEXT), GetFocus()) << "a preset text: the invitation is next";
                  SetDlgItemTextA(dialog, IDC_CS_RECIPIENTS, "bob@q.test carol@q.test");
                  SetDlgItemTextA(dialog, IDC_CS_TEXT, "join us");
                  PostMessageA(dialog, WM_COMMAND, IDC_CI_SEND, 0);
                  return true;
              }});
    EXPECT_EQ(1, result);
    ASSERT_EQ(2u, s_Sent.size());
    const char* ids[] = {"bob@q.test", "carol@q.test"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ids[i], s_Sent[i].Id);
        EXPECT_EQ(Util_GetResString(IDS_MSGTYPE_INVITATION, 0), s_Sent[i].Type);
        EXPECT_EQ("join us", s_Sent[i].Content);
        EXPECT_EQ(kRoomUrl, s_Sent[i].Attach);
        EXPECT_EQ("ChatRoomID=\"7\"", s_Sent[i].Extra);
    }
    EXPECT_TRUE(s_BoxTexts.empty());
}

}  // namespace
