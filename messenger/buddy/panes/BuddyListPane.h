// The pane of the user's own buddy list: the first tab, its five buttons,
// showing only online buddies, adding and deleting buddies and groups,
// expanding and collapsing every folder, and the presence refresh.
#pragma once

#include "ChannelPane.h"

class CTreeItem;

class CBuddyListPane : public CChannelPane {
public:
    CBuddyListPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    ~CBuddyListPane() override;

    int Open(RDF_Resource resource) override;
    int Refresh() override;
    int ShowContextMenu(HWND window) override;
    int GetMenuId() override;
    int GetSubMenuIndex() override;
    int OnCommand(int id, LPARAM param) override;

    // The most recently made buddy-list pane, null when it is gone.
    static CBuddyListPane* GetInstance();

    // The period in milliseconds within which a second refresh does
    // nothing; a setting so that tests need not wait.
    static void SetRefreshInterval(DWORD milliseconds);

private:
    void AddBuddy();
    void NewGroup();
    void DeleteSelected();
    void SetShowOnlyOnline(int on);

    DWORD m_LastRefresh;
};

CChannelPane* Pane_GetBuddyListPane(void);

// The option ShowOnlyOnlineMembers for the run (0 until the login steps
// hand over the saved value).
int BuddyList_GetShowOnlyOnline(void);

// Items of every contact below the resource shown, hidden and relabelled
// by the option.
void BuddyList_UpdateAllContacts(HWND tree, RDF_Resource resource);
// Labels and counts of every group below the parent.
void BuddyList_RefreshGroups(HWND tree, HTREEITEM parent);
// Unlinks the item's resource, tells who left the list, deletes the item
// and has the list saved.
int BuddyList_DeleteItem(CTreeItem* item);
// Tells every buddy at or below the resource that is no longer anywhere
// under the root that it was removed; one still in another group is not.
void BuddyList_AnnounceRemoval(RDF_Resource root, RDF_Resource resource);
// 1 for a text of two or more bytes, all below 0x80.
int BuddyList_IsAsciiId(const char* text);
INT_PTR CALLBACK BuddyList_AddBuddyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
