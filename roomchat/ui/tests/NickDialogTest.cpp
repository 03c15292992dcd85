// The nick dialog driven as a user would. In a room on a chat server it
// offers the purposes and hosts the owner's avatar picker, asked for,
// placed, read and freed through the owner's notices; a picker the owner
// cannot place ends the dialog before it shows. Nicks are trimmed, and one
// with a space inside is refused while the dialog stays open.
#include <gtest/gtest.h>

#include "ChatApi.h"
#include "ChatLook.h"
#include "ChatText.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "ServerRoomIds.h"
#include "SkinRes.h"
#include "ThreadDialogs.h"

#include <string>
#include <vector>

namespace {

const LONG_PTR kPicker = 0x5150;

// What the scripted owner and user saw, and what they do.
struct Script {
    // The user's steps: a nick typed, a purpose picked (-1 none), then OK
    // or, when Cancel, cancel.
    std::vector<std::string> Nicks;
    int Purpose = -1;
    bool Cancel = false;
    LRESULT PlaceAnswer = 1;
    LRESULT ChosenAvatar = 2;

    size_t Step = 0;
    bool Done = false;
    std::vector<WPARAM> Notices;
    std::vector<std::string> Boxes;
    LONG_PTR AskedArea = 0, AskedAvatar = -1, PlacedArea = 0, PlacedPicker = 0, Margins = 0, Freed = 0;
    RECT PlacedRect{};
    std::string AskedService;
    LRESULT Purposes = -1;
    std::string Preselected;
    RECT AreaClient{};
    bool PickerInArea = false;
};

Script g_script;

LRESULT Owner(WPARAM code, LPARAM lParam)
{
    g_script.Notices.push_back(code);
    auto* words = reinterpret_cast<LONG_PTR*>(lParam);
    switch (code) {
    case CHATNOTIFY_AVATAR:
        g_script.AskedArea = words[0];
        g_script.AskedService = reinterpret_cast<const char*>(words[2]);
        g_script.AskedAvatar = words[3];
        words[3] = kPicker;
        return 1;
    case CHATNOTIFY_AVATARPLACE: {
        g_script.PlacedArea = words[0];
        g_script.PlacedPicker = words[2];
        const LONG_PTR* place = reinterpret_cast<const LONG_PTR*>(words[3]);
        g_script.PlacedRect = *reinterpret_cast<const RECT*>(place[2]);
        g_script.Margins = place[3];
        if (g_script.PlaceAnswer) {
            const RECT& r = g_script.PlacedRect;
            CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, reinterpret_cast<HWND>(words[0]), nullptr, nullptr, nullptr);
        }
        return g_script.PlaceAnswer;
    }
    case CHATNOTIFY_AVATARSEL:
        return lParam == kPicker ? g_script.ChosenAvatar : -1;
    case CHATNOTIFY_AVATARFREE:
        g_script.Freed = lParam;
        return 1;
    default:
        return 0;
    }
}

void Look(HWND dialog)
{
    HWND purposes = GetDlgItem(dialog, IDC_NICK_PURPOSE);
    if (purposes) {
        g_script.Purposes = SendMessageA(purposes, CB_GETCOUNT, 0, 0);
        char text[256] = "";
        GetWindowTextA(purposes, text, sizeof text);
        g_script.Preselected = text;
    }
    HWND area = GetDlgItem(dialog, IDC_NICK_AVATAR);
    if (area) {
        GetClientRect(area, &g_script.AreaClient);
        g_script.PickerInArea = GetWindow(area, GW_CHILD) != nullptr;
    }
}

void CALLBACK Act(HWND, UINT, UINT_PTR, DWORD)
{
    const ThreadDialogs found = ThreadDialogs_Find(IDC_NICK_EDIT);
    if (found.Box) {
        g_script.Boxes.push_back(ThreadDialogs_AnswerBox(found.Box));
        return;
    }
    HWND dialog = found.Dialog;
    if (!dialog || g_script.Done)
        return;
    if (g_script.Step == 0)
        Look(dialog);
    if (g_script.Cancel) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        g_script.Done = true;
        return;
    }
    if (g_script.Step < g_script.Nicks.size())
        SetDlgItemTextA(dialog, IDC_NICK_EDIT, g_script.Nicks[g_script.Step].c_str());
    if (g_script.Purpose >= 0)
        SendDlgItemMessageA(dialog, IDC_NICK_PURPOSE, CB_SETCURSEL, g_script.Purpose, 0);
    g_script.Done = ++g_script.Step >= g_script.Nicks.size();
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

class NickDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChatLook_SetModules(GetModuleHandleA(nullptr), GetResourceHandle());
        g_script = Script();
        m_timer = SetTimer(nullptr, 0, 20, Act);
    }
    void TearDown() override { KillTimer(nullptr, m_timer); }

    static NickQuestion OnServer()
    {
        NickQuestion question;
        question.Nick = "amy";
        question.OnServer = true;
        question.ServiceId = "CH";
        question.Purpose = Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE + 2);
        question.Avatar = 1;
        question.Notify = Owner;
        return question;
    }

    UINT_PTR m_timer = 0;
};

TEST_F(NickDialog, OnAServerItOffersPurposesAndTheOwnersPickerAndHandsBackAllThree)
{
    g_script.Nicks = {"  new amy  ", "  newamy  "};
    g_script.Purpose = 4;
    NickQuestion question = OnServer();
    ASSERT_EQ(1, RoomDialogs_AskNick(nullptr, &question));

    EXPECT_EQ(16, g_script.Purposes);
    EXPECT_EQ(std::string(Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE + 2)), g_script.Preselected);
    const std::vector<WPARAM> notices = {CHATNOTIFY_AVATAR, CHATNOTIFY_AVATARPLACE, CHATNOTIFY_AVATARSEL,
                                         CHATNOTIFY_AVATARFREE};
    EXPECT_EQ(notices, g_script.Notices);
    EXPECT_NE(0, g_script.AskedArea);
    EXPECT_EQ(g_script.AskedArea, g_script.PlacedArea) << "the picker goes in control 6212";
    EXPECT_EQ("CH", g_script.AskedService);
    EXPECT_EQ(1, g_script.AskedAvatar);
    EXPECT_EQ(kPicker, g_script.PlacedPicker);
    EXPECT_EQ(0x60007, g_script.Margins);
    EXPECT_TRUE(EqualRect(&g_script.AreaClient, &g_script.PlacedRect));
    EXPECT_TRUE(g_script.PickerInArea);
    EXPECT_EQ(kPicker, g_script.Freed);

    ASSERT_EQ(1u, g_script.Boxes.size()) << "a nick with a space inside";
    EXPECT_EQ(std::string(Chat_LoadText(IDS_CHAT_NICK_SPACE)), g_script.Boxes[0]);
    EXPECT_EQ("newamy", question.Nick);
    EXPECT_EQ(std::string(Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE + 4)), question.Purpose);
    EXPECT_EQ(2, question.Avatar);
}

TEST_F(NickDialog, APickerTheOwnerCannotPlaceEndsTheDialogBeforeItShows)
{
    g_script.PlaceAnswer = 0;
    g_script.Nicks = {"bob"};
    NickQuestion question = OnServer();
    EXPECT_EQ(0, RoomDialogs_AskNick(nullptr, &question));
    const std::vector<WPARAM> notices = {CHATNOTIFY_AVATAR, CHATNOTIFY_AVATARPLACE};
    EXPECT_EQ(notices, g_script.Notices) << "the owner lets go of a picker it could not place";
    EXPECT_EQ(0u, g_script.Step) << "the user never saw the dialog";
    EXPECT_EQ("amy", question.Nick);
}

TEST_F(NickDialog, CancelKeepsEverythingAndFreesThePicker)
{
    g_script.Cancel = true;
    NickQuestion question = OnServer();
    EXPECT_EQ(2, RoomDialogs_AskNick(nullptr, &question));
    EXPECT_EQ(kPicker, g_script.Freed);
    EXPECT_EQ("amy", question.Nick);
    EXPECT_EQ(1, question.Avatar);
    EXPECT_EQ(std::string(Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE + 2)), question.Purpose);
}

TEST_F(NickDialog, AMemberHostedRoomAsksTheNickAlone)
{
    g_script.Nicks = {" bob "};
    NickQuestion question;
    question.Nick = "amy";
    question.Notify = Owner;
    EXPECT_EQ(1, RoomDialogs_AskNick(nullptr, &question));
    EXPECT_EQ("bob", question.Nick);
    EXPECT_TRUE(g_script.Notices.empty());
    EXPECT_EQ(-1, g_script.Purposes) << "no purpose list";
    EXPECT_TRUE(g_script.Boxes.empty());
}

}  // namespace
