#include "EmoticonPicker.h"

#include "ChatFolders.h"
#include "ChatLook.h"
#include "EmoticonCatalog.h"
#include "RoomChatIds.h"
#include "RoomDialogs.h"
#include "RoomIds.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kPickerWidth = 420;
const int kPickerMinHeight = 300;
const int kMinWidth = 250;
const int kMinHeight = 200;
const char kStateProperty[] = "QuillEmoticonPicker";

struct PickerItem {
    int Kind;   // 0 group, 1 picture
    int Group;
    std::string Name;
};

struct PickerState {
    HWND Room;
    std::string Folder;
    std::vector<EmoticonGroup> Groups;
    std::vector<HTREEITEM> TreeItems;
    std::vector<PickerItem> Items;
    HIMAGELIST Images = nullptr;
};

PickerState* StateOf(HWND dialog)
{
    return static_cast<PickerState*>(GetPropA(dialog, kStateProperty));
}

void Layout(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    const int width = client.right;
    const int height = client.bottom;
    MoveWindow(GetDlgItem(dialog, IDC_EMOTICON_TREE), 7, 9, 120, height - 44, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_EMOTICON_LIST), 133, 9, width - 140, height - 44, TRUE);
    MoveWindow(GetDlgItem(dialog, IDOK), width - 173, height - 30, 80, 21, TRUE);
    MoveWindow(GetDlgItem(dialog, IDCANCEL), width - 87, height - 30, 80, 21, TRUE);
}

void FillTree(HWND dialog, PickerState* state)
{
    HWND tree = GetDlgItem(dialog, IDC_EMOTICON_TREE);
    state->TreeItems.clear();
    for (size_t i = 0; i < state->Groups.size(); ++i) {
        const EmoticonGroup& group = state->Groups[i];
        TVINSERTSTRUCTA insert{};
        insert.hParent = group.Parent >= 0 ? state->TreeItems[static_cast<size_t>(group.Parent)] : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(group.Name.c_str());
        insert.item.lParam = static_cast<LPARAM>(i);
        state->TreeItems.push_back(reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert))));
    }
}

void AddListItem(HWND list, PickerState* state, int kind, int group, const std::string& name,
                 const std::string& file)
{
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(nullptr, (state->Folder + "\\" + file).c_str(), IMAGE_BITMAP, 32, 32, LR_LOADFROMFILE));
    int image = -1;
    if (picture) {
        image = ImageList_Add(state->Images, picture, nullptr);
        DeleteObject(picture);
    }
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
    item.iItem = static_cast<int>(state->Items.size());
    item.pszText = const_cast<char*>(name.c_str());
    item.iImage = image;
    item.lParam = static_cast<LPARAM>(state->Items.size());
    state->Items.push_back({kind, group, name});
    ListView_InsertItem(list, &item);
}

void ShowGroup(HWND dialog, PickerState* state, int group)
{
    HWND list = GetDlgItem(dialog, IDC_EMOTICON_LIST);
    ListView_DeleteAllItems(list);
    state->Items.clear();
    // A new image list each time: the list view destroys the old one.
    state->Images = ImageList_Create(32, 32, ILC_COLOR8, 8, 8);
    HIMAGELIST old = ListView_SetImageList(list, state->Images, LVSIL_NORMAL);
    if (old)
        ImageList_Destroy(old);
    if (group < 0 || group >= static_cast<int>(state->Groups.size()))
        return;
    for (int below : EmoticonCatalog_Descendants(state->Groups, group)) {
        const EmoticonGroup& child = state->Groups[static_cast<size_t>(below)];
        AddListItem(list, state, 0, below, child.Name, child.File);
    }
    for (const EmoticonPicture& picture : state->Groups[static_cast<size_t>(group)].Pictures)
        AddListItem(list, state, 1, group, picture.Name, picture.File);
}

// A group item opens its group; a picture goes to the room. True when a
// picture was chosen.
bool Choose(HWND dialog, PickerState* state, int index)
{
    if (index < 0 || index >= static_cast<int>(state->Items.size()))
        return false;
    const PickerItem& item = state->Items[static_cast<size_t>(index)];
    if (item.Kind == 0) {
        SendDlgItemMessageA(dialog, IDC_EMOTICON_TREE, TVM_SELECTITEM, TVGN_CARET,
                            reinterpret_cast<LPARAM>(state->TreeItems[static_cast<size_t>(item.Group)]));
        return false;
    }
    const std::string token = "<" + item.Name + ">";
    SendMessageA(state->Room, kRoomMsgAppendEmoticon, 0, reinterpret_cast<LPARAM>(token.c_str()));
    return true;
}

void PlaceBeside(HWND dialog, const RECT& room)
{
    RECT rect;
    GetWindowRect(dialog, &rect);
    int x = 0;
    if (EmoticonPicker_Place(room, rect.right - rect.left, GetSystemMetrics(SM_CXSCREEN), &x))
        MoveWindow(dialog, x, room.top, rect.right - rect.left, room.bottom - room.top, TRUE);
}

INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    PickerState* state = StateOf(dialog);
    switch (message) {
    case WM_INITDIALOG: {
        state = reinterpret_cast<PickerState*>(lParam);
        SetPropA(dialog, kStateProperty, state);
        // A missing or refused catalogue leaves an empty picker.
        std::string text;
        EmoticonCatalog_ReadFile((state->Folder + "\\chatimg.cid").c_str(), &text);
        EmoticonCatalog_ReadGroups(text, &state->Groups);
        FillTree(dialog, state);
        Layout(dialog);
        HTREEITEM first = reinterpret_cast<HTREEITEM>(
            SendDlgItemMessageA(dialog, IDC_EMOTICON_TREE, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
        if (first)
            SendDlgItemMessageA(dialog, IDC_EMOTICON_TREE, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
        SkinDialog(dialog);
        return TRUE;
    }
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            Layout(dialog);
        return TRUE;
    case WM_SIZING: {
        RECT* rect = reinterpret_cast<RECT*>(lParam);
        if (rect->right - rect->left < kMinWidth)
            rect->right = rect->left + kMinWidth;
        if (rect->bottom - rect->top < kMinHeight)
            rect->bottom = rect->top + kMinHeight;
        return TRUE;
    }
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!state)
            return FALSE;
        if (header->idFrom == IDC_EMOTICON_TREE && header->code == TVN_SELCHANGEDA) {
            const NMTREEVIEWA* change = reinterpret_cast<const NMTREEVIEWA*>(lParam);
            ShowGroup(dialog, state, static_cast<int>(change->itemNew.lParam));
        } else if (header->idFrom == IDC_EMOTICON_LIST && header->code == NM_DBLCLK) {
            const NMITEMACTIVATE* hit = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            if (Choose(dialog, state, hit->iItem))
                DestroyWindow(dialog);
        }
        return TRUE;
    }
    case kRoomMsgPlaceTool:
        if (wParam == 1)
            ShowWindow(dialog, SW_HIDE);
        else if (lParam)
            PlaceBeside(dialog, *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        return RoomDialogs_DrawItem(lParam);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && state) {
            Choose(dialog, state, ListView_GetNextItem(GetDlgItem(dialog, IDC_EMOTICON_LIST), -1, LVNI_SELECTED));
            DestroyWindow(dialog);
        } else if (LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(dialog);
        }
        return TRUE;
    case WM_DESTROY:
        if (state) {
            PostMessageA(state->Room, kRoomMsgToolClosed, 0, 0);
            RemovePropA(dialog, kStateProperty);
            delete state;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

bool EmoticonPicker_Place(const RECT& room, int width, int screenWidth, int* x)
{
    if (width < room.left) {
        *x = room.left - width;
        return true;
    }
    if (width < screenWidth - room.right) {
        *x = room.right;
        return true;
    }
    return false;
}

HWND EmoticonPicker_Open(HWND room)
{
    const std::string folder = ChatFolder_Images();
    if (folder.empty())
        return nullptr;
    PickerState* state = new PickerState{room, folder, {}, {}, {}, nullptr};
    HWND dialog = CreateDialogParamA(ChatLook_Language(), MAKEINTRESOURCEA(IDD_CHAT_EMOTICONS), room, PickerProc,
                                     reinterpret_cast<LPARAM>(state));
    if (!dialog) {
        delete state;
        return nullptr;
    }
    RECT rect;
    GetWindowRect(room, &rect);
    const int height = rect.bottom - rect.top < kPickerMinHeight ? kPickerMinHeight : rect.bottom - rect.top;
    int x = 0;
    RECT place;
    GetWindowRect(dialog, &place);
    if (EmoticonPicker_Place(rect, kPickerWidth, GetSystemMetrics(SM_CXSCREEN), &x))
        MoveWindow(dialog, x, rect.top, kPickerWidth, height, FALSE);
    else
        MoveWindow(dialog, place.left, place.top, kPickerWidth, height, FALSE);
    ShowWindow(dialog, SW_SHOW);
    return dialog;
}
