// The panes as the item tests need them: a test pane record in place of
// CChannelPane, and one image list shared like the real one.
#include "PaneLink.h"

#include "ItemsFixture.h"

CPaneLinkState g_PaneLink;

namespace {

CTestPane* Of(CChannelPane* pane)
{
    return reinterpret_cast<CTestPane*>(pane);
}

}  // namespace

HIMAGELIST Test_GetTreeImageList(void)
{
    static HIMAGELIST images;
    if (!images) {
        images = ImageList_Create(20, 16, ILC_COLOR24, 40, 8);
        HDC screen = GetDC(nullptr);
        HBITMAP blank = CreateCompatibleBitmap(screen, 20, 16);
        ReleaseDC(nullptr, screen);
        for (int i = 0; i < 36; ++i)
            ImageList_Add(images, blank, nullptr);
        DeleteObject(blank);
    }
    return images;
}

int PaneLink_GetSubMenuIndex(CChannelPane* pane)
{
    return pane ? Of(pane)->SubMenuIndex : -1;
}

RDF_Resource PaneLink_GetRoot(CChannelPane* pane)
{
    return pane ? Of(pane)->Root : nullptr;
}

int PaneLink_Populate(CChannelPane* pane, HTREEITEM, RDF_Resource, int, int, HTREEITEM)
{
    if (!pane)
        return 0;
    ++Of(pane)->PopulateCalls;
    return 1;
}

HTREEITEM PaneLink_AddItem(CChannelPane* pane, HTREEITEM parent, RDF_Resource resource, HTREEITEM)
{
    if (pane)
        Of(pane)->Added.emplace_back(parent, resource);
    return nullptr;
}

CChannelPane* PaneLink_GetBuddyListPane(void)
{
    return g_PaneLink.BuddyListPane ? g_PaneLink.BuddyListPane->AsPane() : nullptr;
}

HWND PaneLink_GetTree(CChannelPane* pane)
{
    return pane ? Of(pane)->Tree : nullptr;
}

int PaneLink_ShowOnlyOnlineMembers(void)
{
    return g_PaneLink.ShowOnlyOnline;
}

HIMAGELIST PaneLink_GetTreeImageList(void)
{
    return Test_GetTreeImageList();
}

HIMAGELIST PaneLink_CreateTreeImageList(COLORREF, COLORREF)
{
    return ImageList_Create(20, 16, ILC_COLOR24, 36, 0);
}

HBITMAP PaneLink_GetTreeBitmap(int)
{
    return nullptr;
}

void Tree_ExpandAll(HWND, HTREEITEM, int mode)
{
    g_PaneLink.ExpandAllModes.push_back(mode);
}
