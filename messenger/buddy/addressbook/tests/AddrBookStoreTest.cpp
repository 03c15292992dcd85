// The book's file, its merge with the buddy list, and the import.
#include "AddrBookFixture.h"

#include "AddrBookColumns.h"
#include "AddrBookIds.h"
#include "ResString.h"
#include "AddrBookStore.h"
#include "LangResIds.h"
#include "ProgramFolders.h"
#include "Session.h"
#include "rdflib.h"

#include <set>

namespace {

std::vector<std::string> EntryIds(RDF_Resource list)
{
    std::vector<std::string> ids;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children))
        ids.push_back(RDF_GetResourceId(child));
    RDF_DisposeCursor(children);
    return ids;
}

std::string Property(RDF_Resource r, const char* name)
{
    const char* value = RDF_GetProperty(r, name);
    return value ? value : "(none)";
}

}  // namespace

class AddrBookStoreTest : public CAddrBookTest {};

TEST_F(AddrBookStoreTest, SavedFileHasTableOrderEscapedNonEmptyKeysAndLoadsBack)
{
    RDF_Resource list = AddrBook_Load();
    ASSERT_NE(nullptr, list);
    RDF_Resource dan = User("dan-rt@quill.example", {{"ABNotes", "likes <tea> & \"cake\""},
                                                     {"ID", "dan-rt@quill.example"},
                                                     {"ABHandPhone", ""},
                                                     {ADDRBOOK_DISPLAY_NAME, "Dan"},
                                                     {"ABRealName", "dan@mail.example"}});
    RDF_AppendChild(list, dan);
    ASSERT_EQ(1, AddrBook_Save());

    const std::string text = Test_ReadFile(BookPath());
    const std::string expected =
        "<child href=\"pmtp:///dan-rt@quill.example\" ABDisplayName=\"Dan\" ID=\"dan-rt@quill.example\" "
        "ABRealName=\"dan@mail.example\" ABNotes=\"likes &lt;tea&gt; &amp; &quot;cake&quot;\" />";
    EXPECT_NE(std::string::npos, text.find(expected)) << "file:\n" << text;
    EXPECT_EQ(0u, text.find("<RDF:RDF>")) << text;
    EXPECT_EQ(std::string::npos, text.find("ABHandPhone")) << "an empty value is not written";

    // A new run: the values come back from the file alone.
    for (const char* key : {"ABNotes", "ID", ADDRBOOK_DISPLAY_NAME, "ABRealName"})
        RDF_SetProperty(dan, key, "");
    RDF_RemoveChildren(list);
    AddrBook_Reset();
    list = AddrBook_Load();
    ASSERT_EQ(std::vector<std::string>{"pmtp:///dan-rt@quill.example"}, EntryIds(list));
    EXPECT_EQ("likes <tea> & \"cake\"", Property(dan, "ABNotes"));
    EXPECT_EQ("Dan", Property(dan, ADDRBOOK_DISPLAY_NAME));
    EXPECT_EQ("dan@mail.example", Property(dan, "ABRealName"));
}

TEST_F(AddrBookStoreTest, BuddiesMergeWithTheirGroupPathsAndNicknames)
{
    RDF_Resource friends = Group(nullptr, "Friends");
    RDF_Resource work = Group(nullptr, "Work");
    RDF_Resource team = Group(work, "Team");
    RDF_Resource eve = User("eve-mg", {{"NickName", "Evie"}});
    RDF_Resource fay = User("fay-mg");
    RDF_AppendChild(friends, eve);
    RDF_AppendChild(team, eve);
    RDF_AppendChild(m_BuddyRoot, fay);

    RDF_Resource list = AddrBook_Load();
    const std::string root = Util_GetResString(IDS_AB_BUDDY_PATH, 0);
    const std::set<std::string> entries = [&] {
        std::vector<std::string> ids = EntryIds(list);
        return std::set<std::string>(ids.begin(), ids.end());
    }();
    EXPECT_EQ(2u, entries.size());
    EXPECT_TRUE(entries.count(RDF_GetResourceId(eve)));
    EXPECT_TRUE(entries.count(RDF_GetResourceId(fay)));
    EXPECT_EQ(root + "/Friends," + root + "/Work/Team", Property(eve, "PBuddyDirectories"));
    EXPECT_EQ(root, Property(fay, "PBuddyDirectories"));
    EXPECT_EQ("Evie", Property(eve, "ABNickName"));
    EXPECT_EQ(0u, Property(eve, "QPN").find("eve-mg")) << Property(eve, "QPN");

    // A second load merges again without doubling paths or rows.
    list = AddrBook_Load();
    EXPECT_EQ(2u, EntryIds(list).size());
    EXPECT_EQ(root + "/Friends," + root + "/Work/Team", Property(eve, "PBuddyDirectories"));
}

TEST_F(AddrBookStoreTest, ReadOnlyBookIsReplacedAndFailureIsReported)
{
    RDF_Resource list = AddrBook_Load();
    RDF_AppendChild(list, User("gus-ro", {{"ID", "gus-ro"}}));
    Test_WriteFile(BookPath(), "old");
    SetFileAttributesA(BookPath().c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(1, AddrBook_Save()) << "a read-only book is written all the same";
    EXPECT_NE(std::string::npos, Test_ReadFile(BookPath()).find("gus-ro"));

    // A book that cannot be replaced (a folder of that name) reports it.
    DeleteFileA(BookPath().c_str());
    ASSERT_TRUE(CreateDirectoryA(BookPath().c_str(), nullptr));
    EXPECT_EQ(0, AddrBook_Save());
    RemoveDirectoryA(BookPath().c_str());
}

TEST_F(AddrBookStoreTest, StarIdKeepsItsFilesInAHashFolder)
{
    AddrBook_Reset();
    g_Session.SetCredentials("*star", "pw");
    AddrBook_Load();
    EXPECT_NE(std::string::npos, BookPath().find("\\#star\\addressbook.rdf")) << BookPath();
    EXPECT_EQ(1, AddrBook_Save());
    EXPECT_TRUE(Test_Exists(BookPath()));
}

TEST_F(AddrBookStoreTest, ImportTakesOnlyContactDetailsOfUserEntries)
{
    RDF_Resource hal = User("hal-im", {{"url", "http://10.0.0.5:7979"}, {"Status", "Online"}, {"IsPrivateIP", "0"}});
    RDF_Resource list = AddrBook_Load();
    const std::string path = m_Folder->File("import.rdf");
    Test_WriteFile(path,
                   "<RDF:RDF>\n<Topic id=\"ResultList\" >\n"
                   "<child href=\"pmtp:///hal-im\" url=\"http://evil.example:80\" Status=\"Offline\" "
                   "IsPrivateIP=\"1\" ABNotes=\"met at work\" ABHomePhone=\"123\" />\n"
                   "<child href=\"http://other/x\" ABNotes=\"not a user\" />\n"
                   "\n</Topic>\n</RDF:RDF>\n");
    EXPECT_EQ(1, AddrBook_ImportFile(path.c_str()));
    EXPECT_EQ(std::vector<std::string>{"pmtp:///hal-im"}, EntryIds(list));
    EXPECT_EQ("met at work", Property(hal, "ABNotes"));
    EXPECT_EQ("123", Property(hal, "ABHomePhone"));
    EXPECT_EQ("http://10.0.0.5:7979", Property(hal, "url")) << "an import never moves a buddy's address";
    EXPECT_EQ("Online", Property(hal, "Status"));
    EXPECT_EQ("0", Property(hal, "IsPrivateIP"));
    RDF_Resource other = RDF_GetResource(RDFLib_GetDB(), "http://other/x", 0);
    EXPECT_TRUE(!other || Property(other, "ABNotes") == "(none)");

    EXPECT_EQ(-1, AddrBook_ImportFile(m_Folder->File("missing.rdf").c_str()));
    Test_WriteFile(m_Folder->File("plain.rdf"), "just text");
    EXPECT_EQ(-1, AddrBook_ImportFile(m_Folder->File("plain.rdf").c_str()));
    EXPECT_EQ(1u, EntryIds(list).size()) << "a failed import changes nothing";
}
