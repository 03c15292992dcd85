// Input of a pane's tree: its subclass procedure, the buddy tooltip, menus
// and the commands that need no selected item.
#include "ChannelPane.h"
#include "PaneMenus.h"

#include "BuddyPanesIds.h"
#include "Contact.h"
#include "CustomPresence.h"
#include "PaneLink.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "TreeOpeners.h"

#include "DrawingPalette.h"
#include "MainState.h"
#include "ResString.h"
#include "SkinColors.h"
#include "SkinRes.h"
#include "WebMail.h"

#include <string>

namespace {

const COLORREF kTreeBackground = 0xF9F9EC;
const size_t kTipSize = 2048;

char g_TipText[kTipSize];
CTreeItem* g_LastTipItem;

void EraseTree(HWND window, HDC dc)
{
    HPALETTE palette = Util_GetPalette();
    HPALETTE old = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette)
        RealizePalette(dc);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, Skin_GetTreeViewBkColor(kTreeBackground)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    if (old)
        SelectPalette(dc, old, FALSE);
}

void AddTipLine(std::string* tip, const char* label, const char* value)
{
    if (!value || !*value)
        return;
    if (!tip->empty())
        *tip += "\n";
    if (label) {
        *tip += label;
        *tip += ":";
    }
    *tip += value;
}

std::string BuddyTip(CTreeItem* item)
{
    std::string tip;
    CContact* contact = Contact_FromResource(item->GetResource());
    if (!contact)
        return tip;
    const bool vrel = Config_IsVrelEdition() != 0;
    AddTipLine(&tip, "ID", contact->GetId());
    AddTipLine(&tip, Util_GetResString(vrel ? IDS_PANE_TIP_VREL_NICK : 209, 1), contact->GetNickName(1));
    std::string status;
    if (vrel) {
        char row[256] = "";
        status = Presence_GetStatusRowText(contact, row, sizeof(row));
    } else {
        Presence_GetContactStateText(contact, &status);
    }
    AddTipLine(&tip, Util_GetResString(IDS_PANE_TIP_STATUS, 1), status.c_str());
    if (vrel && (item->IsOnline() || contact->GetStatus() == CONTACT_ON_PHONE)) {
        std::string state;
        AddTipLine(&tip, Util_GetResString(IDS_PANE_TIP_STATE, 1), Presence_GetStateName(contact, &state));
    }
    std::string message;
    Presence_GetStateText(contact->GetResource(), &message);
    AddTipLine(&tip, Util_GetResString(IDS_PANE_TIP_MESSAGE, 1), message.c_str());
    return tip;
}

} // namespace

void CChannelPane::UpdateToolTip()
{
    if (!m_TreeWindow || !m_ToolTip)
        return;
    TVHITTESTINFO hit = {};
    GetCursorPos(&hit.pt);
    ScreenToClient(m_TreeWindow, &hit.pt);
    HTREEITEM found = TreeView_HitTest(m_TreeWindow, &hit);
    if (!found)
        return;
    CTreeItem* item = Tree_ItemFromHandle(m_TreeWindow, found);
    const bool wasEmpty = g_TipText[0] == '\0';
    const bool selectedBuddy =
        item && CTreeItem::IsBuddy(item) && found == TreeView_GetSelection(m_TreeWindow);
    const std::string tip = selectedBuddy ? BuddyTip(item) : std::string();
    const bool changed = (selectedBuddy && item != g_LastTipItem) || (wasEmpty != tip.empty());
    lstrcpynA(g_TipText, tip.c_str(), sizeof(g_TipText));
    if (!changed)
        return;
    g_LastTipItem = item;
    TTTOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = m_TreeWindow;
    tool.uId = 100;
    tool.lpszText = g_TipText;
    SendMessageA(m_ToolTip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    MSG relay = {};
    relay.hwnd = m_TreeWindow;
    relay.message = WM_MOUSEMOVE;
    relay.lParam = MAKELPARAM(hit.pt.x, hit.pt.y);
    SendMessageA(m_ToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
}

LRESULT CChannelPane::CallTreeProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(m_PreviousTreeProc, tree, message, wParam, lParam);
}

LRESULT CALLBACK Pane_TreeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CChannelPane* pane = reinterpret_cast<CChannelPane*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!pane)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        EraseTree(window, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_TIMER:
        if (wParam == kPaneRefreshTimerId)
            Pane_OnRefreshTimer(pane);
        break;
    case WM_HSCROLL:
        InvalidateRect(window, nullptr, TRUE);
        break;
    case WM_MOUSEMOVE:
        pane->UpdateToolTip();
        break;
    case WM_LBUTTONDBLCLK: {
        NMHDR notify = {window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), static_cast<UINT>(NM_DBLCLK)};
        pane->OnDoubleClick(&notify);
        break;
    }
    case WM_RBUTTONDOWN:
        return 0;
    case WM_RBUTTONUP: {
        NMHDR notify = {window, static_cast<UINT_PTR>(GetDlgCtrlID(window)), static_cast<UINT>(NM_RCLICK)};
        pane->OnRightClick(&notify);
        pane->ShowContextMenu(window);
        return 0;
    }
    default:
        break;
    }
    return pane->CallTreeProc(window, message, wParam, lParam);
}

int Pane_TrackMenu(int menuId, int subMenuIndex, UINT checkedItem)
{
    if (menuId == -1 || subMenuIndex == -1)
        return 0;
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(menuId));
    if (!menu)
        return 0;
    HMENU popup = GetSubMenu(menu, subMenuIndex);
    if (popup) {
        if (checkedItem)
            CheckMenuItem(popup, checkedItem, MF_BYCOMMAND | MF_CHECKED);
        POINT cursor;
        GetCursorPos(&cursor);
        TrackPopupMenu(popup, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, Main_GetWindow(), nullptr);
    }
    DestroyMenu(menu);
    return 1;
}

void Pane_RunUnselectedCommand(HWND tree, int id)
{
    switch (id) {
    case 40007:
        Tree_OpenMessageDialog(nullptr, nullptr, nullptr, nullptr);
        break;
    case 40008:
        Tree_OpenChatRequestDialog(nullptr, nullptr, nullptr);
        break;
    case 40010:
        Tree_OpenFileSendDialog(nullptr, nullptr, nullptr);
        break;
    case 40071:
        Tree_OpenChatInviteDialog(nullptr, nullptr);
        break;
    case 40424:
        SvcUrl_OpenMailWrite(nullptr);
        break;
    case 40484:
        Tree_ExpandAll(tree, PANE_TOP, 2);
        break;
    case 40485:
        Tree_ExpandAll(tree, PANE_TOP, 1);
        break;
    default:
        break;
    }
}
