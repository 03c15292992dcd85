// What the item tests share: the store and the request layer started once,
// a main window that records what is posted to it, a tree window, and the
// pane doubles the items reach through PaneLink.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class CChannelPane;
class CTreeItem;

// A pane as the items see it through PaneLink.
struct CTestPane {
    int SubMenuIndex = 0;
    RDF_Resource Root = nullptr;
    HWND Tree = nullptr;
    int PopulateCalls = 0;
    // What PaneLink_AddItem was asked to add, in order, and under which item.
    std::vector<std::pair<HTREEITEM, RDF_Resource>> Added;
    CChannelPane* AsPane() { return reinterpret_cast<CChannelPane*>(this); }
};

// The doubles' state, reset by each fixture.
struct CPaneLinkState {
    int ShowOnlyOnline = 0;
    CTestPane* BuddyListPane = nullptr;
    std::vector<int> ExpandAllModes;
};
extern CPaneLinkState g_PaneLink;
// The shared image list of the doubles (36 blank images to begin with).
HIMAGELIST Test_GetTreeImageList(void);

struct CPosted {
    UINT Message;
    WPARAM Id;
    LPARAM LParam;
};

class CItemsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Messages posted to the main window since the start (pumped first).
    std::vector<CPosted> Posted();
    int CountPosted(UINT message, WPARAM id);

    // A resource with properties ("name", "value", ...).
    RDF_Resource Resource(const std::string& id, const std::vector<std::pair<std::string, std::string>>& properties);
    // Makes the item as a pane does and inserts it under parent.
    CTreeItem* Insert(CTestPane* pane, RDF_Resource resource, HTREEITEM parent = nullptr);
    std::string Text(HTREEITEM handle);
    int Image(HTREEITEM handle);

    HWND m_Main = nullptr;
    HWND m_Frame = nullptr;
    HWND m_Tree = nullptr;
    CTestPane m_Pane;
};

void Test_Pump(DWORD milliseconds);
