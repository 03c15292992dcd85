#include "BuddyPicker.h"

#include "Contact.h"
#include "LangResIds.h"
#include "MsgFontIds.h"
#include "MsgPickIds.h"
#include "ResString.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <vector>

namespace {

const int kPickCommand = 40177;
const int kFirstBuddyCommand = 5;
const int kMaxDepth = 32;

// The ids behind the running ids of the menu being shown.
std::vector<std::string> g_PickedIds;
MsgPickerSearch g_Search;

void FillMenu(HMENU menu, int* runningId, int onlineOnly, RDF_Resource container, int depth)
{
    if (depth > kMaxDepth)
        return;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(children)) {
        if (RDF_IsContainer(child)) {
            HMENU sub = CreatePopupMenu();
            FillMenu(sub, runningId, onlineOnly, child, depth + 1);
            const char* name = RDF_GetProperty(child, "name");
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), name && *name ? name : " ");
        } else if (CContact* contact = Contact_FromResource(child)) {
            const char* nick = contact->GetNickName(1);
            const UINT grey = onlineOnly && !contact->IsOnline() ? MF_GRAYED : 0;
            AppendMenuA(menu, MF_STRING | grey, static_cast<UINT_PTR>(*runningId),
                        nick && *nick ? nick : contact->GetId());
            const size_t index = static_cast<size_t>(*runningId - kFirstBuddyCommand);
            if (g_PickedIds.size() <= index)
                g_PickedIds.resize(index + 1);
            g_PickedIds[index] = contact->GetId();
            ++*runningId;
        }
    }
    RDF_DisposeCursor(children);
}

struct PickerParams {
    HWND Owner;
    int EditId;
    int OnlineOnly;
    int Append;
    int SearchMode;
};

// The menu under the owner's picker button: a buddy's id, or the search.
void RunMenu(HWND dialog, const PickerParams* params)
{
    int runningId = kFirstBuddyCommand;
    HMENU menu = Msg_BuildBuddyPopupMenu(&runningId, params->OnlineOnly);
    int command = 0;
    if (menu) {
        RECT button{};
        GetWindowRect(GetDlgItem(params->Owner, IDC_MSG_PICK), &button);
        command = TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RETURNCMD, button.right, button.top, 0, dialog, nullptr);
    }
    const std::string id = command ? Msg_GetPickedBuddyId(menu, command) : std::string();
    if (menu)
        DestroyMenu(menu);
    if (command == IDM_MSG_PICK_SEARCH) {
        PostMessageA(dialog, WM_COMMAND, IDM_MSG_PICK_SEARCH, 0);
        return;
    }
    if (!id.empty())
        Msg_PutPickedId(params->Owner, params->EditId, id.c_str(), params->Append);
    EndDialog(dialog, id.empty() ? 0 : 1);
}

void RunSearch(HWND dialog, const PickerParams* params)
{
    std::vector<std::string> ids;
    const std::string title = Util_GetResString(IDS_MSG_PICK_TITLE, 0);
    const std::string select = Util_GetResString(IDS_MSG_PICK_OK, 0);
    if (!g_Search || !g_Search(dialog, title.c_str(), select.c_str(), params->SearchMode != 0, params->SearchMode, &ids))
        ids.clear();
    int put = 0;
    for (const std::string& id : ids) {
        if (id.empty())
            continue;
        Msg_PutPickedId(params->Owner, params->EditId, id.c_str(), params->Append);
        put = 1;
    }
    EndDialog(dialog, put);
}

INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PostMessageA(dialog, WM_COMMAND,
                     reinterpret_cast<const PickerParams*>(lParam)->SearchMode ? IDM_MSG_PICK_SEARCH : kPickCommand, 0);
        return FALSE;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_COMMAND: {
        const auto* params = reinterpret_cast<const PickerParams*>(GetWindowLongPtrA(dialog, DWLP_USER));
        if (!params)
            return FALSE;
        if (LOWORD(wParam) == kPickCommand)
            RunMenu(dialog, params);
        else if (LOWORD(wParam) == IDM_MSG_PICK_SEARCH)
            RunSearch(dialog, params);
        else
            return FALSE;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

void Msg_SetPickerSearch(MsgPickerSearch search)
{
    g_Search = search;
}

HMENU Msg_BuildBuddyPopupMenu(int* firstId, int onlineOnly)
{
    g_PickedIds.clear();
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    if (!root || !firstId)
        return nullptr;
    HMENU menu = CreatePopupMenu();
    HMENU tree = CreatePopupMenu();
    FillMenu(tree, firstId, onlineOnly, root, 0);
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(tree), Util_GetResString(IDS_MSG_PICK_BUDDIES, 0));
    AppendMenuA(menu, MF_STRING, IDM_MSG_PICK_SEARCH, Util_GetResString(IDS_MSG_PICK_SEARCH, 0));
    return menu;
}

std::string Msg_GetPickedBuddyId(HMENU, int command)
{
    const int index = command - kFirstBuddyCommand;
    if (index < 0 || static_cast<size_t>(index) >= g_PickedIds.size())
        return std::string();
    return g_PickedIds[static_cast<size_t>(index)];
}

void Msg_PutPickedId(HWND owner, int editId, const char* id, int append)
{
    if (!id || !*id)
        return;
    std::string text;
    if (append) {
        char current[513] = "";
        GetDlgItemTextA(owner, editId, current, sizeof current);
        text = current;
        if (!text.empty())
            text += ' ';
    }
    text += id;
    SetDlgItemTextA(owner, editId, text.c_str());
}

INT_PTR Msg_ShowBuddyPicker(HWND owner, int editId, int onlineOnly, int append, int searchMode)
{
    PickerParams params = {owner, editId, onlineOnly, append, searchMode};
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_MSG_PICKER), owner, PickerProc,
                           reinterpret_cast<LPARAM>(&params));
}
