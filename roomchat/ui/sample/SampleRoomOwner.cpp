#include "SampleRoomOwner.h"

#include "ChatApi.h"
#include "SampleRoomSkin.h"
#include "UiExports.h"

#include <cstdio>

namespace {

const char kOwnerClass[] = "QuillSampleRoomOwner";
const int kOwnerMessage = 2025;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

CSampleRoomOwner::CSampleRoomOwner() : m_window(nullptr)
{
    WNDCLASSA cls{};
    cls.lpfnWndProc = OwnerProc;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = kOwnerClass;
    RegisterClassA(&cls);
    // Sockets are the owner's to start, as the messenger does at its start.
    WSADATA winsock;
    WSAStartup(MAKEWORD(1, 1), &winsock);
    m_window = CreateWindowA(kOwnerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, cls.hInstance, nullptr);
    Chat_SetLocalHostAddress("127.0.0.1");
    Chat_LoadImgList();
}

CSampleRoomOwner::~CSampleRoomOwner()
{
    DestroyWindow(m_window);
    WSACleanup();
}

HWND CSampleRoomOwner::OpenRoom(const char* title)
{
    SampleRoomSkin_Fill();
    _CHAT_CS record{};
    record.P2P = 1;
    record.ServId = SAMPLE_ROOM_SERVICE;
    record.CatId = "";
    record.RoomType = "public";
    record.Password = "";
    record.Channel = "";
    record.Title = title;
    record.UserId = "alice";
    record.Name = "";
    record.Nick = "\xBE\xD9\xB8\xAE\xBD\xBA";
    record.Birth = "";
    record.Gender = "";
    record.Zone = "";
    record.Job = "";
    record.Purpose = "";
    record.MaxMembers = 3;
    record.ViewMaxMembers = 3;
    record.Host = "127.0.0.1";
    record.InfoQueryUrl = "";
    record.Owner = m_window;
    record.OwnerMessage = kOwnerMessage;
    HWND room = nullptr;
    const int result = Chat_CreateRoom(&record, m_window, &room);
    if (result != CHAT_OK) {
        fprintf(stderr, "Chat_CreateRoom: %d\n", result);
        return nullptr;
    }
    return room;
}

void CSampleRoomOwner::Say(HWND room, const char* text)
{
    HWND combo = GetDlgItem(room, 52039);
    HWND edit = FindWindowExA(combo, nullptr, "EDIT", nullptr);
    if (!edit)
        return;
    SetWindowTextA(edit, text);
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
}
