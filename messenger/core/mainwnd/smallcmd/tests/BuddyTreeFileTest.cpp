#include "BuddyTreeFile.h"

#include "LangResIds.h"
#include "ResString.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

RDF_Resource Root()
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 1), 1);
}

// The tree below a folder as text: folders by name, users by id and
// nickname, one line each, indented by depth.
std::string Describe(RDF_Resource folder, int depth = 0)
{
    std::string text;
    RDF_Cursor children = RDF_GetChildren(folder);
    while (RDF_Resource child = RDF_Next(children)) {
        text += std::string(depth * 2, ' ');
        if (RDF_IsContainer(child)) {
            const char* name = RDF_GetProperty(child, "name");
            text += std::string("[") + (name ? name : "?") + "]\n" + Describe(child, depth + 1);
        } else {
            const char* nick = RDF_GetProperty(child, "NickName");
            text += std::string(RDF_GetResourceId(child)) + " " + (nick ? nick : "") + "\n";
        }
    }
    RDF_DisposeCursor(children);
    return text;
}

// The list of a user: a group of friends with two buddies, one of whose
// names needs escaping, a sub-group, and a buddy at the top.
const char kList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child><Topic id=\"g1\" name=\"&lt;Friends&gt; &amp; co\">\n"
    "  <child href=\"pmtp:///bob@home.net\" NickName=\"Bob &quot;B&quot;\" />\n"
    "  <child href=\"pmtp:///carol@home.net\" NickName=\"\xC4\xB3\xB7\xD1\" />\n"
    "  <child><Topic id=\"g2\" name=\"Work\">\n"
    "    <child href=\"pmtp:///dave@home.net\" NickName=\"Dave\" />\n"
    "  </Topic></child>\n"
    "</Topic></child>\n"
    "<child href=\"pmtp:///erin@home.net\" NickName=\"Erin\" />\n"
    "</Topic>\n</RDF:RDF>\n";

class BuddyTreeFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RDFLib_Initialize(); }

    void SetUp() override
    {
        RDF_RemoveChildren(Root());
        Test_WriteFile(m_Folder.File("start.rdf"), kList);
        ASSERT_EQ(1, Main_ImportBuddyTreeFile(m_Folder.File("start.rdf").c_str()));
        m_Start = Describe(Root());
        ASSERT_NE(std::string::npos, m_Start.find("[<Friends> & co]\n")) << m_Start;
        ASSERT_NE(std::string::npos, m_Start.find("    pmtp:///dave@home.net Dave\n")) << m_Start;
    }

    CTempProgramFolder m_Folder;
    std::string m_Start;
};

TEST_F(BuddyTreeFileTest, ExportThenImportGivesTheSameList)
{
    const std::string path = m_Folder.File("backup.rdf");
    ASSERT_EQ(1, Main_ExportBuddyTreeFile(path.c_str()));
    RDF_RemoveChildren(Root());
    ASSERT_EQ(1, Main_ImportBuddyTreeFile(path.c_str())) << Test_ReadFile(path);
    EXPECT_EQ(m_Start, Describe(Root())) << Test_ReadFile(path);
}

TEST_F(BuddyTreeFileTest, AMalformedFileIsRefusedAndChangesNothing)
{
    struct Case {
        const char* Name;
        const char* Text;
    } cases[] = {
        {"not RDF at all", "name,id\nbob,bob@home.net\n"},
        {"no result list", "<RDF:RDF>\n<Topic id=\"Other\">\n<child href=\"x\" /></Topic>\n</RDF:RDF>\n"},
        {"an empty list", "<RDF:RDF>\n<Topic id=\"ResultList\">\n</Topic>\n</RDF:RDF>\n"},
        {"an empty file", ""},
    };
    for (const Case& c : cases) {
        const std::string path = m_Folder.File("bad.rdf");
        Test_WriteFile(path, c.Text);
        EXPECT_EQ(0, Main_ImportBuddyTreeFile(path.c_str())) << c.Name;
        EXPECT_EQ(m_Start, Describe(Root())) << c.Name;
    }
    EXPECT_EQ(0, Main_ImportBuddyTreeFile(m_Folder.File("missing.rdf").c_str()));
    EXPECT_EQ(m_Start, Describe(Root())) << "a missing file";
}

TEST_F(BuddyTreeFileTest, AFileHoldingTheListRootItselfIsRefusedBeforeItChangesTheList)
{
    const std::string rootId = Util_GetResString(IDS_RES_BUDDYLIST, 1);
    const std::string path = m_Folder.File("root.rdf");
    Test_WriteFile(path, "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"" + rootId +
                             "\" name=\"all\"><child href=\"pmtp:///zed@home.net\" /></Topic></child>\n"
                             "<child href=\"pmtp:///fay@home.net\" NickName=\"Fay\" />\n</Topic>\n</RDF:RDF>\n");
    EXPECT_EQ(0, Main_ImportBuddyTreeFile(path.c_str()));
    EXPECT_EQ(m_Start, Describe(Root()));
}

TEST_F(BuddyTreeFileTest, AFolderThatHoldsItselfIsCopiedToABoundedDepth)
{
    RDF_Resource loop = RDF_MakeTempResource();
    RDF_SetProperty(loop, "name", "loop");
    RDF_AppendChild(loop, RDF_GetBuddyResource("bob@home.net", 1));
    RDF_AppendChild(loop, loop);
    RDF_Resource copy = Main_CopyResourceTree(loop);
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("loop", RDF_GetProperty(copy, "name"));
    int depth = 0;
    for (RDF_Resource level = copy; level; ++depth) {
        RDF_Resource next = nullptr;
        RDF_Cursor children = RDF_GetChildren(level);
        while (RDF_Resource child = RDF_Next(children))
            if (RDF_IsContainer(child))
                next = child;
        RDF_DisposeCursor(children);
        level = next;
    }
    EXPECT_GT(depth, 1);
    EXPECT_LE(depth, 40) << "the copy ends";
}

}  // namespace
