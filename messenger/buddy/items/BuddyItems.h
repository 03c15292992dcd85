// Buddy items (one "pmtp://" user each) and the folders that hold them.
#pragma once

#include "TreeItem.h"

class CContact;

// Menu of every buddy and folder item.
const int kBuddyMenuId = 148;

class CBuddyItem : public CTreeItem {
public:
    CBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu);

    HTREEITEM SetHandle(HTREEITEM handle) override;
    bool IsOnline() override;
    int GetMenuId() const override { return kBuddyMenuId; }
    int GetSubMenuIndex() const override { return m_SubMenu; }
    int OnCommand(int command, RDF_Resource data) override;
    int GetImage(int expanded) override;
    int Refresh() override;
    int GetLabel(char* destination, int length) override;
    void UpdateDisplay(const char* name, int status, const char* statusText) override;

    bool IsReachable(int requireOnline);
    int GetStatus();
    // The contact record of the item's resource, re-read; null when the
    // resource is no user.
    CContact* GetContact() const;

protected:
    // SetHandle of the items that are not the user's own buddies: the
    // contact is read at once and its presence asked for.
    HTREEITEM SetHandleSync(HTREEITEM handle);
    // The shared buddy commands; 0 for a command they do not know.
    int RunBuddyCommand(int command, RDF_Resource data);

private:
    int m_SubMenu;
    void ShowInTree();
    void RemoveFromTree();
};

// Buddies of the user's own list.
class CPBuddyItem : public CBuddyItem {
public:
    CPBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

// Club members and buddies of any other type.
class CClubBuddyItem : public CBuddyItem {
public:
    CClubBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    HTREEITEM SetHandle(HTREEITEM handle) override { return SetHandleSync(handle); }
    int OnCommand(int command, RDF_Resource data) override;
    int GetLabel(char* destination, int length) override;
};

// Condition-search results.
class CCondQuillItem : public CBuddyItem {
public:
    CCondQuillItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    HTREEITEM SetHandle(HTREEITEM handle) override { return SetHandleSync(handle); }
    int OnCommand(int command, RDF_Resource data) override;
};

// Match-search results.
class CMatchBuddyItem : public CBuddyItem {
public:
    CMatchBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    HTREEITEM SetHandle(HTREEITEM handle) override { return SetHandleSync(handle); }
    int OnCommand(int command, RDF_Resource data) override;
    // The display name, then the pair's compatibility grade in parentheses.
    int GetLabel(char* destination, int length) override;
};

class CChatBuddyItem : public CBuddyItem {
public:
    CChatBuddyItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CGroupItem : public CTreeItem {
public:
    CGroupItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu);

    bool IsOnline() override;
    int GetMenuId() const override { return kBuddyMenuId; }
    int GetSubMenuIndex() const override { return m_SubMenu; }
    int OnCommand(int command, RDF_Resource data) override;
    int GetImage(int expanded) override { return GetFolderImage(expanded); }
    // The label with "(online/total)" of the direct children.
    int Refresh() override;

private:
    int m_SubMenu;
};

// Groups of the user's own list.
class CPBuddyGroupItem : public CGroupItem {
public:
    CPBuddyGroupItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
    // Counts through nested groups and member folders.
    int Refresh() override;
};

class CMemberFolderItem : public CGroupItem {
public:
    CMemberFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CCondiFolderItem : public CGroupItem {
public:
    CCondiFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CMatchFolderItem : public CGroupItem {
public:
    CMatchFolderItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

// Refreshes the parent item when it is a buddy folder (kinds 11 to 13).
void Tree_RefreshParentFolder(CTreeItem* item);
