#include "RdfDocFixture.h"

#include "ServiceLink.h"
#include "ValueCipher.h"

#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using RdfLib = RdfDocTest;

// The blank-separated ids with the prefix taken off those that have it.
std::string Unprefixed(const std::string& ids, const std::string& prefix)
{
    std::string result;
    size_t start = 0;
    while (start < ids.size()) {
        size_t end = ids.find(' ', start);
        if (end == std::string::npos)
            end = ids.size();
        std::string id = ids.substr(start, end - start);
        if (id.compare(0, prefix.size(), prefix) == 0)
            id.erase(0, prefix.size());
        result += (result.empty() ? "" : " ") + id;
        start = end + 1;
    }
    return result;
}

void QualifyHome(char* id, size_t size)
{
    if (!strchr(id, '@') && strlen(id) + 11 < size)
        strcat(id, "@home.test");
}

TEST_F(RdfLib, ResultListsAccumulateAcrossRepliesToOneUrl)
{
    const std::string base = "http://lib.test/search";
    RDF_Resource first = Make(base, Document("<child href=\"a\" /><child href=\"b\" name=\"old\" />"));
    RDF_Resource second = Make(base, Document("<child href=\"b\" name=\"new\" /><child href=\"c\" />"));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(base + "#a " + base + "#b " + base + "#c", ResultIds(second));
    EXPECT_EQ("new", Prop(Find(base + "#b"), "name"));
    EXPECT_EQ(base + "#a", RDF_GetResourceId(RDF_GetFirstResult(second)));
    RDF_RemoveChildren(RDF_GetResultList(second));
    EXPECT_EQ("", ResultIds(second));
    EXPECT_NE(nullptr, Find(base + "#a")) << "resources live on after unlinking";
}

// A reply to a request: each list the reply names under its own URL holds
// what this reply lists; lists named elsewhere still gather.
TEST_F(RdfLib, AReplyReplacesTheListsItNamesUnderItsUrl)
{
    const std::string tooLong = "<child href=\"x\" note=\"" + std::string(RDF_MAX_TOKEN + 1, 'n') + "\" />";
    struct Case {
        const char* Name;
        std::string Second;
        std::string Results;  // the result list after both replies
        std::string Folder;   // "<base>#F" after both replies
        std::string Outside;  // "http://elsewhere.test/box" after both replies
    };
    // The first reply of every case.
    const char* first =
        "<child href=\"a\" /><child href=\"b\" />"
        "<child><Topic id=\"F\"><child href=\"f1\" /></Topic></child>"
        "<child><Topic id=\"http://elsewhere.test/box\"><child href=\"o1\" /></Topic></child>";
    const Case cases[] = {
        {"a shorter second reply", "<child href=\"c\" />", "c", "f1", "o1"},
        {"the same folder again",
         "<child><Topic id=\"F\"><child href=\"f2\" /></Topic></child>"
         "<child><Topic id=\"http://elsewhere.test/box\"><child href=\"o2\" /></Topic></child>",
         "F http://elsewhere.test/box", "f2", "o1 o2"},
        {"an empty reply", "", "", "f1", "o1"},
        {"a reply the reader refuses", tooLong, "a b F http://elsewhere.test/box", "f1", "o1"},
    };
    const std::string outside = "http://elsewhere.test/box";
    int n = 0;
    for (const Case& c : cases) {
        const std::string base = "http://lib.test/replace" + std::to_string(n++);
        // Every case starts from the same outside list.
        if (RDF_Resource box = Find(outside))
            RDF_RemoveChildren(box);
        const std::string one = Document(first);
        ASSERT_NE(nullptr, RDF_MakeReplyResource(base.c_str(), one.c_str(), static_cast<ptrdiff_t>(one.size())));
        const std::string two = Document(c.Second);
        RDF_MakeReplyResource(base.c_str(), two.c_str(), static_cast<ptrdiff_t>(two.size()));
        const std::string own = base + "#";
        EXPECT_EQ(c.Results, Unprefixed(Children(Find(own + "ResultList")), own)) << c.Name;
        EXPECT_EQ(c.Folder, Unprefixed(Children(Find(own + "F")), own)) << c.Name;
        EXPECT_EQ(c.Outside, Unprefixed(Children(Find(outside)), own)) << c.Name;
    }
}

TEST_F(RdfLib, AListNamedTwiceInOneReplyKeepsBothParts)
{
    const std::string base = "http://lib.test/twice";
    const std::string text = "<RDF:RDF><Topic id=\"ResultList\"><child href=\"a\" /></Topic>"
                             "<Topic id=\"ResultList\"><child href=\"b\" /></Topic></RDF:RDF>";
    for (int round = 0; round < 2; ++round) {
        RDF_Resource reply = RDF_MakeReplyResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        EXPECT_EQ(base + "#a " + base + "#b", ResultIds(reply)) << "round " << round;
    }
}

TEST_F(RdfLib, WhichReaderTakesTheText)
{
    struct Case {
        const char* name;
        std::string text;
        bool xml;
    } cases[] = {
        {"comment then root", "<!-- c --><!-- d -->\n<RDF:RDF><Topic id=\"ResultList\"><child href=\"x\" /></Topic></RDF:RDF>", true},
        {"bare RDF root", "<RDF><Topic id=\"ResultList\"><child href=\"x\" /></Topic></RDF>", true},
        {"XML root", "  <xml><Topic id=\"ResultList\"><child href=\"x\" /></Topic></xml>", true},
        {"XML declaration first", "<?xml version=\"1.0\"?><RDF:RDF><Topic id=\"ResultList\"><child href=\"x\" /></Topic></RDF:RDF>", false},
        {"root with attributes", "<RDF:RDF xmlns=\"x\"><Topic id=\"ResultList\"><child href=\"x\" /></Topic></RDF:RDF>", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string base = "http://lib.test/kind" + std::to_string(n++);
        RDF_Resource reply = Make(base, c.text);
        ASSERT_NE(nullptr, reply) << c.name;
        EXPECT_EQ(c.xml ? base + "#x" : "", ResultIds(reply)) << c.name;
    }
}

TEST_F(RdfLib, EmptyAndEncipheredBodies)
{
    const std::string base = "http://lib.test/secret";
    std::string doc = Document("<child href=\"s\" name=\"inner\" />");
    std::string sealed(Crypt_EncryptedSize(doc.size()), '\0');
    ASSERT_EQ(1, Crypt_EncryptValue(&sealed[0], doc.c_str(), nullptr));
    RDF_Resource reply = Make(base, "<&eu1;>" + std::string(sealed.c_str()));
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ("inner", Prop(Find(base + "#s"), "name"));
    EXPECT_EQ(nullptr, Make(base + "/bad", "<&eu1;>AAAAAAAAAAAA")) << "fails to decipher";
    EXPECT_EQ(nullptr, Make(base + "/eb", "<&eb;>###"));
    EXPECT_EQ(nullptr, RDF_MakeResource("", "x", 1));
    EXPECT_EQ(nullptr, RDF_MakeResource(base.c_str(), "", 1));
    EXPECT_EQ(nullptr, RDF_MakeResource(base.c_str(), "<A HREF=\"x\">", 0));
    EXPECT_EQ(nullptr, RDF_MakeResource(nullptr, "x", 1));
}

TEST_F(RdfLib, IdFormsOfTheProgram)
{
    SERVICELINK link = {};
    link.QualifyUserId = QualifyHome;
    ServiceLink_Install(&link);
    RDF_Resource bob = RDF_GetBuddyResource("bob", 1);
    EXPECT_STREQ("pmtp:///bob@home.test", RDF_GetResourceId(bob));
    EXPECT_EQ(bob, RDF_GetBuddyResource("pmtp:///bob@home.test", 0));
    EXPECT_STREQ("PMTP:///kim@other.test", RDF_GetResourceId(RDF_GetBuddyResource("PMTP:///kim@other.test", 1)));
    EXPECT_STREQ("pmtp:///lee@home.test", RDF_GetResourceId(RDF_GetBuddyResource("pmtp:///lee", 1)));
    EXPECT_EQ(nullptr, RDF_GetBuddyResource("nobody", 0));
    ServiceLink_Install(nullptr);

    EXPECT_STREQ("http://lib.test/a?x#sub", RDF_GetResourceId(RDF_GetSubResource("http://lib.test/a?x#root#y", "sub", 1)));
    EXPECT_STREQ("whole#id", RDF_GetResourceId(RDF_GetSubResource("whole#id", "", 1)));
    EXPECT_EQ(nullptr, RDF_GetSubResource("http://lib.test/absent", "sub", 0));
    EXPECT_EQ(nullptr, RDF_FindResource(""));

    std::string longId = "http://lib.test/" + std::string(5000, 'L');
    RDF_Resource longSub = RDF_GetSubResource(longId.c_str(), RDF_RESULT_LIST_NAME, 1);
    EXPECT_EQ(longId + "#ResultList", RDF_GetResourceId(longSub)) << "ids past 1,024 bytes are whole";
    std::string longUser(3000, 'u');
    EXPECT_EQ("pmtp:///" + longUser + "@x", RDF_GetResourceId(RDF_GetBuddyResource((longUser + "@x").c_str(), 1)));

    std::set<std::string> temps;
    for (int i = 0; i < 500; ++i) {
        const char* id = RDF_GetResourceId(RDF_MakeTempResource());
        EXPECT_EQ(0, strncmp(id, "Temp", 4)) << id;
        temps.insert(id);
    }
    EXPECT_EQ(500u, temps.size()) << "every temporary resource is new";
}

TEST_F(RdfLib, PropertiesAreStoredAsGivenAndUrlsMadeAbsolute)
{
    RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), "http://h.test/a/b.rdf", 1);
    EXPECT_EQ(1, RDF_SetProperty(r, "name", "&lt;typed&gt;"));
    EXPECT_EQ("&lt;typed&gt;", Prop(r, "name")) << "no second decoding";
    EXPECT_EQ(1, RDF_SetProperty(r, "desc", "&eb;aGk="));
    EXPECT_EQ("&eb;aGk=", Prop(r, "desc"));
    EXPECT_EQ(1, RDF_SetProperty(r, "name", nullptr));
    EXPECT_EQ("", Prop(r, "name"));
    EXPECT_EQ(1, RDF_SetPropertyInt(r, "Count", -42));
    EXPECT_EQ("-42", Prop(r, "Count"));
    EXPECT_EQ(0, RDF_SetProperty(nullptr, "name", "x"));
    EXPECT_EQ(nullptr, RDF_GetProperty(r, ""));

    struct Case {
        const char* value;
        const char* absolute;
    } cases[] = {
        {"c.rdf", "http://h.test/a/c.rdf"},
        {"/c.rdf", "http://h.test/c.rdf"},
        {"//h2.test/c", "http://h2.test/c"},
        {"mailto:x", "mailto:x"},
        {"c?u=http://x", "http://h.test/a/c?u=http://x"},
        {"", ""},
    };
    for (const Case& c : cases) {
        RDF_SetProperty(r, "rdfurl", c.value);
        EXPECT_STREQ(c.absolute, RDF_GetPropertyUrl(r, "rdfurl")) << c.value;
        EXPECT_EQ(c.absolute, Prop(r, "rdfurl")) << c.value << " is stored back";
    }
    EXPECT_EQ(0, RDF_HasRdfUrl(r));
    RDF_Resource local = RDF_GetResource(RDFLib_GetDB(), "QP:local", 1);
    RDF_SetProperty(local, "rdfurl", "c.rdf");
    EXPECT_STREQ("c.rdf", RDF_GetPropertyUrl(local, "rdfurl")) << "only http ids resolve";
    EXPECT_EQ(1, RDF_HasRdfUrl(local));
}

TEST_F(RdfLib, LinkingAndFindingChildren)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource box = RDF_GetResource(db, "lib:box", 1);
    RDF_Resource a = RDF_GetResource(db, "lib:a", 1);
    RDF_Resource b = RDF_GetResource(db, "lib:b", 1);
    RDF_Resource c = RDF_GetResource(db, "pmtp:///c@x.test", 1);
    RDF_Resource d = RDF_GetResource(db, "lib:d", 1);
    EXPECT_EQ(1, RDF_AppendChild(box, a));
    EXPECT_EQ(0, RDF_AppendChild(box, a)) << "twice";
    EXPECT_EQ(1, RDF_AddChild(box, b));
    EXPECT_EQ(0, RDF_AddChild(box, b));
    EXPECT_EQ(1, RDF_InsertChild(box, c, 1));
    EXPECT_EQ(1, RDF_InsertChild(box, d, 99));
    EXPECT_EQ("lib:b pmtp:///c@x.test lib:a lib:d", Children(box));
    EXPECT_TRUE(RDF_IsContainer(box));
    EXPECT_EQ(4u, RDF_CountChildren(box));

    RDF_Resource inner = RDF_GetResource(db, "lib:inner", 1);
    RDF_Resource deep = RDF_GetResource(db, "lib:deep", 1);
    RDF_AppendChild(a, inner);
    RDF_AppendChild(inner, deep);
    EXPECT_EQ(deep, RDF_FindDescendant(box, deep));
    EXPECT_EQ(nullptr, RDF_FindChild(box, deep));
    EXPECT_EQ(c, RDF_FindChildById(box, "pmtp:///c@x.test"));
    EXPECT_EQ(1, RDF_HasChildUserId(box, "c@x.test"));
    EXPECT_EQ(0, RDF_HasChildUserId(box, "c@y.test"));

    EXPECT_EQ(1, RDF_RemoveChild(box, c));
    EXPECT_EQ(0, RDF_RemoveChild(box, c));
    EXPECT_EQ("lib:b lib:a lib:d", Children(box));
    RDF_RemoveChildren(box);
    EXPECT_EQ("", Children(box));
    EXPECT_EQ("lib:inner", Children(a)) << "only the direct links go";
}

// Appends go straight to a container's last child: whatever way children
// were linked and unlinked before, a new one must land at the end.
TEST_F(RdfLib, EveryWayOfLinkingKeepsTheChildrenInOrder)
{
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource box = RDF_GetResource(db, "lib:ordered", 1);
    std::vector<std::string> expected;
    unsigned seed = 7;
    for (int step = 0; step < 300; ++step) {
        seed = seed * 1103515245u + 12345u;
        unsigned pick = (seed >> 16) % 100;
        std::string id = "lib:ordered/" + std::to_string(step);
        RDF_Resource child = RDF_GetResource(db, id.c_str(), 1);
        const char* how;
        if (pick < 35) {
            how = "append";
            ASSERT_EQ(1, RDF_AppendChild(box, child));
            expected.push_back(id);
        } else if (pick < 45) {
            how = "add in front";
            ASSERT_EQ(1, RDF_AddChild(box, child));
            expected.insert(expected.begin(), id);
        } else if (pick < 60) {
            how = "insert";
            size_t at = expected.empty() ? 0 : (seed >> 8) % (expected.size() + 2);
            ASSERT_EQ(1, RDF_InsertChild(box, child, at));
            expected.insert(expected.begin() + static_cast<ptrdiff_t>(std::min(at, expected.size())), id);
        } else if (pick < 95 && !expected.empty()) {
            how = pick < 80 ? "remove the last" : "remove one";
            size_t at = pick < 80 ? expected.size() - 1 : (seed >> 8) % expected.size();
            ASSERT_EQ(1, RDF_RemoveChild(box, RDF_FindResource(expected[at].c_str())));
            expected.erase(expected.begin() + static_cast<ptrdiff_t>(at));
        } else {
            how = "remove all";
            RDF_RemoveChildren(box);
            expected.clear();
        }
        std::string joined;
        for (const std::string& e : expected)
            joined += (joined.empty() ? "" : " ") + e;
        ASSERT_EQ(joined, Children(box)) << "step " << step << ": " << how;
    }
}

TEST_F(RdfLib, LoadFileReadsAWholeFile)
{
    std::string path = std::string(QUILL_TEST_DATA) + "/tests/data/buddies.rdf";
    RDF_Resource reply = RDF_LoadFile(path.c_str(), "file:///buddies.rdf");
    ASSERT_NE(nullptr, reply) << path;
    EXPECT_EQ("file:///buddies.rdf#G", ResultIds(reply));
    EXPECT_EQ("pmtp:///kim@x.test", Children(Find("file:///buddies.rdf#G")));
    EXPECT_EQ(nullptr, RDF_LoadFile((path + ".missing").c_str(), "file:///missing.rdf"));
}

} // namespace
