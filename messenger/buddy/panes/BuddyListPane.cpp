#include "BuddyListPane.h"

#include "BuddyItemsIds.h"
#include "BuddyPanesIds.h"
#include "LangResIds.h"
#include "PaneMenus.h"

#include "BuddyTree.h"
#include "Contact.h"
#include "ListNotices.h"
#include "PaneLink.h"
#include "TreeFactory.h"
#include "TreeItem.h"

#include "MainMessages.h"
#include "MainState.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <stdlib.h>
#include <string.h>

namespace {

const int kBuddyListMenu = IDM_TREE_BUDDY;
const WPARAM kPresenceRefreshBuddies = 40205;
const UINT kSaveBuddyList = 40157;
const UINT kShowOnlyOnlineToggle = 40073;
const UINT kShowOnlyOnlineSet = 40477;

CBuddyListPane* g_Instance;
int g_ShowOnlyOnline;
DWORD g_RefreshInterval = 5000;

const CChannelPane::ButtonDef kButtons[] = {
    {IDS_PANE_SEND_MESSAGE, 40007, 3027, 3104, 3114}, {IDS_PANE_CHAT_REQUEST, 40008, 3023, 3095, 3096},
    {IDS_PANE_SEND_FILE, 40074, 3026, 3103, 3113},    {IDS_PANE_ADD_BUDDY, 40013, 3024, 3097, 3115},
    {IDS_PANE_DELETE, 40015, 3025, 3102, 3112},
};

RDF_Resource BuddyListRoot(void)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
}

} // namespace

CBuddyListPane::CBuddyListPane(HWND tabWindow, RDF_Resource channel, int tabIndex)
    : CChannelPane(tabWindow, channel, tabIndex), m_LastRefresh(0)
{
    CreateButtons(kButtons, static_cast<int>(sizeof(kButtons) / sizeof(kButtons[0])));
    g_Instance = this;
    const char* rdfurl = channel ? RDF_GetPropertyUrl(channel, "rdfurl") : nullptr;
    if (!channel || (!(rdfurl && *rdfurl) && !RDF_IsContainer(channel)))
        Open(BuddyListRoot());
}

CBuddyListPane::~CBuddyListPane()
{
    if (g_Instance == this)
        g_Instance = nullptr;
}

CBuddyListPane* CBuddyListPane::GetInstance()
{
    return g_Instance;
}

CChannelPane* Pane_GetBuddyListPane(void)
{
    return g_Instance;
}

void CBuddyListPane::SetRefreshInterval(DWORD milliseconds)
{
    g_RefreshInterval = milliseconds;
}

int BuddyList_GetShowOnlyOnline(void)
{
    return g_ShowOnlyOnline;
}

int CBuddyListPane::Open(RDF_Resource resource)
{
    if (Config_IsVrelEdition() && m_TreeWindow)
        SendMessageA(m_TreeWindow, TVM_SETITEMHEIGHT, 18, 0);
    SetRoot(resource ? resource : BuddyListRoot());
    Populate(PANE_TOP, m_Root, 0, 0, TVI_LAST);
    return 1;
}

int CBuddyListPane::Refresh()
{
    const DWORD now = GetTickCount();
    const DWORD since = now - m_LastRefresh;
    if (m_LastRefresh != 0 && since <= g_RefreshInterval)
        return 1;
    m_LastRefresh = now ? now : 1;
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_PRESENCECOMMAND, kPresenceRefreshBuddies, reinterpret_cast<LPARAM>(m_Root));
    return 1;
}

int CBuddyListPane::ShowContextMenu(HWND window)
{
    if (!m_TreeWindow || window != m_TreeWindow)
        return 0;
    HTREEITEM selected = TreeView_GetSelection(m_TreeWindow);
    if (CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr) {
        item->ShowContextMenu(Main_GetWindow());
        return 1;
    }
    Pane_TrackMenu(GetMenuId(), GetSubMenuIndex(), g_ShowOnlyOnline ? kShowOnlyOnlineToggle : 0);
    return 1;
}

int CBuddyListPane::GetMenuId()
{
    return kBuddyListMenu;
}

int CBuddyListPane::GetSubMenuIndex()
{
    return 0;
}

void CBuddyListPane::SetShowOnlyOnline(int on)
{
    g_ShowOnlyOnline = on ? 1 : 0;
    Util_WriteIniInt("Option", "ShowOnlyOnlineMembers", g_ShowOnlyOnline);
    BuddyList_UpdateAllContacts(m_TreeWindow, m_Root);
    BuddyList_RefreshGroups(m_TreeWindow, PANE_TOP);
}

int CBuddyListPane::OnCommand(int id, LPARAM param)
{
    HTREEITEM selected = m_TreeWindow ? TreeView_GetSelection(m_TreeWindow) : nullptr;
    CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr;
    switch (id) {
    case 40176:
    case 40308:
        if (item)
            item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
        else
            Refresh();
        break;
    case 40013:
        AddBuddy();
        break;
    case 40014:
        NewGroup();
        break;
    case 40015:
    case 40322:
    case 40323:
        DeleteSelected();
        break;
    case kShowOnlyOnlineToggle:
        SetShowOnlyOnline(!g_ShowOnlyOnline);
        break;
    case kShowOnlyOnlineSet:
        SetShowOnlyOnline(static_cast<int>(param));
        break;
    case 40484:
        Tree_ExpandAll(m_TreeWindow, PANE_TOP, 2);
        break;
    case 40485:
        Tree_ExpandAll(m_TreeWindow, PANE_TOP, 1);
        break;
    default:
        if (item)
            item->OnCommand(id, reinterpret_cast<RDF_Resource>(param));
        else
            CChannelPane::OnCommand(id, param);
        break;
    }
    return 0;
}

namespace {

// The group a new buddy or group goes into: the selected group, else the
// selected item's parent, else the top of the list.
TreeGroupRecord TargetGroup(HWND tree, RDF_Resource root, CTreeItem** selectedOut)
{
    TreeGroupRecord target = {tree, PANE_TOP, root};
    HTREEITEM selected = tree ? TreeView_GetSelection(tree) : nullptr;
    CTreeItem* item = selected ? Tree_ItemFromHandle(tree, selected) : nullptr;
    *selectedOut = item;
    if (!item)
        return target;
    CTreeItem* group = item->HasChildren() ? item : item->GetParentItem();
    if (group) {
        target.Handle = group->GetHandle();
        target.Resource = group->GetResource();
    }
    return target;
}

} // namespace

void CBuddyListPane::AddBuddy()
{
    CTreeItem* selected = nullptr;
    const TreeGroupRecord target = TargetGroup(m_TreeWindow, m_Root, &selected);
    char id[100] = "";
    const INT_PTR ok = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_ADD_BUDDY), Main_GetWindow(),
                                       BuddyList_AddBuddyDlgProc, reinterpret_cast<LPARAM>(id));
    if (ok != 1 || !id[0])
        return;
    if (selected && (selected->HasChildren() || selected->GetParentItem()))
        Tree_InsertBuddy(Main_GetWindow(), &target, id, id, nullptr);
    else
        Tree_AddBuddyToChosenGroup(Main_GetWindow(), id, id);
}

void CBuddyListPane::NewGroup()
{
    CTreeItem* selected = nullptr;
    TreeGroupRecord target = TargetGroup(m_TreeWindow, m_Root, &selected);
    DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_TREE_GROUP_NAME), Main_GetWindow(), Tree_NewGroupDlgProc,
                    reinterpret_cast<LPARAM>(&target));
}

void CBuddyListPane::DeleteSelected()
{
    if (GetActiveWindow() != Main_GetWindow() || !m_TreeWindow)
        return;
    HTREEITEM selected = TreeView_GetSelection(m_TreeWindow);
    CTreeItem* item = selected ? Tree_ItemFromHandle(m_TreeWindow, selected) : nullptr;
    if (!item)
        return;
    UINT question;
    if (item->GetKind() == TREE_KIND_OWN_BUDDY)
        question = IDS_PANE_DELETE_BUDDY;
    else if (item->GetKind() == TREE_KIND_OWN_GROUP)
        question = IDS_PANE_DELETE_GROUP;
    else
        return;
    if (MessageBoxA(Main_GetWindow(), Util_GetResString(question, 1), Util_GetResString(179, 1),
                    MB_YESNO | MB_ICONQUESTION) == IDYES)
        BuddyList_DeleteItem(item);
}

void BuddyList_UpdateAllContacts(HWND tree, RDF_Resource resource)
{
    if (!tree || !resource)
        return;
    RDF_Cursor cursor = RDF_GetChildren(resource);
    while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr) {
        if (RDF_IsContainer(child))
            BuddyList_UpdateAllContacts(tree, child);
        else if (CContact* contact = Contact_FromResource(child))
            contact->UpdateItems();
    }
    if (cursor)
        RDF_DisposeCursor(cursor);
}

void BuddyList_RefreshGroups(HWND tree, HTREEITEM parent)
{
    if (!tree)
        return;
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (child) {
        HTREEITEM next = TreeView_GetNextSibling(tree, child);
        if (CTreeItem* item = Tree_ItemFromHandle(tree, child)) {
            const int kind = item->GetKind();
            if (item->HasChildren() && (kind == TREE_KIND_OWN_GROUP || kind == TREE_KIND_OTHER_BUDDY))
                BuddyList_RefreshGroups(tree, child);
            item->Refresh();
        }
        child = next;
    }
}

int BuddyList_DeleteItem(CTreeItem* item)
{
    CChannelPane* pane = item ? item->GetPane() : nullptr;
    if (!pane)
        return 0;
    CTreeItem* parent = item->GetParentItem();
    RDF_Resource container = parent ? parent->GetResource() : pane->GetRoot();
    RDF_Resource resource = item->GetResource();
    if (container && resource) {
        RDF_RemoveChild(container, resource);
        BuddyList_AnnounceRemoval(pane->GetRoot(), resource);
    }
    Tree_DeleteItem(item);
    if (parent)
        parent->Refresh();
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_COMMAND, kSaveBuddyList, 0);
    return 1;
}

void BuddyList_AnnounceRemoval(RDF_Resource root, RDF_Resource resource)
{
    if (!root || !resource)
        return;
    if (!RDF_IsContainer(resource)) {
        if (!RDF_FindDescendant(root, resource))
            Tree_AnnounceListChange(resource, 0);
        return;
    }
    RDF_Cursor cursor = RDF_GetChildren(resource);
    while (RDF_Resource child = cursor ? RDF_Next(cursor) : nullptr)
        BuddyList_AnnounceRemoval(root, child);
    if (cursor)
        RDF_DisposeCursor(cursor);
}

int BuddyList_IsAsciiId(const char* text)
{
    if (!text || strlen(text) < 2)
        return 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p >= 0x80)
            return 0;
    }
    return 1;
}

void Tree_ExpandAll(HWND tree, HTREEITEM parent, int mode)
{
    if (!tree)
        return;
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    while (child) {
        HTREEITEM next = TreeView_GetNextSibling(tree, child);
        if (TreeView_GetChild(tree, child)) {
            CTreeItem* item = Tree_ItemFromHandle(tree, child);
            RDF_Resource resource = item ? item->GetResource() : nullptr;
            const char* expandMode = resource ? RDF_GetProperty(resource, "ExpandMode") : nullptr;
            const bool always = expandMode && _stricmp(expandMode, "Always") == 0;
            if (item && item->HasChildren() && !always && !RDF_HasRdfUrl(resource))
                item->Expand(mode == 2 ? 1 : 0);
            Tree_ExpandAll(tree, child, mode);
        }
        child = next;
    }
}
