// The user's own items of the user menu, read from MyMenu.rdf.
#include "UserMenu.h"

#include "MainCmdIds.h"
#include "ResString.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The items of a menu as (id, text).
std::vector<std::pair<UINT, std::string>> Items(HMENU menu)
{
    std::vector<std::pair<UINT, std::string>> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[128] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.emplace_back(GetMenuItemID(menu, i), text);
    }
    return items;
}

class UserMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }
    void SetUp() override { m_Menu = CreatePopupMenu(); }
    void TearDown() override { DestroyMenu(m_Menu); }
    CTempProgramFolder m_Folder;
    HMENU m_Menu = nullptr;
};

TEST_F(UserMenuTest, EntriesWithANameAndACommandIdAreAddedInFileOrder)
{
    const std::string hidden = Util_GetResString(IDS_USERMENU_HIDDEN_ID, 0);
    ASSERT_FALSE(hidden.empty());
    const std::string path = m_Folder.File("MyMenu.rdf");
    Test_WriteFile(path, "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                         "<child href=\"menu:home\" name=\"\xC8\xA8 \xC6\xE4\xC0\xCC\xC1\xF6\" CmdID=\"40149\" />\n"
                         "<child href=\"" + hidden + "\" name=\"never shown\" CmdID=\"40031\" />\n"
                         "<child href=\"menu:noid\" name=\"no command\" />\n"
                         "<child href=\"menu:noname\" CmdID=\"40055\" />\n"
                         "<child href=\"menu:word\" name=\"a word\" CmdID=\"abc\" />\n"
                         "<child href=\"menu:tail\" name=\"a number and more\" CmdID=\"40055x\" />\n"
                         "<child href=\"menu:big\" name=\"beyond a command id\" CmdID=\"70000\" />\n"
                         "<child href=\"menu:zero\" name=\"zero\" CmdID=\"0\" />\n"
                         "<child href=\"menu:weather\" name=\"Weather\" CmdID=\"40406\" />\n"
                         "</Topic>\n</RDF:RDF>\n");
    AppendMenuA(m_Menu, MF_STRING, 40475, "fixed");
    EXPECT_EQ(2, Main_AppendUserMenuItems(m_Menu, path.c_str()));
    const std::vector<std::pair<UINT, std::string>> expected = {
        {40475, "fixed"}, {40149, "\xC8\xA8 \xC6\xE4\xC0\xCC\xC1\xF6"}, {40406, "Weather"}};
    EXPECT_EQ(expected, Items(m_Menu));
}

TEST_F(UserMenuTest, AMissingOrBrokenFileAddsNothing)
{
    const std::string broken = m_Folder.File("broken.rdf");
    Test_WriteFile(broken, "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"menu:a\" name=");
    const std::string missing = m_Folder.File("missing.rdf");
    for (const std::string& path : {missing, broken}) {
        EXPECT_EQ(0, Main_AppendUserMenuItems(m_Menu, path.c_str())) << path;
        EXPECT_EQ(0, GetMenuItemCount(m_Menu)) << path;
    }
}

}  // namespace
