// A stand-in for the messenger as RoomChat's owner, so that rooms run
// before the messenger's glue exists: it fills the skin store, opens or
// joins one member-hosted room, or opens the waiting room of a chat
// channel, and answers the library's notices.
//
//   room_owner create <user id> <nick> <member limit> <invitation file>
//   room_owner join <user id> <nick> <invitation file>
//   room_owner lobby <user id> <nick> <server> <port> <service> <category>
//
// The creator writes the room's invitation into the file as soon as the
// room has it; a joiner reads it from there. The owner window's title shows
// the last notice ("error <text id>"); the program ends with its room, with
// the number of web panes its rooms left behind as its exit code.
#include <winsock2.h>

#include "AniGifRecords.h"
#include "AniImage.h"
#include "BackgroundFile.h"
#include "BoardFiles.h"
#include "BoardHost.h"
#include "ChatApi.h"
#include "LobbyOwner.h"
#include "OwnerAvatars.h"
#include "SampleRoomSkin.h"
#include "UiExports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char OwnerClass[] = "QuillRoomOwner";
const UINT WM_PPCHAT = 2025;
const UINT_PTR WatchTimer = 1;
const UINT WM_DOWNLOADED = WM_APP + 1;  // wParam: 1 done, lParam: the record

std::string g_InviteFile;
HWND g_Room;
bool g_Lobby;
// The web panes the rooms asked for and have not removed: plain child
// windows here, where the messenger's main window makes slide shows.
int g_Panes;

// A room's background image, fetched off the window's thread; the room
// hears of the end through the owner.
struct Fetch {
    HWND Owner;
    WbDownload Record;
};

DWORD WINAPI Download(void* parameter)
{
    Fetch* fetch = static_cast<Fetch*>(parameter);
    const bool done = WBF_Download(fetch->Record.Url, fetch->Record.Path, WB_BACKGROUND_MAX_BYTES);
    if (!PostMessageA(fetch->Owner, WM_DOWNLOADED, done ? 1 : 0, reinterpret_cast<LPARAM>(fetch)))
        delete fetch;
    return 0;
}

// A GIF background's first picture, through the bounds-checked decoder;
// null when the file does not decode.
HBITMAP DecodeGif(const char* path)
{
    CGifImage image;
    if (!path || !image.LoadFromFile(nullptr, path, RGB(255, 255, 255), nullptr))
        return nullptr;
    // The decoder keeps every frame, one under the other.
    HBITMAP strip = image.DetachStripBitmap(0);
    const int width = image.GetWidth(), height = image.GetHeight();
    HDC screen = GetDC(nullptr);
    HBITMAP first = strip ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
    if (first) {
        HGDIOBJ oldFrom = SelectObject(from, strip), oldTo = SelectObject(to, first);
        BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
    }
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    if (strip)
        DeleteObject(strip);
    return first;
}

// The title tells the last event; the output keeps them all.
void ShowState(HWND owner, const std::string& text)
{
    SetWindowTextA(owner, text.c_str());
    printf("%s\n", text.c_str());
    fflush(stdout);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT handled = 0;
    if (LobbyOwner_Handle(window, message, wParam, lParam, &handled))
        return handled;
    switch (message) {
    case WM_COMMAND:
        if (wParam == ANIGIF_CMD_CREATE && lParam) {
            const auto* record = reinterpret_cast<const AniGif_CreateStruct*>(lParam);
            HWND pane = CreateWindowExA(0, "STATIC", "pane", WS_CHILD | WS_VISIBLE, record->X, record->Y,
                                        record->Width, record->Height, record->Parent,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(record->ControlId)), nullptr,
                                        nullptr);
            g_Panes += pane ? 1 : 0;
            return reinterpret_cast<LRESULT>(pane);
        }
        if (wParam == ANIGIF_CMD_DESTROY && lParam) {
            const auto* record = reinterpret_cast<const AniGif_DestroyStruct*>(lParam);
            HWND pane = record->Parent ? GetDlgItem(record->Parent, record->ControlId) : nullptr;
            if (pane && DestroyWindow(pane))
                --g_Panes;
        } else if (wParam == WB_OWNER_GIF && lParam) {
            const WbGifRequest* request = reinterpret_cast<const WbGifRequest*>(lParam);
            *request->Bitmap = DecodeGif(request->Path);
        } else if (wParam == WB_OWNER_DOWNLOAD && lParam) {
            Fetch* fetch = new Fetch{window, *reinterpret_cast<const WbDownload*>(lParam)};
            HANDLE thread = CreateThread(nullptr, 0, Download, fetch, 0, nullptr);
            if (thread)
                CloseHandle(thread);
            else
                delete fetch;
        }
        return 0;
    case WM_DOWNLOADED: {
        Fetch* fetch = reinterpret_cast<Fetch*>(lParam);
        ShowState(window, std::string(wParam ? "background loaded " : "background failed ") + fetch->Record.Url);
        if (IsWindow(fetch->Record.Room))
            SendMessageA(fetch->Record.Room, WM_COMMAND, fetch->Record.Command, static_cast<LPARAM>(wParam));
        delete fetch;
        return 0;
    }
    case WM_PPCHAT: {
        LRESULT answer = 0;
        if (OwnerAvatars_Handle(wParam, lParam, &answer))
            return answer;
        if (wParam == CHAT_CREATED_MEMBER) {
            // The create dialog's answer: the room's invitation, or 0.
            const char* url = reinterpret_cast<const char*>(lParam);
            if (url) {
                std::string temporary = g_InviteFile + ".tmp";
                std::ofstream(temporary, std::ios::binary) << url;
                MoveFileExA(temporary.c_str(), g_InviteFile.c_str(), MOVEFILE_REPLACE_EXISTING);
            }
            ShowState(window, url ? "room open" : "room failed");
        } else if (wParam == CHATNOTIFY_ERROR) {
            ShowState(window, "error " + std::to_string(static_cast<long long>(lParam)));
        } else if (wParam == CHATNOTIFY_INVITE) {
            ShowState(window, "invite");
        }
        return 0;
    }
    case WM_TIMER:
        // The program lives as long as its room, or its lobby and rooms.
        if (wParam == WatchTimer && (g_Lobby ? !LobbyOwner_Alive() : g_Room && !IsWindow(g_Room)))
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool ReadInvitation(const std::string& path, std::string* url)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    *url = text.str();
    return file.good() && !url->empty();
}

int Create(HWND owner, const char* userId, const char* nick, int limit)
{
    _CHAT_CS record = {};
    record.P2P = 1;
    record.ServId = SAMPLE_ROOM_SERVICE;
    record.RoomType = "public";
    record.Title = "room";
    record.UserId = userId;
    record.Nick = nick;
    record.MaxMembers = limit;
    record.ViewMaxMembers = limit;
    record.Owner = owner;
    record.OwnerMessage = WM_PPCHAT;
    record.CreateDialog = owner;
    return Chat_CreateRoom(&record, owner, &g_Room);
}

int Join(HWND owner, const char* userId, const char* nick)
{
    std::string url;
    if (!ReadInvitation(g_InviteFile, &url))
        return CHAT_EBADRECORD;
    char host[256] = {};
    char title[256] = {};
    char limit[16] = {};
    unsigned short port = 0;
    if (Chat_GetPPCPAddressEx(url.c_str(), host, sizeof host, &port) != 1 ||
        !Chat_GetPPCPValueByKey(url.c_str(), "title", title, sizeof title) ||
        !Chat_GetPPCPValueByKey(url.c_str(), "maxmembers", limit, sizeof limit))
        return CHAT_EBADRECORD;
    _CHAT_JS record = {};
    record.P2P = 1;
    record.ServId = SAMPLE_ROOM_SERVICE;
    record.Host = host;
    record.Port = port;
    record.Title = title;
    record.MaxMembers = atoi(limit);
    record.ViewMaxMembers = record.MaxMembers;
    record.RoomType = "public";
    record.UserId = userId;
    record.Nick = nick;
    record.Owner = owner;
    record.OwnerMessage = WM_PPCHAT;
    return Chat_JoinRoom(&record, owner, &g_Room);
}

}  // namespace

int main(int argc, char** argv)
{
    bool create = argc == 6 && strcmp(argv[1], "create") == 0;
    bool join = argc == 5 && strcmp(argv[1], "join") == 0;
    g_Lobby = argc == 8 && strcmp(argv[1], "lobby") == 0;
    if (!create && !join && !g_Lobby) {
        fprintf(stderr, "usage: room_owner create <id> <nick> <limit> <file> | join <id> <nick> <file> | "
                        "lobby <id> <nick> <server> <port> <service> <category>\n");
        return 2;
    }
    g_InviteFile = argv[argc - 1];

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = OwnerClass;
    RegisterClassA(&windowClass);
    // Sockets are the owner's to start, as the messenger does.
    WSADATA winsock;
    WSAStartup(MAKEWORD(1, 1), &winsock);
    std::string title = std::string("room owner ") + argv[3];
    HWND owner = CreateWindowA(OwnerClass, title.c_str(), WS_OVERLAPPED, 0, 0, g_Lobby ? 320 : 200,
                               g_Lobby ? 120 : 60, nullptr, nullptr, windowClass.hInstance, nullptr);
    Chat_SetLocalHostAddress("127.0.0.1");
    Chat_LoadImgList();
    SampleRoomSkin_Fill();

    int result = g_Lobby  ? LobbyOwner_Open(owner, WM_PPCHAT, argv[2], argv[3], argv[4], atoi(argv[5]), argv[6], argv[7])
                 : create ? Create(owner, argv[2], argv[3], atoi(argv[4]))
                          : Join(owner, argv[2], argv[3]);
    if (result != CHAT_OK) {
        fprintf(stderr, "room_owner: %s failed: %d\n", argv[1], result);
        DestroyWindow(owner);
        return 1;
    }
    SetTimer(owner, WatchTimer, 100, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DestroyWindow(owner);
    WSACleanup();
    return g_Panes;
}
