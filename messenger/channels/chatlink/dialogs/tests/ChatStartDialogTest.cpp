// The chat start dialog as its callers open it: from the buddy list, from a
// chat channel's folder and for a chat server's room, and its refusals.
// The room made and its invitations sent are the two users' run's.
#include <winsock2.h>

#include "MsgWindowsFixture.h"

#include "AvataList.h"
#include "ChatStartDialog.h"
#include "ChatStartIds.h"
#include "ResString.h"
#include "Session.h"
#include "SkinRes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ChatStartDialogTest = MsgWindowsTest;

struct COpening {
    const _CHAT_CS* Record = nullptr;
    const char* Preset = nullptr;
    const char* Fixed = nullptr;
    const char* ChannelUrl = nullptr;
    const char* RoomType = nullptr;
    int ChatClass = 0;
    int Viewers = 0;
};

struct COutcome {
    int Result = -1;
    char Title[kChatStartTitleSize] = "unset";
    char Spare[8] = "unset";
    char InviteUrl[kChatStartInviteUrlSize] = "unset";
};

void Open(const COpening& o, COutcome* out)
{
    out->Result = ChatLink_ShowChatStartDialog(GetResourceHandle(), nullptr, o.Record, o.Preset, o.Fixed,
                                               o.ChannelUrl, out->Title, out->Spare, out->InviteUrl, "channel",
                                               "http://agent", o.RoomType, o.ChatClass, o.Viewers);
}

bool Enabled(HWND dialog, int control)
{
    return IsWindowEnabled(GetDlgItem(dialog, control)) != 0;
}

bool Shown(HWND dialog, int control)
{
    return IsWindowVisible(GetDlgItem(dialog, control)) != 0;
}

int Checked(HWND dialog)
{
    for (int radio : {IDC_CS_PUBLIC, IDC_CS_SECRET, IDC_CS_PRIVATE})
        if (IsDlgButtonChecked(dialog, radio) == BST_CHECKED)
            return radio;
    return 0;
}

std::string Selected(HWND dialog, int control)
{
    char text[64] = "";
    HWND combo = GetDlgItem(dialog, control);
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR)
        SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(ChatStartDialogTest, ANewRoomOpensAsItsCallerAsks)
{
    const struct {
        const char* name;
        COpening opening;
        UINT caption;
        int checked;
        bool kindsEnabled;
        bool privateEnabled;
        bool passwordEnabled;
        const char* recipients;
        bool recipientsEnabled;
        bool viewersShown;
    } cases[] = {
        {"buddy list", {nullptr, "bob@q.test carol@q.test"}, IDS_CHATSTART_CAPTION_NEW, IDC_CS_SECRET, false, false,
         false, "bob@q.test carol@q.test", true, false},
        {"fixed recipient", {nullptr, "bob@q.test", "carol@q.test"}, IDS_CHATSTART_CAPTION_NEW, IDC_CS_SECRET, false,
         false, false, "carol@q.test", false, false},
        {"private folder", {nullptr, nullptr, nullptr, "http://q.test/list", "private"},
         IDS_CHATSTART_CAPTION_CHANNEL, IDC_CS_PRIVATE, true, true, true, "", true, false},
        {"public folder with viewers", {nullptr, nullptr, nullptr, "http://q.test/list", "public", 0, 1},
         IDS_CHATSTART_CAPTION_CHANNEL, IDC_CS_PUBLIC, true, true, false, "", true, true},
        {"folder of chat class 2", {nullptr, nullptr, nullptr, "http://q.test/list", "private", 2},
         IDS_CHATSTART_CAPTION_CHANNEL, IDC_CS_PRIVATE, true, false, false, "", true, false},
    };
    for (const auto& c : cases) {
        COutcome out;
        RunScript([&] { Open(c.opening, &out); }, {[&] {
                      HWND dialog = FindDialogWith(IDC_CS_TITLE);
                      if (!dialog)
                          return false;
                      EXPECT_EQ(Util_GetResString(c.caption, 1), Text(dialog)) << c.name;
                      EXPECT_EQ(c.checked, Checked(dialog)) << c.name;
                      EXPECT_EQ(c.kindsEnabled, Enabled(dialog, IDC_CS_PUBLIC)) << c.name;
                      EXPECT_EQ(c.privateEnabled, Enabled(dialog, IDC_CS_PRIVATE)) << c.name;
                      EXPECT_EQ(c.passwordEnabled, Enabled(dialog, IDC_CS_PASSWORD)) << c.name;
                      EXPECT_EQ(c.recipients, Text(GetDlgItem(dialog, IDC_CS_RECIPIENTS))) << c.name;
                      EXPECT_EQ(c.recipientsEnabled, Enabled(dialog, IDC_CS_RECIPIENTS)) << c.name;
                      EXPECT_EQ(c.recipientsEnabled, Enabled(dialog, IDC_CS_PICK)) << c.name;
                      EXPECT_EQ(c.viewersShown, Shown(dialog, IDC_CS_MAXVIEWERS)) << c.name;
                      if (c.viewersShown) {
                          EXPECT_EQ("2", Selected(dialog, IDC_CS_MAXVIEWERS)) << c.name;
                      }
                      EXPECT_EQ("10", Selected(dialog, IDC_CS_MAXMEMBERS)) << c.name;
                      EXPECT_EQ(GetDlgItem(dialog, IDC_CS_TITLE), GetFocus()) << c.name;
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      return true;
                  }});
        EXPECT_EQ(0, out.Result) << c.name;
        EXPECT_STREQ("unset", out.Title) << c.name << ": a cancelled dialog gives nothing back";
    }
}

// Gender labels and a purpose as the program's texts have them (code page
// 949).
const char kMan[] = "\xB3\xB2\xC0\xDA";
const char kWoman[] = "\xBF\xA9\xC0\xDA";
const char kFindFriends[] = "\xC4\xA3\xB1\xB8 \xC3\xA3\xB1\xE2";

// A chat server's room from the waiting room: the community service's
// dialog has a grade instead of a nick and a purpose, and the avatar the
// user starts with follows the settings, else the gender.
TEST_F(ChatStartDialogTest, AServerRoomOffersItsServicesChoices)
{
    const struct {
        const char* name;
        const char* servId;
        const char* gender;
        std::string settings;  // chatset.ini
        bool community;
        int avatar;
    } cases[] = {
        {"channel room, a man", "CH", kMan, "", false, 0},
        {"channel room, a woman", "CH", kWoman, "", false, 15},
        {"channel room, a chosen avatar", "CH", kWoman,
         std::string("[ChatInitSet]\r\nAvata=4\r\nIntend=") + kFindFriends + "\r\n", false, 4},
        {"community room", "KV", kMan, "", true, 0},
    };
    g_Session.SetNickName("Alice");
    for (const auto& c : cases) {
        Test_WriteFile(m_Folder->File("chatset.ini"), c.settings);
        _CHAT_CS record = {};
        record.ServId = c.servId;
        record.Gender = c.gender;
        COpening opening;
        opening.Record = &record;
        COutcome out;
        RunScript([&] { Open(opening, &out); }, {[&] {
                      HWND dialog = FindDialogWith(IDC_CS_TITLE);
                      if (!dialog)
                          return false;
                      EXPECT_EQ(IDC_CS_PUBLIC, Checked(dialog)) << c.name;
                      EXPECT_TRUE(Enabled(dialog, IDC_CS_PRIVATE)) << c.name;
                      EXPECT_FALSE(Enabled(dialog, IDC_CS_SECRET)) << c.name << ": a server's rooms are never secret";
                      EXPECT_FALSE(Enabled(dialog, IDC_CS_PASSWORD)) << c.name;
                      EXPECT_EQ(!c.community, Shown(dialog, IDC_CS_NICK)) << c.name;
                      EXPECT_EQ(!c.community, Shown(dialog, IDC_CS_PURPOSE)) << c.name;
                      EXPECT_EQ(c.community, Shown(dialog, IDC_CS_GRADE)) << c.name;
                      if (c.community) {
                          EXPECT_EQ(5, SendDlgItemMessageA(dialog, IDC_CS_GRADE, CB_GETCOUNT, 0, 0)) << c.name;
                          EXPECT_EQ(22, SendDlgItemMessageA(dialog, IDC_CS_GRADE, CB_GETITEMDATA, 0, 0)) << c.name;
                      } else {
                          EXPECT_EQ("Alice", Text(GetDlgItem(dialog, IDC_CS_NICK))) << c.name;
                          EXPECT_EQ(16, SendDlgItemMessageA(dialog, IDC_CS_PURPOSE, CB_GETCOUNT, 0, 0)) << c.name;
                          EXPECT_EQ(c.settings.empty() ? Util_GetResString(6280, 1) : kFindFriends,
                                    Selected(dialog, IDC_CS_PURPOSE))
                              << c.name;
                      }
                      HWND picker = FindWindowExA(dialog, nullptr, "AvataListClass", nullptr);
                      EXPECT_NE(nullptr, picker) << c.name;
                      if (picker) {
                          EXPECT_EQ(c.avatar, SendMessageA(picker, WM_COMMAND, kAvatarGetSelection, 0)) << c.name;
                      }
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      return true;
                  }});
        EXPECT_EQ(0, out.Result) << c.name;
    }
}

TEST_F(ChatStartDialogTest, ARoomNeedsATitleAndAPrivateOneAPassword)
{
    const struct {
        const char* name;
        const char* roomType;
        const char* title;
        UINT box;
        int focus;
    } cases[] = {
        {"no title", "public", "", IDS_CHATSTART_NO_TITLE, IDC_CS_TITLE},
        {"private without password", "private", "  ", IDS_CHATSTART_NO_PASSWORD, IDC_CS_PASSWORD},
    };
    for (const auto& c : cases) {
        s_BoxTexts.clear();
        COpening opening;
        opening.ChannelUrl = "http://q.test/list";
        opening.RoomType = c.roomType;
        COutcome out;
        HWND dialog = nullptr;
        RunScript([&] { Open(opening, &out); }, {[&] {
                                                     dialog = FindDialogWith(IDC_CS_TITLE);
                                                     if (!dialog)
                                                         return false;
                                                     SetDlgItemTextA(dialog, IDC_CS_TITLE, c.title);
                                                     PostMessageA(dialog, WM_COMMAND, IDC_CS_OK, 0);
                                                     return true;
                                                 },
                                                 [&] {
                                                     if (s_BoxTexts.empty())
                                                         return false;
                                                     EXPECT_TRUE(Enabled(dialog, IDC_CS_OK)) << c.name;
                                                     EXPECT_EQ(GetDlgItem(dialog, c.focus), GetFocus()) << c.name;
                                                     PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                                                     return true;
                                                 }});
        ASSERT_EQ(1u, s_BoxTexts.size()) << c.name;
        EXPECT_EQ(Util_GetResString(c.box, 1), s_BoxTexts[0]) << c.name;
        EXPECT_EQ(0, out.Result) << c.name;
    }
}

}  // namespace
