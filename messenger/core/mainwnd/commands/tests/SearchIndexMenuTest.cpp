#include "SearchIndexMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "title|id|checked" per item.
std::string Describe(HMENU menu)
{
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char label[128] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = label;
        info.cch = sizeof label;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        text += std::string(label) + "|" + std::to_string(info.wID) + ((info.fState & MFS_CHECKED) ? "|checked" : "") +
            "\n";
    }
    return text;
}

RDF_Resource List(const char* url, const std::string& children)
{
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + children + "</Topic>\n</RDF:RDF>\n";
    return RDF_GetResultList(RDF_MakeResource(url, text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

TEST(SearchIndexMenu, OneItemPerIndexTheBoxEngineChecked)
{
    ASSERT_TRUE(RDFLib_Initialize());
    RDF_Resource list = List("http://svc/index",
                             "<child href=\"http://find.test/web?q=\" Title=\"Web\" />\n"
                             "<child href=\"http://find.test/news?q=\" Title=\"News\" BrowserType=\"External\" />\n"
                             "<child href=\"http://find.test/pic?q=\" Title=\"Pictures\" BrowserType=\"internal\" />\n");
    ASSERT_NE(nullptr, list);
    const struct {
        const char* Engine;
        const char* Menu;
    } cases[] = {
        {"http://find.test/news?q=", "Web|1\nNews|2|checked\nPictures|3\n"},
        {"http://elsewhere/?q=", "Web|1\nNews|2\nPictures|3\n"},
        {"", "Web|1\nNews|2\nPictures|3\n"},
    };
    for (const auto& c : cases) {
        HMENU menu = Ticker_BuildSearchIndexMenu(list, c.Engine);
        ASSERT_NE(nullptr, menu);
        EXPECT_EQ(c.Menu, Describe(menu)) << c.Engine;
        DestroyMenu(menu);
    }

    HMENU menu = Ticker_BuildSearchIndexMenu(list, nullptr);
    const struct {
        int Id;
        const char* Engine;  // null: no index
        int Inside;
    } picks[] = {
        {1, "http://find.test/web?q=", 1},
        {2, "http://find.test/news?q=", 0},
        {3, "http://find.test/pic?q=", 1},
        {0, nullptr, 0},
        {4, nullptr, 0},
    };
    for (const auto& p : picks) {
        RDF_Resource index = Ticker_SearchIndexOf(menu, p.Id);
        if (!p.Engine) {
            EXPECT_EQ(nullptr, index) << p.Id;
            continue;
        }
        ASSERT_NE(nullptr, index) << p.Id;
        EXPECT_STREQ(p.Engine, RDF_GetResourceUrl(index));
        EXPECT_EQ(p.Inside, Ticker_IndexOpensInside(index)) << p.Id;
    }
    DestroyMenu(menu);
}

TEST(SearchIndexMenu, NoListOrAnEmptyOneGivesNoMenu)
{
    ASSERT_TRUE(RDFLib_Initialize());
    EXPECT_EQ(nullptr, Ticker_BuildSearchIndexMenu(nullptr, ""));
    EXPECT_EQ(nullptr, Ticker_BuildSearchIndexMenu(List("http://svc/empty", ""), ""));
}

}  // namespace
