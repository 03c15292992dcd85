// The room window's share of the whiteboard: its page box, the new page,
// save and edit buttons, and the commands it hands on to the canvas.
#include "BoardCanvas.h"
#include "BoardPalette.h"

#include "ChatLook.h"
#include "RoomChatIds.h"

#include <cstdio>

namespace {

const int PageBox = 52000;
const int ToolButton0 = 52002;
const int ToolButton4 = 52006;
const int PageNew = 52007;
const int PageSave = 52008;
const int PageEdit = 52009;
const int Canvas = 52010;
const int EditMenu = 2;
const int SaveMenu = 4;

// A sub-menu of the room menu at a point of the screen; the pick goes to
// the room window as a command.
void PopUp(HWND room, int sub, POINT at)
{
    HMENU menu = LoadMenuA(ChatLook_Language(), MAKEINTRESOURCEA(IDM_CHAT_ROOM));
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, sub);
    const int picked = popup ? TrackPopupMenu(popup, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, room,
                                              nullptr)
                             : 0;
    DestroyMenu(menu);
    if (picked)
        PostMessageA(room, WM_COMMAND, static_cast<WPARAM>(picked), 0);
}

POINT LowerLeft(HWND window)
{
    RECT box;
    GetWindowRect(window, &box);
    return {box.left, box.bottom};
}

}  // namespace

bool WBCanvas_RoomCommand(HWND room, int id, int code, LPARAM lParam)
{
    HWND canvas = GetDlgItem(room, Canvas);
    HWND pages = GetDlgItem(room, PageBox);
    if (id >= ToolButton0 && id <= ToolButton4) {
        WBP_Open(room, id - ToolButton0);
        return true;
    }
    switch (id) {
    case PageBox:
        if (code != CBN_SELCHANGE)
            return false;
        if (canvas) {
            const LRESULT chosen = SendMessageA(pages, CB_GETCURSEL, 0, 0);
            if (chosen != CB_ERR)
                SendMessageA(canvas, WB_MSG_PAGE, 0, static_cast<LPARAM>(chosen + 1));
        }
        return true;
    case WB_CMD_PAGE_ADDED: {
        char item[32];
        snprintf(item, sizeof item, "%i page", static_cast<int>(lParam));
        SendMessageA(pages, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return true;
    }
    case PageNew:
        if (canvas && WBCanvas_AddPage(canvas))
            SendMessageA(pages, CB_SETCURSEL, static_cast<WPARAM>(SendMessageA(pages, CB_GETCOUNT, 0, 0) - 1), 0);
        return true;
    case PageSave:
        PopUp(room, SaveMenu, LowerLeft(GetDlgItem(room, PageSave)));
        return true;
    case PageEdit:
        if (canvas)
            PopUp(room, EditMenu, LowerLeft(canvas));
        return true;
    case WB_CMD_UPLOADED:
        if (!lParam)
            MessageBoxA(room, "fail to upload file", "error", MB_OK | MB_ICONERROR);
        else if (canvas)
            WBCanvas_ShareBackground(canvas, reinterpret_cast<const char*>(lParam));
        return true;
    case WB_MSG_BACKGROUND:
        if (canvas)
            SendMessageA(canvas, WB_MSG_BACKGROUND, 0, lParam);
        return true;
    case WB_CMD_COPY:
    case WB_CMD_CUT:
    case WB_CMD_PASTE:
    case WB_CMD_DELETE:
    case WB_CMD_SAVE_SMALL:
    case WB_CMD_SAVE_MEDIUM:
    case WB_CMD_SAVE_LARGE:
        if (canvas)
            SendMessageA(canvas, WM_COMMAND, static_cast<WPARAM>(id), 0);
        return true;
    default:
        return false;
    }
}
