#include "ChatImagePanel.h"

#include "ChatImageCatalog.h"
#include "ChatImageText.h"
#include "MsgFontIds.h"
#include "RoomChatIds.h"
#include "SidePanel.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

#include <commctrl.h>

#include <string>

namespace {

void Insert(HWND panel)
{
    HWND list = GetDlgItem(panel, IDC_EMOTICON_LIST);
    const int item = SidePanel_SelectedItem(list);
    if (item < 0)
        return;
    char name[81] = "";
    LVITEMA data{};
    data.iSubItem = 0;
    data.pszText = name;
    data.cchTextMax = sizeof name;
    SendMessageA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&data));
    if (*name)
        SidePanel_InsertIntoEdit(reinterpret_cast<HWND>(GetWindowLongPtrA(panel, DWLP_USER)),
                                 std::string("<") + name + ">");
}

void Layout(HWND panel, int width, int height)
{
    SetWindowPos(GetDlgItem(panel, IDC_EMOTICON_TREE), nullptr, 7, 9, 120, height - 44, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(panel, IDC_EMOTICON_LIST), nullptr, 133, 9, width - 140, height - 44, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(panel, IDOK), nullptr, width - 113, height - 30, 50, 21, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(panel, IDCANCEL), nullptr, width - 57, height - 30, 50, 21, SWP_NOZORDER);
}

void FreeImages(HWND list)
{
    if (auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, 0)))
        ImageList_Destroy(images);
}

void GroupChosen(HWND panel, const NMTREEVIEWA* change)
{
    char name[101] = "";
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = change->itemNew.hItem;
    item.pszText = name;
    item.cchTextMax = sizeof name;
    if (SendMessageA(change->hdr.hwndFrom, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        ChatImg_FillImageList(GetDlgItem(panel, IDC_EMOTICON_LIST), name);
}

INT_PTR CALLBACK ImagePanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

const SidePanelKind kImagePanel = {IDD_CHAT_EMOTICONS, ImagePanelProc, IDC_MSG_IMAGE_PANEL, IDC_EMOTICON_LIST, 0,
                                   Insert, Layout};

INT_PTR CALLBACK ImagePanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (SidePanel_OnMessage(kImagePanel, panel, message, wParam, lParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(panel, DWLP_USER, lParam);
        Look_SkinDialog(panel);
        ChatImg_FillGroupTree(GetDlgItem(panel, IDC_EMOTICON_TREE));
        ChatImg_FillImageList(GetDlgItem(panel, IDC_EMOTICON_LIST), nullptr);
        return FALSE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_EMOTICON_TREE && header->code == TVN_SELCHANGEDA) {
            GroupChosen(panel, reinterpret_cast<const NMTREEVIEWA*>(lParam));
            return TRUE;
        }
        break;
    }
    case WM_DESTROY:
        SidePanel_Detach(panel);
        FreeImages(GetDlgItem(panel, IDC_EMOTICON_LIST));
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(panel, message, wParam, lParam);
}

}  // namespace

void ChatImg_FillGroupTree(HWND tree)
{
    SendMessageA(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    HTREEITEM last = nullptr;
    for (const ChatImgEntry& entry : ChatImg_GetCatalog()) {
        if (entry.Number < 1 || entry.Number >= kChatImgImage)
            continue;
        TVINSERTSTRUCTA insert{};
        insert.hParent = entry.Number == 1 || !last ? TVI_ROOT : last;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>(entry.Name.c_str());
        last = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    }
}

void ChatImg_FillImageList(HWND list, const char* group)
{
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    FreeImages(list);
    HIMAGELIST images = ImageList_Create(32, 32, ILC_COLOR24 | ILC_MASK, 8, 8);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    const std::string folder = ChatImg_GetImageFolder();
    bool inGroup = false;
    int item = 0;
    for (const ChatImgEntry& entry : ChatImg_GetCatalog()) {
        if (entry.Number != kChatImgImage) {
            if (inGroup)
                break;
            inGroup = !group || entry.Name == group;
            continue;
        }
        if (!inGroup)
            continue;
        const std::string path = folder + "\\" + entry.File;
        // A picture that cannot be loaded leaves an empty icon.
        HBITMAP picture =
            static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 32, 32, LR_LOADFROMFILE));
        const int image = picture ? ImageList_Add(images, picture, nullptr) : -1;
        if (picture)
            DeleteObject(picture);
        LVITEMA data{};
        data.mask = LVIF_TEXT | LVIF_IMAGE;
        data.iItem = item++;
        data.iImage = image;
        data.pszText = const_cast<char*>(entry.Name.c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&data));
    }
}

HWND ChatImg_OpenPanel(HWND window, HWND* slot, HWND target)
{
    return SidePanel_Open(GetResourceHandle(), kImagePanel, window, slot, target);
}
