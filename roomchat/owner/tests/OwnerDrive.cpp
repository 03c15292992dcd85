#include "OwnerDrive.h"

#include "DriverWindows.h"
#include "OwnerChildren.h"

#include <commctrl.h>

const char kOwnerLobbyClass[] = "RCWaitingRoomWindowClass";
const char kOwnerRoomClass[] = "RCChatWindowClass";

// The room display is a rich edit of the wide kind: its text is asked for
// as wide characters, which come back whole from another process.
std::string Owner_Display(HWND room)
{
    HWND display = GetDlgItem(room, kOwnerDisplay);
    std::wstring wide(65536, L'\0');
    DWORD_PTR length = 0;
    if (!display || !SendMessageTimeoutW(display, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(&wide[0]),
                                         SMTO_ABORTIFHUNG, 3000, &length))
        return std::string();
    wide.resize(length);
    std::string text(wide.size() * 2 + 1, '\0');
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), &text[0],
                                    static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(bytes > 0 ? static_cast<size_t>(bytes) : 0);
    return text;
}

bool Owner_WaitShown(HWND room, const std::string& text)
{
    for (int i = 0; i < 200; ++i) {
        if (Owner_Display(room).find(text) != std::string::npos)
            return true;
        Sleep(50);
    }
    return false;
}

bool Owner_Say(HWND room, const std::string& line)
{
    return Drive_Say(room, kOwnerInput, line) != 0;
}

std::string Owner_AnswerBox(DWORD pid, int button, HWND besides)
{
    CWindowQuery query;
    query.ClassName = "#32770";
    query.ProcessId = pid;
    query.VisibleOnly = true;
    HWND box = nullptr;
    for (int waited = 0; !box && waited < 20000; waited += 50) {
        for (HWND window : Drive_ListWindows(query)) {
            if (window != besides)
                box = window;
        }
        if (!box)
            Sleep(50);
    }
    if (!box)
        return std::string();
    std::string text;
    Drive_GetText(box, 0xFFFF, &text);
    Drive_Click(box, button);
    return text;
}

HWND Owner_WaitDialog(DWORD pid, int controlId, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 50) {
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = pid;
        query.VisibleOnly = true;
        HWND dialog = Drive_FindWindow(query);
        if (dialog && GetDlgItem(dialog, controlId))
            return dialog;
        Sleep(50);
    }
    return nullptr;
}

bool Owner_SelectRow(HWND list, int row)
{
    if (!Drive_Post(list, WM_KEYDOWN, VK_HOME, 0))
        return false;
    for (int i = 0; i < row; ++i)
        Drive_Post(list, WM_KEYDOWN, VK_DOWN, 0);
    for (int i = 0; i < 100; ++i) {
        LRESULT selected = -1;
        if (Drive_Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED, 3000, &selected) &&
            selected == row)
            return true;
        Sleep(50);
    }
    return false;
}

HWND Owner_CreateRoom(HWND lobby, const std::string& title, const std::string& type, const std::string& password)
{
    const DWORD pid = Drive_GetProcessId(lobby);
    HWND owner = OwnerWindow(pid);
    if (!owner || !Drive_Type(owner, kOwnerRoomTitle, title) ||
        (!type.empty() && !Drive_Type(owner, kOwnerRoomType, type)) ||
        (!password.empty() && !Drive_Type(owner, kOwnerRoomPassword, password)) || !Drive_Click(lobby, kOwnerCreate))
        return nullptr;
    return WaitFor(kOwnerRoomClass, pid);
}

// A list that comes in again drops the selection, so the row is chosen
// again until the room opens.
::testing::AssertionResult Owner_EnterListedRoom(HWND lobby, HWND* room)
{
    *room = nullptr;
    if (!Until([&] { return Drive_Click(lobby, kOwnerRefresh) != 0; }))
        return ::testing::AssertionFailure() << "the refresh button is refused";
    if (!Until([&] { return Rows(lobby, kOwnerRooms) == 1; }))
        return ::testing::AssertionFailure() << "rooms listed: " << Rows(lobby, kOwnerRooms);
    for (int attempt = 0; attempt < 3 && !*room; ++attempt) {
        if (Owner_SelectRow(GetDlgItem(lobby, kOwnerRooms), 0) && Drive_Click(lobby, kOwnerEnter))
            *room = WaitFor(kOwnerRoomClass, Drive_GetProcessId(lobby), 10000);
    }
    if (!*room)
        return ::testing::AssertionFailure() << "no room opens";
    return ::testing::AssertionSuccess();
}
