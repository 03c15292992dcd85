// The new-group, rename and group-chooser dialogs.
#include "BuddyTree.h"

#include "BuddyItemsIds.h"
#include "LangResIds.h"
#include "PaneLink.h"
#include "ResString.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TreeItemsInternal.h"
#include "rdflib.h"

#include <string>

namespace {

const int kGroupNameLimit = 31;
const int kTreeImageFolder = 26;

std::string EditText(HWND dialog, int control)
{
    HWND edit = GetDlgItem(dialog, control);
    const int length = GetWindowTextLengthA(edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(edit, &text[0], length + 1);
    text.resize(strlen(text.c_str()));
    return text;
}

bool IsBuddyGroupChild(RDF_Resource child)
{
    return startsWith("PBuddy", RDF_GetProperty(child, "type")) && !startsWith("pmtp://", RDF_GetResourceId(child));
}

bool HasSubGroups(RDF_Resource resource)
{
    if (!RDF_IsContainer(resource))
        return false;
    bool found = false;
    RDF_Cursor children = RDF_GetChildren(resource);
    while (!found)
        if (RDF_Resource child = RDF_Next(children))
            found = IsBuddyGroupChild(child);
        else
            break;
    RDF_DisposeCursor(children);
    return found;
}

void InsertGroupTree(HWND tree, RDF_Resource resource, HTREEITEM parent, int depth)
{
    if (depth > 32)
        return;
    const char* name = RDF_GetProperty(resource, "name");
    const bool subGroups = HasSubGroups(resource);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(name ? name : "");
    insert.item.lParam = reinterpret_cast<LPARAM>(resource);
    insert.item.iImage = kTreeImageFolder;
    insert.item.iSelectedImage = kTreeImageFolder;
    insert.item.cChildren = subGroups ? 1 : 0;
    HTREEITEM handle =
        reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!handle)
        return;
    if (subGroups) {
        RDF_Cursor children = RDF_GetChildren(resource);
        while (RDF_Resource child = RDF_Next(children))
            if (IsBuddyGroupChild(child))
                InsertGroupTree(tree, child, handle, depth + 1);
        RDF_DisposeCursor(children);
    }
    TreeView_Expand(tree, handle, TVE_EXPAND);
}

struct ChooserState {
    int AddGroupToRoot;
    HIMAGELIST Images;
    RDF_Resource Chosen;
};

ChooserState g_Chooser;

INT_PTR CALLBACK ChooseGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND tree = GetDlgItem(dialog, IDC_TREE_CHOOSE_TREE);
    switch (message) {
    case WM_INITDIALOG: {
        g_Chooser.AddGroupToRoot = static_cast<int>(lParam);
        g_Chooser.Images = PaneLink_CreateTreeImageList(0xFF0000, 0xFFFFFF);
        if (g_Chooser.Images)
            TreeView_SetImageList(tree, g_Chooser.Images, TVSIL_NORMAL);
        RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
        RDF_SetProperty(root, "name", Util_GetResString(IDS_TREE_GROUP_ROOT, 1));
        InsertGroupTree(tree, root, TVI_ROOT, 0);
        TreeView_SelectItem(tree, TreeView_GetRoot(tree));
        Look_SkinDialog(dialog);
        SetFocus(tree);
        return FALSE;
    }
    case WM_NOTIFY: {
        const NMHDR* notify = reinterpret_cast<const NMHDR*>(lParam);
        if (notify->idFrom != IDC_TREE_CHOOSE_TREE)
            break;
        if (notify->code == TVN_SELCHANGEDA || notify->code == TVN_SELCHANGEDW) {
            if (g_Chooser.AddGroupToRoot) {
                const NMTREEVIEWA* change = reinterpret_cast<const NMTREEVIEWA*>(lParam);
                EnableWindow(GetDlgItem(dialog, IDOK), change->itemNew.hItem != TreeView_GetRoot(tree));
            }
        } else if (notify->code == NM_DBLCLK) {
            EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            HTREEITEM selected = TreeView_GetSelection(tree);
            if (!selected) {
                g_Chooser.Chosen = nullptr;
                return TRUE;
            }
            TVITEMA item = {};
            item.mask = TVIF_PARAM | TVIF_HANDLE;
            item.hItem = selected;
            TreeView_GetItem(tree, &item);
            g_Chooser.Chosen = reinterpret_cast<RDF_Resource>(item.lParam);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (g_Chooser.Images)
            ImageList_Destroy(g_Chooser.Images);
        g_Chooser.Images = nullptr;
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK Tree_NewGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SendDlgItemMessageA(dialog, IDC_TREE_GROUP_NAME, EM_LIMITTEXT, kGroupNameLimit, 0);
        Look_SkinDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDC_TREE_GROUP_NAME));
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            const auto* record = reinterpret_cast<const TreeGroupRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
            Tree_NewGroup(record, EditText(dialog, IDC_TREE_GROUP_NAME).c_str());
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK Tree_RenameGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetWindowTextA(dialog, Util_GetResString(IDS_TREE_RENAME_GROUP, 1));
        Look_SkinDialog(dialog);
        SetFocus(GetDlgItem(dialog, IDC_TREE_GROUP_NAME));
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            const auto* record = reinterpret_cast<const TreeGroupRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
            std::string name = EditText(dialog, IDC_TREE_GROUP_NAME);
            if (record && record->Tree && record->Handle) {
                TVITEMA item = {};
                item.mask = TVIF_TEXT | TVIF_HANDLE;
                item.hItem = record->Handle;
                item.pszText = &name[0];
                TreeView_SetItem(record->Tree, &item);
            }
            if (record)
                RDF_SetProperty(record->Resource, "name", name.c_str());
            Tree_PostSaveBuddyList();
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

int Tree_ChooseGroup(HWND owner, HTREEITEM* chosen)
{
    g_Chooser.Chosen = nullptr;
    const int addToRoot = Tree_GetAddGroupToRoot();
    if (DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_TREE_CHOOSE_GROUP), owner, ChooseGroupDlgProc,
                        addToRoot) != 1)
        return 0;
    if (chosen) {
        HWND tree = PaneLink_GetTree(PaneLink_GetBuddyListPane());
        *chosen = g_Chooser.Chosen ? Tree_FindItemByResource(tree, nullptr, g_Chooser.Chosen) : nullptr;
    }
    return 1;
}
