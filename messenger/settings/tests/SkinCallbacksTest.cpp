// What the chat rooms and the web library get: the window regions, the RDF
// menu callbacks and the six skinning values; and the code lists and the
// local document read from the store.
#include "SkinCallbacks.h"
#include "SkinCodeList.h"
#include "SkinLayout.h"

#include "SettingsLink.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

RDF_Resource Resource(const char* id)
{
    return RDF_GetResource(RDFLib_GetDB(), id, 1);
}

RDF_Resource Child(RDF_Resource container, const char* id)
{
    RDF_Resource child = Resource(id);
    RDF_AppendChild(container, child);
    return child;
}

std::vector<std::string> g_Opened;

class SkinCallbacks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
    static void TearDownTestSuite() { RDFLib_Shutdown(); }

    void SetUp() override
    {
        g_Opened.clear();
        SETTINGSLINK link = {};
        link.GetItemProperty = [](RDF_ResourceStruct* item, const char* name) { return RDF_GetProperty(item, name); };
        link.ShowBrowserDialog = [](const char*, const char* url, const char*, int, int, int) {
            g_Opened.push_back(url);
            return 1;
        };
        SettingsLink_Install(&link);
        m_Window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Window);
    }

    void TearDown() override
    {
        SettingsLink_Install(nullptr);
        Skin_SetMenuBuilder(nullptr);
        DestroyWindow(m_Window);
    }

    // WM_COMMAND ids posted to the window so far.
    std::vector<WPARAM> Posted()
    {
        std::vector<WPARAM> ids;
        MSG message;
        while (PeekMessageA(&message, m_Window, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            ids.push_back(message.wParam);
        return ids;
    }

    HWND m_Window = nullptr;
};

TEST_F(SkinCallbacks, CodeListsFollowThePreviousCode)
{
    RDF_Resource list = Resource("CODE:TEST");
    RDF_Resource first = Child(list, "CODE:TEST:A");
    RDF_SetProperty(first, "Code", "5");
    RDF_SetProperty(first, "name", "five");
    RDF_SetProperty(Child(list, "CODE:TEST:B"), "name", std::string(40, 'n').c_str());
    RDF_SetProperty(Child(list, "CODE:TEST:C"), "Code", "0");
    RDF_SetProperty(Child(list, "CODE:TEST:D"), "Code", "2147483647");
    Child(list, "CODE:TEST:E");

    Skin_CodeEntry* entries = nullptr;
    ASSERT_EQ(6u, Skin_LoadCodeList("CODE:TEST", &entries));
    const int32_t codes[] = {0, 5, 6, 7, 2147483647, INT32_MIN};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(codes[i], entries[i].Code) << "entry " << i;
    EXPECT_STREQ("", entries[0].Name);
    EXPECT_STREQ("five", entries[1].Name);
    EXPECT_EQ(std::string(31, 'n'), entries[2].Name) << "names hold 31 characters";
    Skin_FreeCodeList(entries);

    Resource("CODE:EMPTY");
    for (const char* id : {"CODE:EMPTY", "CODE:MISSING"}) {
        entries = reinterpret_cast<Skin_CodeEntry*>(1);
        EXPECT_EQ(0u, Skin_LoadCodeList(id, &entries)) << id;
        EXPECT_EQ(nullptr, entries) << id;
    }
}

TEST_F(SkinCallbacks, LocalDocumentOfTheProgramFolder)
{
    CTempProgramFolder folder;
    EXPECT_EQ(1, Skin_LoadLocalRdf()) << "a missing file is no error";
    Test_WriteFile(folder.File("Local.rdf"),
                   "<RDF:RDF><Topic id=\"LOCAL:TEST\" name=\"local\"><child id=\"LOCAL:ITEM\"/></Topic></RDF:RDF>");
    EXPECT_EQ(1, Skin_LoadLocalRdf());
    RDF_Resource local = RDF_GetResource(RDFLib_GetDB(), "LOCAL:TEST", 0);
    ASSERT_NE(nullptr, local);
    EXPECT_STREQ("local", RDF_GetProperty(local, "name"));
    EXPECT_EQ(1u, RDF_CountChildren(local));
}

TEST_F(SkinCallbacks, ChatMenuCommandsByRunningId)
{
    HMENU menu = CreatePopupMenu();
    RDF_Resource nodes[3];
    for (int i = 0; i < 3; ++i) {
        const std::string id = "MENU:CHAT:" + std::to_string(i + 1);
        nodes[i] = Resource(id.c_str());
        RDF_SetProperty(nodes[i], "url", ("http://service.test/" + std::to_string(i + 1) + "?to=$(TARGETID)").c_str());
        RDF_SetProperty(nodes[i], "BrowserType", "Internal");
        AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(i + 1), id.c_str());
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(nodes[i]);
        SetMenuItemInfoA(menu, static_cast<UINT>(i + 1), FALSE, &info);
    }
    AppendMenuA(menu, MF_STRING, 9, "no node");

    struct Case {
        int Id;
        const char* Opened;  // null: nothing opened
        WPARAM Posted;       // 0: nothing posted
    };
    const Case cases[] = {
        {2, "http://service.test/2?to=buddy1", 0},
        {3, "http://service.test/3?to=buddy1", 0},
        {4, nullptr, 0},  // count + 1
        {5, nullptr, 5},
        {40006, nullptr, 40006},
        {0, nullptr, 0},
        {-7, nullptr, 0},
    };
    for (const Case& c : cases) {
        g_Opened.clear();
        EXPECT_EQ(1, Skin_ChatMenuCommand(m_Window, menu, c.Id, 3, "buddy1")) << "id " << c.Id;
        if (c.Opened) {
            ASSERT_EQ(1u, g_Opened.size()) << "id " << c.Id;
            EXPECT_EQ(c.Opened, g_Opened[0]) << "id " << c.Id;
        } else {
            EXPECT_TRUE(g_Opened.empty()) << "id " << c.Id;
        }
        const std::vector<WPARAM> posted = Posted();
        EXPECT_EQ(c.Posted ? 1u : 0u, posted.size()) << "id " << c.Id;
        if (c.Posted && !posted.empty()) {
            EXPECT_EQ(c.Posted, posted[0]) << "id " << c.Id;
        }
    }
    // A running id whose item has no node opens nothing.
    g_Opened.clear();
    Skin_ChatMenuCommand(m_Window, menu, 9, 9, "buddy1");
    EXPECT_TRUE(g_Opened.empty());
    DestroyMenu(menu);
}

TEST_F(SkinCallbacks, ChatMenuBuildCountsRunningIds)
{
    RDF_Resource menuNode = Resource("MENU:CHATROOM");
    Child(menuNode, "MENU:CHATROOM:A");
    Child(menuNode, "MENU:CHATROOM:B");
    HMENU menu = CreatePopupMenu();
    EXPECT_EQ(0, Skin_ChatMenuBuild(menu, "MENU:CHATROOM")) << "no builder yet";

    static RDF_Resource s_Built;
    Skin_SetMenuBuilder([](HMENU target, int* nextId, RDF_ResourceStruct* node) {
        s_Built = node;
        RDF_Cursor cursor = RDF_GetChildren(node);
        while (RDF_Resource child = RDF_Next(cursor))
            AppendMenuA(target, MF_STRING, static_cast<UINT_PTR>((*nextId)++), RDF_GetResourceId(child));
        RDF_DisposeCursor(cursor);
    });
    EXPECT_EQ(2, Skin_ChatMenuBuild(menu, "MENU:CHATROOM"));
    EXPECT_EQ(menuNode, s_Built);
    EXPECT_EQ(2, GetMenuItemCount(menu));
    EXPECT_EQ(1u, GetMenuItemID(menu, 0)) << "running ids start at 1";
    EXPECT_EQ(0, Skin_ChatMenuBuild(menu, "MENU:NOSUCH"));
    DestroyMenu(menu);
}

TEST_F(SkinCallbacks, RoundRegionsOfTheDialogAndFrameSkins)
{
    typedef int (*Setter)(HWND);
    struct Case {
        const char* Name;
        SkinWindow* Skin;
        Setter Set;
        int32_t Round[6];
        bool Region;
    };
    const Case cases[] = {
        {"dialog skin rounded", Skin_GetDialog1Skin(), Skin_SetDialog1Region, {0, 0, 0, 0, 12, 12}, true},
        {"frame skin rounded", Skin_GetDialog2Skin(), Skin_SetDialog2Region, {2, 2, -2, -2, 8, 8}, true},
        {"dialog skin without round info", Skin_GetDialog1Skin(), Skin_SetDialog1Region, {0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        memcpy(c.Skin->RoundInfo, c.Round, sizeof(c.Round));
        EXPECT_EQ(1, c.Set(window)) << c.Name;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        const int kind = GetWindowRgn(window, region);
        EXPECT_EQ(c.Region, kind != ERROR && kind != NULLREGION) << c.Name << ": region kind " << kind;
        if (c.Region) {
            EXPECT_FALSE(PtInRegion(region, 0, 0)) << c.Name << ": the corner is cut";
            EXPECT_TRUE(PtInRegion(region, 60, 40)) << c.Name;
        }
        DeleteObject(region);
        DestroyWindow(window);
        memset(c.Skin->RoundInfo, 0, sizeof(c.Skin->RoundInfo));
    }
}

int NonClientOne(HWND, int)
{
    return 1;
}

int NonClientTwo(HWND, int)
{
    return 2;
}

HBITMAP NoBitmap(int)
{
    return nullptr;
}

TEST_F(SkinCallbacks, WebLibraryGetsTheSixValuesInOrder)
{
    ASSERT_EQ(nullptr, GetModuleHandleA("QpAuto.dll"));
    EXPECT_EQ(0, Skin_SetWebDlgFunc(Skin_SetDialog1Region, NonClientOne, Skin_SetDialog2Region, NonClientTwo,
                                    NoBitmap, 0x30ABBA))
        << "nothing is handed over while the library is not loaded";

    // The library is loaded by its binding; here a double of it from its
    // own folder.
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof(path));
    std::string library(path);
    library = library.substr(0, library.find_last_of('\\')) + "\\weblibrary\\QpAuto.dll";
    HMODULE module = LoadLibraryA(library.c_str());
    ASSERT_NE(nullptr, module) << library;
    EXPECT_EQ(7, Skin_SetWebDlgFunc(Skin_SetDialog1Region, NonClientOne, Skin_SetDialog2Region, NonClientTwo,
                                    NoBitmap, 0x30ABBA))
        << "the setter's own result";
    typedef void* (*GetValue)(int, COLORREF*);
    GetValue get = reinterpret_cast<GetValue>(
        reinterpret_cast<void (*)(void)>(GetProcAddress(module, "WebLibraryDouble_GetValue")));
    ASSERT_NE(nullptr, get);
    const void* expected[] = {reinterpret_cast<void*>(Skin_SetDialog1Region), reinterpret_cast<void*>(NonClientOne),
                              reinterpret_cast<void*>(Skin_SetDialog2Region), reinterpret_cast<void*>(NonClientTwo),
                              reinterpret_cast<void*>(NoBitmap)};
    COLORREF color = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], get(i, &color)) << "value " << i + 1;
    EXPECT_EQ(0x30ABBAu, color) << "value 6";
    FreeLibrary(module);
}

} // namespace
