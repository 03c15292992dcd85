// One node of a pane's tree: the object stored as the lParam of its
// tree-view item, made from one RDF resource by Tree_CreateItem. The class
// decides kind, context menu, commands, image and label.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CChannelPane;
class CRemoteIcon;
class CItemRequest;

// Kinds of tree items (CTreeItem::GetKind).
enum {
    TREE_KIND_PLAIN = 0,
    TREE_KIND_OWN_BUDDY = 1,
    TREE_KIND_OTHER_BUDDY = 2,
    TREE_KIND_SEARCH_BUDDY = 3,
    TREE_KIND_CHAT_BUDDY = 4,
    TREE_KIND_BUDDY_BUILDING = 5,
    TREE_KIND_OWN_GROUP = 11,
    TREE_KIND_MEMBER_FOLDER = 12,
    TREE_KIND_SEARCH_FOLDER = 13,
    TREE_KIND_CHAT_ROOM = 22,
    TREE_KIND_CHAT_FOLDER = 23,
    TREE_KIND_CLUB_TO_JOIN = 32,
    TREE_KIND_JOINED_CLUB = 33,
    TREE_KIND_LINK = 41,
    TREE_KIND_MAIL_LINK = 43,
    TREE_KIND_COMMAND = 51
};

// Tree images the items choose by default (indexes of the shared tree
// image list).
enum {
    TREE_IMAGE_FOLDER_CLOSED = 0,
    TREE_IMAGE_FOLDER_OPEN = 1,
    TREE_IMAGE_LEAF = 25
};

class CTreeItem {
public:
    CTreeItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind = TREE_KIND_PLAIN);
    // Destroys the objects of every child tree-view item (their HTREEITEMs
    // are left to the caller), leaves the resource's item list, stops the
    // refresh timer, leaves the remote icon's waiting list and cancels the
    // item's outstanding requests.
    virtual ~CTreeItem();
    CTreeItem(const CTreeItem&) = delete;
    CTreeItem& operator=(const CTreeItem&) = delete;

    virtual int GetKind() const;
    // Stores the handle and restarts the refresh timer; the previous handle.
    virtual HTREEITEM SetHandle(HTREEITEM handle);
    virtual bool IsOnline();
    // The item's menu at the cursor for the owner window; false without one.
    virtual bool ShowContextMenu(HWND owner);
    virtual int GetMenuId() const;
    virtual int GetSubMenuIndex() const;
    // data: a reply resource, or null.
    virtual int OnCommand(int command, RDF_Resource data);
    virtual int Reserved() const;
    virtual int GetImage(int expanded);
    // Click on the icon or the expand button; the result is the tree
    // notification's result.
    virtual int OnClick(NMHDR* notify);
    // Double click on the label.
    virtual int OnActivate(NMHDR* notify);
    virtual int Toggle();
    virtual int Reload(int expand);
    virtual int Refresh();
    // The text length; the destination always ends with a terminator.
    virtual int GetLabel(char* destination, int length);
    virtual void UpdateDisplay(const char* name, int status, const char* statusText);

    RDF_Resource GetResource() const { return m_Resource; }
    // The old resource; restarts the refresh timer.
    RDF_Resource SetResource(RDF_Resource resource);
    HTREEITEM GetHandle() const { return m_Handle; }
    HWND GetTreeWnd() const { return m_Tree; }
    HWND SetTreeWnd(HWND tree);
    CChannelPane* GetPane() const { return m_Pane; }
    // The parent under which the inserting code put the item; used when the
    // tree has no parent for it (an item not shown at the moment).
    HTREEITEM GetParentHandle() const { return m_ParentHandle; }
    void SetParentHandle(HTREEITEM parent) { m_ParentHandle = parent; }

    // Objects of the parent, first child and next sibling tree-view items.
    CTreeItem* GetParentItem() const;
    CTreeItem* GetFirstChild() const;
    CTreeItem* GetNextSibling() const;

    bool HasChildren() const;
    bool IsExpanded();
    void Expand(int open);
    void UpdateImage(int expanded);
    void SetImagePair(int expanded, int collapsed);
    // Sets the tree-view text to GetLabel; nothing without owner pane.
    void UpdateLabel();
    // The "Icon" property as an image index, else the default.
    int GetIconIndex(int expanded, int defaultImage);
    // The folder pictures (closed and open) unless "Icon" names another.
    int GetFolderImage(int expanded);
    void StartRefreshTimer();
    void StopRefreshTimer();

    // Kinds 1 to 4; false for null.
    static bool IsBuddy(const CTreeItem* item);
    bool IsBuddy() const { return IsBuddy(this); }

    // Set by the owner pane while a fetch of the item's "rdfurl" children
    // is outstanding.
    int IsFetchPending() const { return m_FetchPending; }
    void SetFetchPending(int pending) { m_FetchPending = pending ? 1 : 0; }
    // A refresh fell due while the tree was hidden.
    int IsRefreshPending() const { return m_RefreshPending; }
    void SetRefreshPending(int pending) { m_RefreshPending = pending ? 1 : 0; }
    int GetRefreshPeriod() const { return m_RefreshPeriod; }
    UINT_PTR GetRefreshTimer() const { return m_RefreshTimer; }

    // Requests whose replies come back to this item; a destroyed item
    // cancels them so that no reply reaches it.
    void AttachRequest(CItemRequest* request);
    void DetachRequest(CItemRequest* request);

protected:
    void SetKind(int kind) { m_Kind = kind; }
    // The fetch of the item's "rdfurl" children by the owner pane.
    int PopulateFromRdfUrl();

private:
    RDF_Resource m_Resource;
    HTREEITEM m_Handle;
    HTREEITEM m_ParentHandle;
    HWND m_Tree;
    CChannelPane* m_Pane;
    int m_Kind;
    int m_FetchPending;
    UINT_PTR m_RefreshTimer;
    int m_RefreshPeriod;
    int m_RefreshPending;
    CRemoteIcon* m_RemoteIcon;
    CItemRequest* m_Requests;
};
