// The store's further exported services: assertions through the database,
// notifications, finds, release, data sources, the principal store and the
// bookmark writer.
#include "RdfDocFixture.h"
#include "rdfbookmarks.h"
#include "rdfjsec.h"

#include <prio.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

namespace {

using RdfServices = RdfDocTest;

RDF_Resource Parent()
{
    return RDF_GetCoreProperty(RDF_CORE_PARENT);
}

TEST_F(RdfServices, DatabaseAssertionsOnTheInMemoryStore)
{
    RDF_DB db = RDFLib_GetDB();
    const std::string base = "http://svc.test/assert";
    RDF_Resource reply = Make(base, Document("<child href=\"a\" name=\"A\" />"));
    RDF_Resource a = Find(base + "#a");
    RDF_Resource list = RDF_GetResultList(reply);
    RDF_Resource name = RDF_GetCoreProperty(RDF_CORE_NAME);
    RDF_Resource b = RDF_GetResource(db, (base + "#b").c_str(), 1);

    EXPECT_EQ(0, RDF_Assert(db, b, Parent(), list, RDF_RESOURCE_TYPE)) << "the store takes no database asserts";
    EXPECT_EQ(0, RDF_AssertFalse(db, b, Parent(), list, RDF_RESOURCE_TYPE));
    EXPECT_EQ(base + "#a", Children(list));
    EXPECT_EQ(1, RDF_HasAssertion(db, a, Parent(), list, RDF_RESOURCE_TYPE, 1));
    EXPECT_EQ(1, RDF_HasAssertion(db, a, name, const_cast<char*>("A"), RDF_STRING_TYPE, 1));
    EXPECT_EQ(1, RDF_HasAssertion(db, a, name, const_cast<char*>(""), RDF_STRING_TYPE, 1)) << "empty matches any";
    EXPECT_EQ(0, RDF_HasAssertion(db, a, name, const_cast<char*>("B"), RDF_STRING_TYPE, 1));
    EXPECT_EQ(0, RDF_HasAssertion(db, a, Parent(), list, RDF_RESOURCE_TYPE, 0));
    EXPECT_EQ(0, RDF_Unassert(db, a, Parent(), list, RDF_RESOURCE_TYPE)) << "held but not removable";
    EXPECT_EQ(base + "#a", Children(list));
    EXPECT_EQ(1, RDF_Unassert(db, b, Parent(), list, RDF_RESOURCE_TYPE)) << "held by nobody";
    EXPECT_EQ(1, RDF_CanAssert(db, a, name, nullptr, RDF_STRING_TYPE));
    EXPECT_EQ(1, RDF_CanAssertFalse(db, a, name, nullptr, RDF_STRING_TYPE));
    EXPECT_EQ(1, RDF_CanUnassert(db, a, name, nullptr, RDF_STRING_TYPE));
    EXPECT_EQ(0, RDF_Update(db, a));
    EXPECT_EQ(base + "#a", Children(list));
}

struct Heard {
    std::vector<std::string> Events;
};

void Listen(RDF_Event* event, void* userData)
{
    static_cast<Heard*>(userData)->Events.push_back(std::to_string(event->Kind) + " "
                                                    + RDF_GetResourceId(event->Subject));
}

TEST_F(RdfServices, NotifiablesHearDeletionsFromReplies)
{
    RDF_DB db = RDFLib_GetDB();
    const std::string base = "http://svc.test/notify";
    Heard heard;
    RDF_Event filter = {};
    filter.Kind = RDF_EVENT_UNASSERT;
    filter.Property = Parent();
    RDF_Notifiable* handle = RDF_AddNotifiable(db, Listen, &filter, &heard);
    ASSERT_NE(nullptr, handle);
    Make(base, Document("<child href=\"x\" name=\"X\" /><child href=\"y\" />"));
    EXPECT_TRUE(heard.Events.empty()) << "additions are not reported";
    Make(base, Document("<child href=\"x\" name=\"\" tv=\"delete\" />"));
    ASSERT_EQ(1u, heard.Events.size()) << "the name removal does not match the filter";
    EXPECT_EQ("2 " + base + "#x", heard.Events[0]);
    RDF_DeleteAllArcs(db, Find(base + "#y"));
    ASSERT_EQ(2u, heard.Events.size());
    EXPECT_EQ("2 " + base + "#y", heard.Events[1]);
    EXPECT_EQ("", ResultIds(Find(base + "#" RDF_ROOT_NAME)));
    EXPECT_EQ(0, RDF_DeleteNotifiable(handle));
    Make(base, Document("<child href=\"z\" /><child href=\"z\" tv=\"delete\" />"));
    EXPECT_EQ(2u, heard.Events.size());
}

TEST_F(RdfServices, FindMatchesCaseBlindAndGrowsWithoutLimit)
{
    const std::string base = "http://svc.test/find";
    std::string items;
    // Past 65,535 bytes of results: 9,000 pointers.
    for (int i = 0; i < 9000; ++i)
        items += "<child href=\"f" + std::to_string(i) + "\" name=\"" + (i % 3 ? "AbZ" : "abc") + std::to_string(i) + "\" />";
    Make(base, Document(items + "<child href=\"other\" name=\"xab\" />"));
    RDF_Resource name = RDF_GetCoreProperty(RDF_CORE_NAME);
    auto found = [&](RDF_CoreIndex op, const char* value, RDF_Resource property) {
        std::set<std::string> ids;
        RDF_Cursor c = RDF_Find(property, RDF_GetCoreProperty(op), const_cast<char*>(value), RDF_STRING_TYPE);
        EXPECT_EQ(RDF_STRING_TYPE, RDF_CursorValueType(c));
        while (void* r = RDF_NextValue(c))
            ids.insert(RDF_GetResourceId(static_cast<RDF_Resource>(r)));
        EXPECT_EQ(nullptr, RDF_NextValue(c));
        EXPECT_EQ(nullptr, RDF_ValueDataSource(c));
        RDF_DisposeCursor(c);
        return ids;
    };
    std::set<std::string> ab = found(RDF_CORE_STRINGSTARTSWITH, "AB", name);
    EXPECT_EQ(9000u, ab.size());
    EXPECT_EQ(0u, ab.count(base + "#other"));
    EXPECT_EQ(1u, found(RDF_CORE_STRINGEQUALS, "ABC0", name).count(base + "#f0"));
    EXPECT_EQ(900u, found(RDF_CORE_STRINGENDSWITH, "9", name).size());
    EXPECT_EQ(1u, found(RDF_CORE_SUBSTRING, "XAB", name).size());
    std::set<std::string> byId = found(RDF_CORE_STRINGENDSWITH, "#OTHER", nullptr);
    EXPECT_EQ(std::set<std::string>{base + "#other"}, byId);
    EXPECT_TRUE(found(RDF_CORE_PARENT, "ab", name).empty()) << "not an operator";
    EXPECT_EQ(0, RDF_CursorValueType(nullptr));
}

TEST_F(RdfServices, ReleaseFreesOnlyWhatNothingHolds)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource kept = RDF_GetResource(db, "svc:kept", 1);
    RDF_SetProperty(kept, "name", "k");
    EXPECT_EQ(0, RDF_ReleaseResource(db, kept));
    EXPECT_EQ(kept, Find("svc:kept")) << "it still has assertions";
    RDF_Resource property = RDF_GetResource(db, "svc:onlyAProperty", 1);
    RDF_SetProperty(kept, "svc:onlyAProperty", "v");
    RDF_ReleaseResource(db, property);
    EXPECT_EQ(property, Find("svc:onlyAProperty")) << "assertions name it as their property";
    RDF_ReleaseResource(db, RDF_GetCoreProperty(RDF_CORE_SUMMARY));
    EXPECT_NE(nullptr, Find("summary"));
    RDF_GetResource(db, "svc:loose", 1);
    RDF_ReleaseResource(db, Find("svc:loose"));
    EXPECT_EQ(nullptr, Find("svc:loose")) << "an unused resource is freed";
}

TEST_F(RdfServices, FurtherDataSources)
{
    RDF_DB db = RDFLib_GetDB();
    EXPECT_EQ(RDF_GetRemoteStore(), RDF_AddDataSource(db, "rdf:remoteStore"));
    EXPECT_EQ(1u, db->NumSources) << "not added twice";
    EXPECT_EQ(nullptr, RDF_AddDataSource(db, "mailbox://x"));
    RDF_DataSource* remote = RDF_AddDataSource(db, "http://svc.test/remote.rdf");
    ASSERT_NE(nullptr, remote);
    EXPECT_EQ(2u, db->NumSources);
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(nullptr, RDF_AddDataSource(db, ("http://svc.test/more" + std::to_string(i)).c_str()));
    EXPECT_EQ(8u, db->NumSources);

    RDF_Resource folder = RDF_GetResource(db, "http://svc.test/remote.rdf#folder", 1);
    RDF_SetContainer(folder, 1);
    RDF_Cursor c = RDF_GetSources(db, folder, Parent(), RDF_RESOURCE_TYPE, 1);
    EXPECT_EQ(nullptr, c) << "the file behind an http id cannot be opened, so nothing is fetched";
    RDF_Resource child = RDF_GetResource(db, "svc:child", 1);
    RDF_StoreAssert(remote, child, Parent(), folder, RDF_RESOURCE_TYPE, 1);
    c = RDF_GetSources(db, folder, Parent(), RDF_RESOURCE_TYPE, 1);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(child, RDF_NextValue(c));
    EXPECT_STREQ("http://svc.test/remote.rdf", RDF_ValueDataSource(c));
    RDF_DisposeCursor(c);

    for (int i = 0; i < 6; ++i)
        RDF_ReleaseDataSource(db, db->Sources[db->NumSources - 1]);
    EXPECT_EQ(0, RDF_ReleaseDataSource(db, remote));
    EXPECT_EQ(1u, db->NumSources);
    EXPECT_EQ(nullptr, RDF_AssertionAt(child->SubjectList)) << "the released store took its assertions along";
}

TEST_F(RdfServices, PrincipalStoreWithoutItsDatabase)
{
    char* url = RDFJSec_GetPrincipalURLString("codebase");
    EXPECT_STREQ("jsecprin:codebase", url);
    RDF_Free(url);
    RDF_Resource principal = RDF_GetResource(RDFLib_GetDB(), "jsecprin:codebase", 1);
    char* id = RDFJSec_PrincipalID(principal);
    EXPECT_STREQ("codebase", id);
    RDF_Free(id);
    EXPECT_STREQ("jsecprin:codebase", RDFJSec_PrincipalUseID(principal));
    EXPECT_EQ(0, RDFJSec_InitPrivilegeDB());
    EXPECT_EQ(1, RDFJSec_AddPrincipal(principal));
    EXPECT_EQ(nullptr, RDFJSec_NewPrincipal("x"));
    EXPECT_EQ(nullptr, RDFJSec_ListAllPrincipals());
    EXPECT_EQ(nullptr, RDFJSec_NextPrincipal(nullptr));
    EXPECT_EQ(0, RDFJSec_ReleaseCursor(nullptr));
    EXPECT_EQ(1, RDFJSec_SetPrincipalAttribute(principal, "a", const_cast<char*>("v")));
    EXPECT_EQ(nullptr, RDF_AssertionAt(principal->SubjectList)) << "nothing is written anywhere";
    EXPECT_EQ(nullptr, RDFJSec_GetPrincipalURLString(nullptr));
}

// An NSPR file whose writes land in a string, so the writer's bytes are
// seen without the file system.
struct MemoryFile {
    static PRInt32 Write(PRFileDesc* fd, const void* buf, PRInt32 amount)
    {
        reinterpret_cast<MemoryFile*>(fd->secret)->Text.append(static_cast<const char*>(buf),
                                                               static_cast<size_t>(amount));
        return amount;
    }

    MemoryFile()
    {
        m_Methods = *PR_GetDefaultIOMethods();
        m_Methods.write = Write;
        Desc = PR_CreateIOLayerStub(PR_GetUniqueIdentity("rdf memory file"), &m_Methods);
        if (Desc)
            Desc->secret = reinterpret_cast<PRFilePrivate*>(this);
    }

    ~MemoryFile()
    {
        if (Desc) {
            Desc->secret = nullptr;
            Desc->dtor(Desc);
        }
    }

    PRFileDesc* Desc = nullptr;
    std::string Text;

private:
    PRIOMethods m_Methods;
};

TEST_F(RdfServices, BookmarkFileOfAContainerTree)
{
    RDF_DB db = RDFLib_GetDB();
    const std::string base = "http://svc.test/bm.html";
    RDF_Resource root = Make(base, "<A HREF=\"http://a.test/\">A</A><HR><DT><H3 ADD_DATE=\"12\">Box</H3>"
                                   "<DL><A HREF=\"http://b.test/\">B</A></DL>");
    RDF_SetProperty(root, "name", "Marks");
    MemoryFile file;
    ASSERT_NE(nullptr, file.Desc);
    HT_WriteOutAsBookmarks(db, file.Desc, root);
    const std::string& text = file.Text;
    RDF_Cursor c = RDF_GetChildren(root);
    std::string a = RDF_GetResourceId(RDF_Next(c));
    std::string sep = RDF_GetResourceId(RDF_Next(c));
    RDF_DisposeCursor(c);
    std::string b = RDF_GetResourceId(RDF_Next(RDF_GetChildren(Find("12Box.rdf"))));
    EXPECT_EQ("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<!-- This is an automatically generated file.\n"
              "It will be read and overwritten.\nDo Not Edit! -->\n<TITLE>Marks</TITLE>\n<H1>Marks</H1>\n<DL><p>\n"
              "    <DT><A HREF=\"" + a + "\" ADD_DATE=\"\" LAST_VISIT=\"" + a + "\" LAST_MODIFIED=\"" + a + "\">A</A>\n"
              "<DD>" + a + "\n"
              "    <HR>\n"
              "    <DT><H3 ADD_DATE=\"12\">Box</H3>\n    <DL><p>\n"
              "        <DT><A HREF=\"" + b + "\" ADD_DATE=\"\" LAST_VISIT=\"" + b + "\" LAST_MODIFIED=\"" + b + "\">B</A>\n"
              "<DD>" + b + "\n"
              "    </DL><p>\n</DL>\n",
              text);
    EXPECT_TRUE(RDF_IsSeparator(sep.c_str()));

    RDF_AppendChild(Find("12Box.rdf"), Find("12Box.rdf"));
    MemoryFile again;
    HT_WriteOutAsBookmarks(db, again.Desc, root);
    EXPECT_EQ(text, again.Text) << "a folder inside itself is left out";
}

} // namespace
