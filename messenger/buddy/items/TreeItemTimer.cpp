// The per-item refresh timer: a window timer of the main window that finds
// its item again by tree and handle, so a tick after the item went does
// nothing.
#include "TreeFactory.h"
#include "TreeItem.h"

#include "MainState.h"
#include "rdflib.h"

#include <cstdlib>
#include <map>

namespace {

struct RefreshRecord {
    HWND Tree;
    HTREEITEM Handle;
    RDF_Resource Resource;
};

std::map<UINT_PTR, RefreshRecord>& Records()
{
    static std::map<UINT_PTR, RefreshRecord> records;
    return records;
}

VOID CALLBACK RefreshTimerProc(HWND, UINT, UINT_PTR timerId, DWORD)
{
    Tree_OnRefreshTimer(timerId);
}

bool TreeIsShowing(HWND tree)
{
    if (!IsWindowVisible(tree))
        return false;
    RECT client = {};
    GetClientRect(tree, &client);
    HDC dc = GetDC(tree);
    const bool visible = dc && RectVisible(dc, &client);
    if (dc)
        ReleaseDC(tree, dc);
    return visible;
}

}  // namespace

void CTreeItem::StartRefreshTimer()
{
    StopRefreshTimer();
    if (!m_Resource || !m_Handle)
        return;
    const char* refresh = RDF_GetProperty(m_Resource, "Refresh");
    const int period = refresh ? atoi(refresh) : 0;
    if (period <= 0)
        return;
    HWND main = Main_GetWindow();
    // On the main window the id is ours to choose; a thread timer (no main
    // window yet) gets one from the system.
    static UINT_PTR nextId = 0x7A000000;
    const UINT_PTR id = SetTimer(main, main ? ++nextId : 0, static_cast<UINT>(period) * 1000u, RefreshTimerProc);
    if (!id)
        return;
    Records()[id] = RefreshRecord{m_Tree, m_Handle, m_Resource};
    m_RefreshPeriod = period;
    m_RefreshTimer = id;
}

void CTreeItem::StopRefreshTimer()
{
    if (!m_RefreshTimer)
        return;
    KillTimer(Main_GetWindow(), m_RefreshTimer);
    Records().erase(m_RefreshTimer);
    m_RefreshTimer = 0;
}

void Tree_OnRefreshTimer(UINT_PTR timerId)
{
    auto found = Records().find(timerId);
    if (found == Records().end())
        return;
    const RefreshRecord record = found->second;
    CTreeItem* item = Tree_ItemFromHandle(record.Tree, record.Handle);
    if (!item || item->GetRefreshTimer() != timerId) {
        KillTimer(Main_GetWindow(), timerId);
        Records().erase(timerId);
        return;
    }
    item->StopRefreshTimer();
    if (TreeIsShowing(record.Tree))
        item->Refresh();
    else
        item->SetRefreshPending(1);
    // Refresh may have rebuilt the tree and this item with it.
    if (Tree_ItemFromHandle(record.Tree, record.Handle) == item && item->GetRefreshPeriod())
        item->StartRefreshTimer();
}
