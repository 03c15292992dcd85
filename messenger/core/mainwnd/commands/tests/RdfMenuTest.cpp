#include "ProgramCommands.h"

#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each item of the menu as "text|id|flags" lines, submenus indented.
std::string Describe(HMENU menu, int depth = 0)
{
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char label[128] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_DATA;
        info.dwTypeData = label;
        info.cch = sizeof label;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        text += std::string(depth * 2, ' ');
        if (info.fType & MFT_SEPARATOR) {
            text += "---\n";
            continue;
        }
        text += std::string(label) + "|" + (info.hSubMenu ? "sub" : std::to_string(info.wID));
        if (info.fState & MFS_CHECKED)
            text += "|checked";
        if (info.fType & MFT_MENUBARBREAK)
            text += "|break";
        if (!info.hSubMenu && info.dwItemData)
            text += "|" + std::string(RDF_GetPropertyUrl(reinterpret_cast<RDF_Resource>(info.dwItemData), "url"));
        text += "\n";
        if (info.hSubMenu)
            text += Describe(info.hSubMenu, depth + 1);
    }
    return text;
}

TEST(RdfMenu, FoldersSeparatorsAndLinksWithRunningIds)
{
    RDFLib_Initialize();
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"news\" name=\"News\\tCtrl+N\" url=\"http://svc/news\" />\n"
        "<child href=\"sep\" type=\"SEPARATOR\" />\n"
        "<child><Topic id=\"more\" name=\"More\">\n"
        "  <child href=\"a\" name=\"A\" url=\"http://svc/a\" type=\"MENUBARBREAK\" />\n"
        "  <child href=\"nolink\" name=\"No link\" />\n"
        "</Topic></child>\n"
        "<child href=\"b\" name=\"B\" url=\"http://svc/b\" />\n"
        "</Topic>\n</RDF:RDF>\n";
    RDF_Resource doc = RDF_MakeResource("http://svc/menu", text.c_str(), static_cast<ptrdiff_t>(text.size()));
    RDF_Resource list = RDF_GetResultList(doc);
    ASSERT_NE(nullptr, list);
    HMENU menu = CreatePopupMenu();
    int nextId = 5;
    BuildMenuFromRdf(menu, &nextId, list, "http://svc/b");
    EXPECT_EQ(8, nextId) << "three items with links";
    EXPECT_EQ("News\tCtrl+N|5|http://svc/news\n"
              "---\n"
              "More|sub\n"
              "  A|6|break|http://svc/a\n"
              "B|7|checked|http://svc/b\n",
              Describe(menu));
    DestroyMenu(menu);
}

TEST(RdfMenu, AFolderThatHoldsItselfEnds)
{
    RDFLib_Initialize();
    RDF_Resource loop = RDF_MakeTempResource();
    RDF_SetProperty(loop, "name", "loop");
    RDF_AppendChild(loop, loop);
    RDF_Resource top = RDF_MakeTempResource();
    RDF_AppendChild(top, loop);
    HMENU menu = CreatePopupMenu();
    int nextId = 1;
    BuildMenuFromRdf(menu, &nextId, top, nullptr);
    EXPECT_EQ(1, nextId);
    EXPECT_EQ(1, GetMenuItemCount(menu));
    DestroyMenu(menu);
}

}  // namespace
