// The pane a channel tab shows: a tree over one RDF container, filled from
// the store or fetched from the container's "rdfurl", with optional buttons,
// a side control, the shared search bar and a periodic refresh. Subclasses
// override single operations. UI thread only.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

#include <set>
#include <string>

class CTrackLookButton;
class CPaneRequest;
class CInsertPositions;

// Insert-after positions and the top level of a pane's tree.
#define PANE_TOP ((HTREEITEM) nullptr)

class CChannelPane {
public:
    CChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    virtual int Open(RDF_Resource resource);
    virtual int OpenDefault();
    virtual ~CChannelPane();
    CChannelPane(const CChannelPane&) = delete;
    CChannelPane& operator=(const CChannelPane&) = delete;

    virtual int RepaintSearchBar();
    virtual int OnContentFetched(HTREEITEM handle, RDF_Resource resource, HTREEITEM insertAfter, int expand);
    virtual int Populate(HTREEITEM parent, RDF_Resource container, int depth, int expand, HTREEITEM insertAfter);
    virtual int Show(int visible);
    virtual int Refresh();
    virtual int OnActivate();
    virtual int ShowContextMenu(HWND window);
    virtual int GetMenuId();
    virtual int GetSubMenuIndex();
    virtual int OnCommand(int id, LPARAM param);
    virtual int OnRightClick(NMHDR* notify);
    virtual int OnClick(NMHDR* notify);
    virtual int OnDoubleClick(NMHDR* notify);
    virtual int Move(int x, int y, int width, int height);
    virtual HTREEITEM AddItem(HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter);
    virtual int DeleteAllItems();
    // The rdfurl, else the root's id, else "".
    virtual const char* GetUrl();
    virtual int OnSearchEnter(HWND window, NMHDR* notify);

    int ApplyRefreshSettings(RDF_Resource resource);
    void StopRefreshTimer();
    int CreateSearchBar(HWND parent, int force);
    UINT SelectItemAtCursor();

    HWND GetTabWindow() const { return m_TabWindow; }
    HWND GetTreeWindow() const { return m_TreeWindow; }
    RDF_Resource GetRoot() const { return m_Root; }
    RDF_Resource GetChannel() const { return m_Channel; }
    int GetTabIndex() const { return m_TabIndex; }
    int IsRemovable() const { return m_Removable; }
    void SetRemovable(int removable) { m_Removable = removable ? 1 : 0; }
    int IsRefreshPending() const { return m_RefreshPending; }
    int GetRefreshPeriod() const { return m_RefreshPeriod; }
    int IsShown() const { return m_Shown; }
    int GetButtonCount() const { return m_ButtonCount; }
    HWND GetButtonWindow(int index) const;

    // Requests under way for this pane; the pane detaches them when it
    // goes, so that their replies reach no destroyed pane.
    void AttachRequest(CPaneRequest* request) { m_Requests.insert(request); }
    void DetachRequest(CPaneRequest* request) { m_Requests.erase(request); }
    size_t GetRequestCount() const { return m_Requests.size(); }

    // The search: the shared edit's text, blanks as '+', every other byte
    // form-encoded, after the root's SearchURL. 1 when a page was opened.
    int RunSearch();

    // The refresh timer of the tree (Pane_OnRefreshTimer).
    void OnRefreshTimer();
    // The tooltip of the buddy under the mouse.
    void UpdateToolTip();
    // A pane may have more than one tree: each message goes on for its own.
    LRESULT CallTreeProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam);

    // Buttons of the pane: text, command and three bitmaps.
    struct ButtonDef {
        UINT TextId;
        int CommandId;
        int Bitmap1, Bitmap2, Bitmap3;
    };

protected:
    // The buttons are made off-screen and given tooltips.
    void CreateButtons(const ButtonDef* buttons, int count);
    // One more button with its own text; its window, or null.
    HWND AddButton(const char* text, int commandId, int bitmap1, int bitmap2, int bitmap3);
    // Sends a root request for the pane to a URL; 1 when handed on.
    int SendRootRequest(const char* url);
    int SendRootRequestToService(int serviceId);
    void SetRoot(RDF_Resource root) { m_Root = root; }
    // Makes root the pane's container and fills the tree from it; 0 without one.
    int ShowRoot(RDF_Resource root);
    void SetSideControl(HWND control) { m_SideControl = control; }
    int SelectedItemKind();
    // Lays out the side control next to the buttons or alone.
    void GetDisplayArea(RECT* area);
    void HideAll();

    HWND m_TabWindow;
    HWND m_TreeWindow;
    HWND m_ToolTip;
    int m_TabIndex;
    RDF_Resource m_Root;
    RDF_Resource m_Channel;
    int m_Shown;
    int m_X, m_Y, m_Width, m_Height;
    std::string m_RdfUrl;
    UINT_PTR m_RefreshTimer;
    int m_RefreshPeriod;
    WNDPROC m_PreviousTreeProc;
    int m_RefreshPending;
    int m_Removable;
    int m_HasSearchButton;
    int m_HasSearchEdit;
    HWND m_SideControl;
    int m_ButtonCount;
    CTrackLookButton** m_Buttons;

private:
    // AddItem with the positions of buddies and groups kept by the caller.
    HTREEITEM InsertItem(HTREEITEM parent, RDF_Resource resource, HTREEITEM insertAfter, CInsertPositions* positions);

    std::set<CPaneRequest*> m_Requests;
};

// Destroys the item objects of the direct children of parent (the top level
// for null), each with its descendants; the tree-view items stay.
int Pane_DeleteTreeItems(HWND tree, HTREEITEM parent);
// Deletes every tree-view item after Pane_DeleteTreeItems of the top level.
void Pane_ClearTree(HWND tree);
void Pane_RefreshPendingItems(HWND tree, HTREEITEM parent);
void Pane_OnRefreshTimer(CChannelPane* pane);
LRESULT CALLBACK Pane_TreeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK Pane_SearchEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The shared search edit and button (null until made).
HWND Pane_GetSearchEdit(void);
HWND Pane_GetSearchButton(void);
// The form-encoded search text of a user's words: blanks as '+'.
std::string Pane_EncodeSearchText(const char* text);

// Ids of the search bar and of the refresh timer.
enum {
    kPaneSearchEditId = 40097,
    kPaneSearchButtonId = 40095,
    kPaneRefreshTimerId = 100
};
