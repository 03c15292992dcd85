#include "LobbyOwner.h"

#include "ChatApi.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const UINT kRoomUploaded = 4031;

UINT g_Message;
std::string g_UserId, g_Nick, g_ServId, g_CatId;

// The owner window's title tells the last event; the output keeps them all.
void Show(HWND owner, const std::string& text)
{
    SetWindowTextA(owner, text.c_str());
    printf("%s\n", text.c_str());
    fflush(stdout);
}

std::string ControlText(HWND owner, int id)
{
    char text[512] = {};
    GetDlgItemTextA(owner, id, text, sizeof text);
    return text;
}

void MakeControls(HWND owner)
{
    const struct {
        int Id;
        const char* Class;
        const char* Text;
        int X, Y, Width;
    } controls[] = {
        {kOwnerMemoTarget, "EDIT", "", 4, 4, 80},    {kOwnerMemoText, "EDIT", "", 88, 4, 160},
        {kOwnerMemoSend, "BUTTON", "memo", 252, 4, 50}, {kOwnerRoomTitle, "EDIT", "room", 4, 30, 120},
        {kOwnerRoomType, "EDIT", "public", 128, 30, 70}, {kOwnerRoomPassword, "EDIT", "", 202, 30, 100},
        {kOwnerBackgroundUrl, "EDIT", "", 4, 56, 244}, {kOwnerBackgroundSend, "BUTTON", "board", 252, 56, 50},
    };
    // Edits scroll, so that an address longer than the field is taken whole.
    for (const auto& c : controls)
        CreateWindowA(c.Class, c.Text,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | (strcmp(c.Class, "EDIT") == 0 ? ES_AUTOHSCROLL : 0), c.X,
                      c.Y, c.Width, 22, owner,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.Id)), GetModuleHandleA(nullptr), nullptr);
}

void SendMemo(HWND owner)
{
    std::string target = ControlText(owner, kOwnerMemoTarget);
    std::string text = ControlText(owner, kOwnerMemoText);
    _CHAT_MESSAGE memo = {0, g_Nick.c_str(), g_ServId.c_str(), g_CatId.c_str(), target.c_str(), target.c_str(),
                          "Gulim", 10, 0, 0, text.c_str()};
    int result = Chat_SendMessage(&memo);
    Show(owner, "memo sent " + std::to_string(result));
}

// The owner's create dialog, answered from the owner window's fields.
LRESULT CreateRoom(HWND owner, const _CHAT_CS* start)
{
    _CHAT_CS record = *start;
    std::string title = ControlText(owner, kOwnerRoomTitle);
    std::string type = ControlText(owner, kOwnerRoomType);
    std::string password = ControlText(owner, kOwnerRoomPassword);
    record.Title = title.c_str();
    record.RoomType = type.c_str();
    record.Password = password.c_str();
    record.Purpose = "";
    record.MaxMembers = 10;
    record.ViewMaxMembers = 10;
    record.CreateDialog = owner;
    HWND room = nullptr;
    int result = Chat_CreateRoom(&record, owner, &room);
    Show(owner, result == CHAT_OK ? "room creating" : "error create " + std::to_string(result));
    return result == CHAT_OK ? 1 : 0;
}

// A room of this program, or its lobby while it shows.
BOOL CALLBACK FindRoom(HWND window, LPARAM found)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "RCChatWindowClass" ||
        (std::string(name) == "RCWaitingRoomWindowClass" && IsWindowVisible(window))) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK TellBackground(HWND window, LPARAM url)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    // The room window's answer to an upload: the picture's address.
    if (std::string(name) == "RCChatWindowClass")
        SendMessageA(window, WM_COMMAND, kRoomUploaded, url);
    return TRUE;
}

}  // namespace

int LobbyOwner_Open(HWND owner, UINT ownerMessage, const char* userId, const char* nick, const char* server,
                    int port, const char* servId, const char* catId)
{
    g_Message = ownerMessage;
    g_UserId = userId;
    g_Nick = nick;
    g_ServId = servId;
    g_CatId = catId;
    MakeControls(owner);
    // The fields are the user's to type into.
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    int result = Chat_InitWaitingRoom(owner, static_cast<int>(ownerMessage), userId, userId, "1990010200", "F",
                                      "Seoul", "novalue", 0);
    if (result != CHAT_OK)
        return result;
    return Chat_OpenWaitingRoom(server, port, servId, catId, "Lounge", nick, "http://list/", 5, 0, 0) ? CHAT_OK
                                                                                                     : CHAT_EOPEN;
}

bool LobbyOwner_Handle(HWND owner, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kOwnerMemoSend) {
        SendMemo(owner);
        *result = 0;
        return true;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == kOwnerBackgroundSend) {
        std::string url = ControlText(owner, kOwnerBackgroundUrl);
        EnumThreadWindows(GetCurrentThreadId(), TellBackground, reinterpret_cast<LPARAM>(url.c_str()));
        *result = 0;
        return true;
    }
    if (message == WM_COMMAND && wParam == CHAT_COMMAND_MEMO && lParam) {
        const auto* memo = reinterpret_cast<const _CHAT_MESSAGE*>(lParam);
        std::string shown = "memo " + std::to_string(memo->Kind) + " from " + (memo->UserId ? memo->UserId : "") +
                            ": " + (memo->Text ? memo->Text : "");
        Show(owner, shown);
        *result = 0;
        return true;
    }
    if (message == g_Message && g_Message && wParam == CHATNOTIFY_CREATEDIALOG && lParam) {
        *result = CreateRoom(owner, reinterpret_cast<const _CHAT_CS*>(lParam));
        return true;
    }
    if (message == g_Message && g_Message && wParam == CHAT_CREATED_SERVER) {
        Show(owner, lParam ? "room open" : "room failed");
        *result = 0;
        return true;
    }
    return false;
}

bool LobbyOwner_Alive()
{
    bool room = false;
    EnumThreadWindows(GetCurrentThreadId(), FindRoom, reinterpret_cast<LPARAM>(&room));
    return room;
}
