#include "MsgWindowsFixture.h"

#include "Base64.h"
#include "ChatApi.h"
#include "MsgSendIds.h"
#include "MessageIds.h"
#include "ResString.h"
#include "SendDialog.h"
#include "SendLoop.h"
#include "rdflib.h"

#include <richedit.h>

namespace {

using SendDialogTest = MsgWindowsTest;

TEST_F(SendDialogTest, MissedRecipientsAreNamedAndSendAgainGoesOnlyToThem)
{
    s_Delivers["carol@q.test"] = 0;
    s_Delivers["dave@q.test"] = 0;
    HWND dialog = nullptr;
    std::string boxAfterFailure;
    bool sendEnabledAfterFailure = false;
    INT_PTR result = -1;
    RunScript([&] { result = Msg_OpenSendDialog(nullptr, nullptr, nullptr, SENDDLG_MESSAGE, nullptr); }, {
        [&] {
            dialog = FindDialogWith(IDC_MSG_RECIPIENTS);
            if (!dialog)
                return false;
            SetDlgItemTextA(dialog, IDC_MSG_RECIPIENTS, "bob@q.test carol@q.test dave@q.test");
            SetDlgItemTextA(dialog, IDC_MSG_INPUT, "hello");
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (s_BoxTexts.empty())
                return false;
            sendEnabledAfterFailure = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
            boxAfterFailure = Text(GetDlgItem(dialog, IDC_MSG_RECIPIENTS));
            // The second time every delivery goes out.
            s_Delivers.clear();
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        },
    });
    EXPECT_EQ(1, result) << "everyone got it the second time";
    EXPECT_FALSE(IsWindow(dialog));
    ASSERT_EQ(1u, s_BoxTexts.size());
    const std::string named = s_BoxTexts[0];
    EXPECT_NE(std::string::npos, named.find("carol, dave")) << named;
    EXPECT_EQ(std::string::npos, named.find("bob")) << named;
    EXPECT_TRUE(sendEnabledAfterFailure);
    EXPECT_EQ("carol@q.test dave@q.test", boxAfterFailure);
    ASSERT_EQ(5u, s_Sent.size());
    const char* expected[] = {"bob@q.test", "carol@q.test", "dave@q.test", "carol@q.test", "dave@q.test"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], s_Sent[i].Id) << "send " << i;
}

// Several receivers see who else got the message; one alone is not shown
// his own id under the text.
TEST_F(SendDialogTest, TheRecipientListGoesOnlyWithAMessageToSeveral)
{
    const struct {
        const char* recipients;
        const char* attach;
    } cases[] = {
        {"bob@q.test", ""},
        {"bob@q.test, carol@q.test", "bob@q.test, carol@q.test"},
    };
    for (const auto& c : cases) {
        s_Sent.clear();
        INT_PTR result = -1;
        RunScript([&] { result = Msg_OpenSendDialog(nullptr, nullptr, nullptr, SENDDLG_MESSAGE, nullptr); }, {
            [&] {
                HWND dialog = FindDialogWith(IDC_MSG_RECIPIENTS);
                if (!dialog)
                    return false;
                SetDlgItemTextA(dialog, IDC_MSG_RECIPIENTS, c.recipients);
                SetDlgItemTextA(dialog, IDC_MSG_INPUT, "hello");
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                return true;
            },
        });
        EXPECT_EQ(1, result) << c.recipients;
        ASSERT_FALSE(s_Sent.empty()) << c.recipients;
        for (const SentMessage& sent : s_Sent)
            EXPECT_EQ(c.attach, sent.Attach) << c.recipients << " to " << sent.Id;
    }
}

TEST_F(SendDialogTest, AKoreanMessageOfTwoThousandFortyEightCharactersGoesWhole)
{
    std::string korean;
    for (int i = 0; i < 1024; ++i)
        korean += "\xC7\xD1\xB1\xDB";
    std::string recipients;
    for (int i = 0; i < 40; ++i)
        recipients += "user" + std::to_string(i) + "@q.test ";
    HWND dialog = nullptr;
    INT_PTR result = -1;
    RunScript([&] { result = Msg_OpenSendDialog(nullptr, nullptr, nullptr, SENDDLG_MESSAGE, nullptr); }, {
        [&] {
            dialog = FindDialogWith(IDC_MSG_RECIPIENTS);
            if (!dialog)
                return false;
            SetDlgItemTextA(dialog, IDC_MSG_RECIPIENTS, recipients.c_str());
            SetDlgItemTextA(dialog, IDC_MSG_INPUT, korean.c_str());
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        },
    });
    EXPECT_EQ(1, result);
    ASSERT_EQ(40u, s_Sent.size());
    EXPECT_EQ(korean.size(), s_Sent[0].Content.size());
    EXPECT_EQ(korean, s_Sent[0].Content);
    EXPECT_EQ(Util_GetResString(IDS_MSGTYPE_MESSAGE, 0), s_Sent[0].Type);
    EXPECT_EQ(recipients.substr(0, recipients.size() - 1), s_Sent[39].Attach.substr(0, recipients.size() - 1));
    EXPECT_NE(std::string::npos, s_Sent[0].Extra.find("FSize=\"")) << s_Sent[0].Extra;
}

// A memo from a chat room's user opens the dialog to that user by nick; its
// channel is tried first and, with no room of its service open, the text
// goes the ordinary way.
TEST_F(SendDialogTest, AMemoIsAnsweredToItsUserTheOrdinaryWayWhenNoRoomOfItsChannelIsOpen)
{
    std::string shown;
    bool fixed = true;
    INT_PTR result = -1;
    {
        std::string userId = "kim@q.test", nick = "Kim";
        _CHAT_MESSAGE memo = {};
        memo.ServId = "S1";
        memo.CatId = "C7";
        memo.UserId = userId.c_str();
        memo.Nick = nick.c_str();
        RunScript([&] { result = Msg_OpenMemoAnswer(nullptr, &memo); }, {
            [&] {
                HWND dialog = FindDialogWith(IDC_MSG_RECIPIENTS);
                if (!dialog)
                    return false;
                // The room's texts may go while the dialog is open.
                userId.assign(userId.size(), 'x');
                nick.assign(nick.size(), 'x');
                shown = Text(GetDlgItem(dialog, IDC_MSG_RECIPIENTS));
                fixed = IsWindowEnabled(GetDlgItem(dialog, IDC_MSG_RECIPIENTS)) == 0;
                SetDlgItemTextA(dialog, IDC_MSG_INPUT, "answer");
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                return true;
            },
        });
    }
    EXPECT_EQ(1, result);
    EXPECT_EQ("Kim", shown);
    EXPECT_TRUE(fixed) << "the memo's user is the recipient";
    ASSERT_EQ(1u, s_Sent.size());
    EXPECT_EQ("kim@q.test", s_Sent[0].Id);
    EXPECT_EQ("answer", s_Sent[0].Content);
    _CHAT_MESSAGE nobody = {};
    EXPECT_EQ(0, Msg_OpenMemoAnswer(nullptr, &nobody)) << "a memo without a user opens nothing";
}

TEST_F(SendDialogTest, TextsWithoutRecipientsAreRefusedAndSendComesBack)
{
    struct Case {
        const char* recipients;
        UINT message;
    } cases[] = {
        {" ; ,", IDS_MSG_NO_RECIPIENT},
        {"a-very-long-id-that-is-longer-than-fifty-characters@q.test", IDS_MSG_NO_VALID},
    };
    for (const Case& c : cases) {
        s_BoxTexts.clear();
        HWND dialog = nullptr;
        bool enabled = false;
        INT_PTR result = -1;
        RunScript([&] { result = Msg_OpenSendDialog(nullptr, nullptr, nullptr, SENDDLG_MESSAGE, nullptr); }, {
            [&] {
                dialog = FindDialogWith(IDC_MSG_RECIPIENTS);
                if (!dialog)
                    return false;
                SetDlgItemTextA(dialog, IDC_MSG_RECIPIENTS, c.recipients);
                SetDlgItemTextA(dialog, IDC_MSG_INPUT, "hi");
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                return true;
            },
            [&] {
                if (s_BoxTexts.empty())
                    return false;
                enabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                return true;
            },
        });
        EXPECT_EQ(2, result) << c.recipients;
        ASSERT_EQ(1u, s_BoxTexts.size()) << c.recipients;
        EXPECT_EQ(Util_GetResString(c.message, 1), s_BoxTexts[0]) << c.recipients;
        EXPECT_TRUE(enabled) << c.recipients;
        EXPECT_TRUE(s_Sent.empty()) << c.recipients;
    }
}

}  // namespace

namespace {

// A status reply may still list the users of an earlier question to the
// same server: a chat request goes to the address of the user it asked
// about, not to the reply's first entry.
TEST_F(SendDialogTest, AChatRequestGoesToTheAskedUsersAddressInTheStatusReply)
{
    s_AskServer = {"bob@q.test"};
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                             "<child href=\"pmtp:///carol@q.test\" url=\"http://127.0.0.7:7979\" IsPrivateIP=\"0\" />\n"
                             "<child href=\"pmtp:///bob@q.test\" url=\"pmtp://127.0.0.8:7979\" IsPrivateIP=\"0\" />\n"
                             "</Topic>\n</RDF:RDF>\n";
    RDF_Resource reply = RDF_MakeReplyResource("http://status.q.test/chat-request", text.c_str(),
                                               static_cast<ptrdiff_t>(text.size()));
    ASSERT_TRUE(reply);
    HWND dialog = nullptr;
    INT_PTR result = -1;
    RunScript([&] { result = Msg_OpenSendDialog(nullptr, "bob@q.test", nullptr, SENDDLG_CHAT_REQUEST, nullptr); },
              {
                  [&] {
                      dialog = FindDialogWith(IDC_MSG_CHAT_TEXT);
                      if (!dialog)
                          return false;
                      SetDlgItemTextA(dialog, IDC_MSG_CHAT_TEXT, "shall we talk?");
                      PostMessageA(dialog, WM_COMMAND, IDC_MSG_CHAT_SEND, 0);
                      return true;
                  },
                  [&] {
                      PostMessageA(dialog, WM_COMMAND, kMsgStatusReply, reinterpret_cast<LPARAM>(reply));
                      return true;
                  },
              });
    EXPECT_EQ(1, result) << "the request went out";
    ASSERT_EQ(1u, s_Sent.size());
    EXPECT_EQ("bob@q.test", s_Sent[0].Id);
    EXPECT_EQ("http://127.0.0.8:7979", s_Sent[0].Url);
}

}  // namespace
