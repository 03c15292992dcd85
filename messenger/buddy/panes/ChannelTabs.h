// The tab strip of the main window: one channel per tab, each shown by its
// pane. Builds the tabs from the channel list, switches the visible pane,
// draws the strip, forwards the main window's notifications to the current
// pane and runs the drag and drop of buddies in the buddy-list pane.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

class CChannelPane;

class CChannelTabs {
public:
    CChannelTabs();
    virtual int Load(RDF_Resource resource);
    virtual ~CChannelTabs();
    CChannelTabs(const CChannelTabs&) = delete;
    CChannelTabs& operator=(const CChannelTabs&) = delete;

    HWND Create(HWND parent, int x, int y, int width, int height, HINSTANCE instance, int controlId);
    void Destroy();
    int AddTabs(RDF_Resource container, int removable, int skipOptions);
    int AddTab(RDF_Resource resource, int removable);
    void RemoveTemporaryTabs();
    int FindTab(const char* name, const char* url);
    int SelectTab(int index);
    int OnSelChange();
    void Move(int x, int y, int width, int height);

    int OnActivate();
    int OnRightClick(NMHDR* notify);
    int ShowContextMenu(HWND window);
    int OnClick(NMHDR* notify);
    int OnSearchEnter(HWND window, NMHDR* notify);
    int OnCommand(int id, LPARAM param);
    int OnTreeDrag(UINT message, LPARAM param);

    static int IsUrlOpen(HWND tabWindow, RDF_Resource resource);

    HWND GetWindow() const { return m_TabWindow; }
    CChannelPane* GetCurrentPane() const { return m_CurrentPane; }
    RDF_Resource GetTabContainer() const { return m_TabContainer; }
    int GetTabCount() const;
    CChannelPane* GetPane(int index) const;
    // The plug-in description replies (40466 and 40467).
    LRESULT OnPluginReply(UINT command, LPARAM reply);
    LRESULT CallTabProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    int InsertPaneTab(CChannelPane* pane, RDF_Resource resource, int removable);
    void DeletePane(CChannelPane* pane);

    HWND m_TabWindow;
    HWND m_Parent;
    RDF_Resource m_TabContainer;
    CChannelPane* m_CurrentPane;
    int m_X, m_Y, m_Width, m_Height;
    WNDPROC m_PreviousTabProc;
};

// The main tab host (control 40368) and the second one (control 40369).
CChannelTabs* Main_GetChannelTabs(void);
CChannelTabs* Main_GetSecondChannelTabs(void);

LRESULT CALLBACK Tabs_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void Tabs_DrawTabBackground(HDC dc, const RECT* rect, int bottom);
// The drop of a dragged buddy on a target item of the buddy-list pane: 1
// when it moved or was already there, 0 when the drop is refused.
int Tabs_DropBuddy(CChannelPane* pane, HTREEITEM buddy, HTREEITEM target);
