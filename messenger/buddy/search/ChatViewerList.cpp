#include "ChatViewerList.h"

#include "BuddyItemsIds.h"
#include "BuddyTree.h"
#include "MainMessages.h"
#include "MainState.h"
#include "NetRequest.h"
#include "PaneLink.h"
#include "RdfRequest.h"
#include "ResultRows.h"
#include "RowStore.h"
#include "SearchIds.h"
#include "SearchQueries.h"
#include "ServiceConfig.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "UrlCoding.h"
#include "rdflib.h"

#include <commctrl.h>

#include <new>
#include <string>

namespace {

// Sent to the owning room when the list closes, so that it may ask again.
const UINT kViewerClosed = 40508;
const size_t kCellChars = 99;
const int kOnlineImage = 2;
const int kUserSubMenu = 1;

// The right button's subclass of the list.
const UINT_PTR kListSubclass = 1;

struct ViewerState {
    HWND Owner;
    HIMAGELIST Images;
};

ViewerState* StateOf(HWND dialog)
{
    return reinterpret_cast<ViewerState*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
}

LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_RBUTTONDOWN)
        PostMessageA(GetParent(list), WM_COMMAND, IDC_VIEWER_MENU, 0);
    return DefSubclassProc(list, message, wParam, lParam);
}

void AskForUsers(HWND dialog, const char* roomId)
{
    char base[kConfigValueSize] = "";
    Config_GetUrlKey(base, sizeof base, "ChatViewerList", "");
    if (!base[0])
        return;
    // The room id is the room's own text: form-coded, it cannot add
    // parameters of its own.
    const std::string url = std::string(base) + "?roomid=" + Util_UrlEncodeString(roomId);
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url.c_str(), 0);
    if (!request)
        return;
    request->SetOwner(dialog, WM_VIEWER_REPLY, 0);
    request->SetMode(kNetModeSilent);
    request->Send();
}

BOOL OnInit(HWND dialog, const ChatViewerListStruct* record)
{
    ViewerState* state = new (std::nothrow) ViewerState{record->Owner, nullptr};
    if (!state)
        return FALSE;
    HWND list = GetDlgItem(dialog, IDC_VIEWER_LIST);
    // The tree pictures' see-through colour is the palette's key, pure blue.
    state->Images = PaneLink_CreateTreeImageList(RGB(0, 0, 255), RGB(255, 255, 255));
    Search_PrepareList(list, state->Images, 0);
    SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    Search_AddColumn(list, 0, 0, "ID", 150, LVCFMT_LEFT);
    Search_AddColumn(list, 1, IDS_SEARCH_COL_NICKNAME, nullptr, 70, LVCFMT_LEFT);
    AskForUsers(dialog, record->RoomId);
    SetWindowSubclass(list, ListProc, kListSubclass, 0);
    Look_SkinDialog(dialog);
    return TRUE;
}

void OnReply(HWND dialog, RDF_Resource reply)
{
    if (!reply)
        return;
    HWND list = GetDlgItem(dialog, IDC_VIEWER_LIST);
    RowStore_Clear(list);
    RDF_Resource users = RDF_GetResultList(reply);
    RDF_Cursor children = RDF_GetChildren(users);
    CRowBatch batch(list);
    while (RDF_Resource child = RDF_Next(children)) {
        const int row = Search_AppendRow(list, Search_UserIdOf(child), kOnlineImage, child);
        if (row < 0)
            continue;
        const char* nick = RDF_GetProperty(child, "nick");
        Search_SetCell(list, row, 1, nick ? nick : "");
    }
    RDF_DisposeCursor(children);
}

void ShowMenu(HWND dialog)
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_TREE_USER));
    HMENU popup = menu ? GetSubMenu(menu, kUserSubMenu) : nullptr;
    if (popup) {
        POINT cursor;
        GetCursorPos(&cursor);
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, dialog, nullptr);
    }
    if (menu)
        DestroyMenu(menu);
}

void OnUserCommand(HWND dialog, UINT command)
{
    HWND list = GetDlgItem(dialog, IDC_VIEWER_LIST);
    const int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return;
    const std::string id = Search_RowText(list, row, 0).substr(0, kCellChars);
    const std::string nick = Search_RowText(list, row, 1).substr(0, kCellChars);
    switch (command) {
    case IDC_VIEWER_MESSAGE:
        Tree_OpenMessageDialog(id.c_str(), nick.c_str(), nullptr, nullptr);
        break;
    case IDC_VIEWER_CHAT:
        Tree_OpenChatRequestDialog(id.c_str(), nick.c_str(), nullptr);
        break;
    case IDC_VIEWER_PROFILE:
        Tree_OpenProfile(id.c_str(), nullptr);
        break;
    case IDC_VIEWER_ADD_BUDDY:
        Tree_AddBuddyToChosenGroup(Main_GetWindow(), id.c_str(), nick.c_str());
        break;
    case IDC_VIEWER_FILE:
        Tree_OpenFileSendDialog(id.c_str(), nick.c_str(), nullptr);
        break;
    default:
        break;
    }
}

void OnDestroy(HWND dialog)
{
    ViewerState* state = StateOf(dialog);
    if (!state)
        return;
    RemoveWindowSubclass(GetDlgItem(dialog, IDC_VIEWER_LIST), ListProc, kListSubclass);
    SetWindowLongPtrA(dialog, GWLP_USERDATA, 0);
    if (state->Images)
        ImageList_Destroy(state->Images);
    if (IsWindow(state->Owner))
        SendMessageA(state->Owner, kViewerClosed, 0, 0);
    delete state;
}

}  // namespace

HWND Search_CreateChatViewerList(HINSTANCE resources, const ChatViewerListStruct* record)
{
    if (!record || !IsWindow(record->Owner) || !record->RoomId || !*record->RoomId)
        return nullptr;
    return CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_CHAT_VIEWERS), record->Owner, ChatViewerListDlgProc,
                              reinterpret_cast<LPARAM>(record));
}

RECT Search_ChatViewerPlace(const RECT& owner, const RECT& workArea)
{
    RECT place = owner;
    if (owner.left - kChatViewerWidth >= workArea.left) {
        place.right = owner.left;
        place.left = owner.left - kChatViewerWidth;
    } else {
        place.left = owner.right;
        place.right = owner.right + kChatViewerWidth;
    }
    return place;
}

INT_PTR CALLBACK ChatViewerListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInit(dialog, reinterpret_cast<const ChatViewerListStruct*>(lParam));
    case WM_VIEWER_REPLY:
        OnReply(dialog, Main_RecordParam<RDF_Resource>(lParam));
        return TRUE;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            MoveWindow(GetDlgItem(dialog, IDC_VIEWER_LIST), 2, 0, LOWORD(lParam) - 2, HIWORD(lParam) - 2, TRUE);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            DestroyWindow(dialog);
            return TRUE;
        case IDC_VIEWER_MENU:
            ShowMenu(dialog);
            return TRUE;
        default:
            OnUserCommand(dialog, LOWORD(wParam));
            return TRUE;
        }
    case WM_DESTROY:
        OnDestroy(dialog);
        return FALSE;
    default:
        return Look_DefDlgProc(dialog, message, wParam, lParam);
    }
}
