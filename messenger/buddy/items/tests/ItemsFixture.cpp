#include "ItemsFixture.h"

#include "MainMessages.h"
#include "MainState.h"
#include "NetLib.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "rdflib.h"

namespace {

const char kMainClass[] = "ItemsTestMain";
std::vector<CPosted> g_Posted;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_PRESENCECOMMAND) {
        g_Posted.push_back(CPosted{message, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class CItemsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = MainProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kMainClass;
        ASSERT_NE(0, RegisterClassA(&windowClass));
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CItemsEnvironment);

}  // namespace

void Test_Pump(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (milliseconds)
            Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

void CItemsTest::SetUp()
{
    g_Posted.clear();
    g_PaneLink = CPaneLinkState();
    m_Main = CreateWindowExA(0, kMainClass, "Quill", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    Main_SetWindow(m_Main);
    m_Frame = CreateWindowExA(0, kMainClass, "Tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 400, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    m_Tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, 0, 0, 280, 380, m_Frame,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    TreeView_SetImageList(m_Tree, Test_GetTreeImageList(), TVSIL_NORMAL);
    m_Pane.Tree = m_Tree;
    m_Pane.SubMenuIndex = 0;
}

void CItemsTest::TearDown()
{
    Tree_DeleteChildItems(m_Tree, nullptr);
    DestroyWindow(m_Frame);
    DestroyWindow(m_Main);
    Main_SetWindow(nullptr);
    Test_Pump(0);
}

std::vector<CPosted> CItemsTest::Posted()
{
    Test_Pump(0);
    return g_Posted;
}

int CItemsTest::CountPosted(UINT message, WPARAM id)
{
    int count = 0;
    for (const CPosted& posted : Posted())
        if (posted.Message == message && LOWORD(posted.Id) == id)
            ++count;
    return count;
}

RDF_Resource CItemsTest::Resource(const std::string& id,
                                  const std::vector<std::pair<std::string, std::string>>& properties)
{
    RDF_Resource resource = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
    for (const auto& property : properties)
        RDF_SetProperty(resource, property.first.c_str(), property.second.c_str());
    return resource;
}

CTreeItem* CItemsTest::Insert(CTestPane* pane, RDF_Resource resource, HTREEITEM parent)
{
    CTreeItem* item = Tree_CreateItem(resource, nullptr, pane ? pane->AsPane() : nullptr);
    if (!item)
        return nullptr;
    item->SetTreeWnd(m_Tree);
    item->SetParentHandle(parent);
    char label[512];
    item->GetLabel(label, sizeof label);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = label;
    insert.item.iImage = item->GetImage(0);
    insert.item.iSelectedImage = insert.item.iImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(item);
    insert.item.cChildren = RDF_IsContainer(resource) ? 1 : 0;
    HTREEITEM handle = TreeView_InsertItem(m_Tree, &insert);
    item->SetHandle(handle);
    return item;
}

std::string CItemsTest::Text(HTREEITEM handle)
{
    char text[512] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = handle;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    TreeView_GetItem(m_Tree, &item);
    return text;
}

int CItemsTest::Image(HTREEITEM handle)
{
    TVITEMA item = {};
    item.mask = TVIF_IMAGE | TVIF_HANDLE;
    item.hItem = handle;
    TreeView_GetItem(m_Tree, &item);
    return item.iImage;
}
