#include "PresentPages.h"
#include "RdfFixture.h"

#include <string.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string ArcLabels(RDF_DB db, RDF_Resource r)
{
    std::string ids;
    RDF_Cursor c = RDF_ArcLabelsOut(db, r);
    while (void* property = RDF_NextValue(c))
        ids += std::string(ids.empty() ? "" : " ") + RDF_GetResourceId(static_cast<RDF_Resource>(property));
    RDF_DisposeCursor(c);
    return ids;
}

TEST_F(RdfTest, SettingAStringAgainReplacesItInPlace)
{
    RDF_Resource r = Res("store:buddy1");
    EXPECT_NE(nullptr, SetString(r, "name", "first"));
    EXPECT_NE(nullptr, SetString(r, "NickName", "nick"));
    EXPECT_EQ(nullptr, SetString(r, "name", "\xB1\xE8\xC3\xB6\xBC\xF6")) << "a replacement adds no assertion";
    EXPECT_STREQ("\xB1\xE8\xC3\xB6\xBC\xF6", RDF_GetResourceName(m_Db, r));
    EXPECT_EQ("name NickName", ArcLabels(m_Db, r)) << "one name, still first";

    char* copy = static_cast<char*>(RDF_GetSlotValue(m_Db, r, RDF_GetResource(m_Db, "NickName", 0),
                                                     RDF_STRING_TYPE, 0, 1));
    EXPECT_STREQ("nick", copy);
    EXPECT_NE(Peek(r, "NickName"), copy) << "RDF_GetSlotValue hands out a copy";
    RDF_Free(copy);
}

// Each value a prefix or an extension of the one before: a replacement
// or a shared text must compare whole texts, never a prefix.
TEST_F(RdfTest, ValuesDifferingOnlyAtTheEndAreNeverTakenForEachOther)
{
    const char* const kValues[] = {"PBuddy", "PBud", "PBuddy", "PBuddyX", "", "P", "PBuddy", "\xB1\xE8", "\xB1"};
    RDF_Resource r = Res("store:prefixes");
    for (const char* value : kValues) {
        SetString(r, "type", value);
        EXPECT_STREQ(value, Peek(r, "type")) << "after setting \"" << value << "\"";
    }
    for (size_t i = 0; i < sizeof kValues / sizeof kValues[0]; ++i) {
        const std::string id = "store:prefix-holder" + std::to_string(i);
        SetString(Res(id.c_str()), "type", kValues[i]);
    }
    for (size_t i = 0; i < sizeof kValues / sizeof kValues[0]; ++i) {
        const std::string id = "store:prefix-holder" + std::to_string(i);
        EXPECT_STREQ(kValues[i], Peek(Res(id.c_str()), "type")) << "holder " << i;
    }
}

TEST_F(RdfTest, StringAndResourceValuesOfOnePropertyCoexist)
{
    RDF_Resource r = Res("store:item");
    RDF_Resource target = Res("store:target");
    RDF_Resource url = Res("url");
    ASSERT_NE(nullptr, SetString(r, "url", "http://a/"));
    ASSERT_NE(nullptr, RDF_StoreAssert(m_Store, r, url, target, RDF_RESOURCE_TYPE, 1));
    EXPECT_EQ(nullptr, SetString(r, "url", "http://b/"));
    EXPECT_STREQ("http://b/", Peek(r, "url"));
    EXPECT_EQ(target, RDF_PeekSlotValue(m_Db, r, url, RDF_RESOURCE_TYPE, 0, 1));
    EXPECT_EQ("url url", ArcLabels(m_Db, r));
    EXPECT_EQ(r, RDF_PeekSlotValue(m_Db, target, url, RDF_RESOURCE_TYPE, 1, 1)) << "inverse lookup";
}

TEST_F(RdfTest, LinkingTwiceAndUnderTwoContainers)
{
    RDF_Resource child = Res("store:child");
    RDF_Resource group1 = Res("store:group1");
    RDF_Resource group2 = Res("store:group2");
    EXPECT_NE(nullptr, Link(child, group1));
    EXPECT_EQ(nullptr, Link(child, group1)) << "the same link twice";
    EXPECT_NE(nullptr, Link(child, group2));
    EXPECT_EQ("store:child", Children(group1));
    EXPECT_EQ("store:child", Children(group2));
    EXPECT_EQ("store:group1 store:group2",
              Drain(RDF_GetTargets(m_Db, child, m_Parent, RDF_RESOURCE_TYPE, 1)));
}

TEST_F(RdfTest, FalseAssertionsAreInvisibleToTrueQueries)
{
    RDF_Resource r = Res("store:falsehood");
    RDF_Resource container = Res("store:falsehood-box");
    ASSERT_NE(nullptr, SetString(r, "Status", "1", 0));
    ASSERT_NE(nullptr, RDF_StoreAssert(m_Store, r, m_Parent, container, RDF_RESOURCE_TYPE, 0));

    EXPECT_EQ(nullptr, Peek(r, "Status"));
    EXPECT_STREQ("1", Peek(r, "Status", 0));
    EXPECT_EQ("", Drain(RDF_GetSources(m_Db, container, m_Parent, RDF_RESOURCE_TYPE, 1)));
    EXPECT_EQ("store:falsehood", Drain(RDF_GetSources(m_Db, container, m_Parent, RDF_RESOURCE_TYPE, 0)));
    EXPECT_EQ(nullptr, RDF_PeekSlotValue(m_Db, r, m_Parent, RDF_RESOURCE_TYPE, 0, 1));
}

TEST_F(RdfTest, NullCursorsAndNullArguments)
{
    RDF_Resource lonely = Res("store:never-linked");
    EXPECT_EQ(nullptr, RDF_GetSources(m_Db, lonely, m_Parent, RDF_RESOURCE_TYPE, 1));
    EXPECT_EQ(nullptr, RDF_GetTargets(m_Db, lonely, m_Parent, RDF_RESOURCE_TYPE, 1));
    EXPECT_EQ(nullptr, RDF_ArcLabelsIn(m_Db, lonely));
    EXPECT_EQ(nullptr, RDF_ArcLabelsOut(m_Db, lonely));
    EXPECT_EQ(nullptr, RDF_NextValue(nullptr));
    EXPECT_EQ(0, RDF_DisposeCursor(nullptr));

    RDF_Resource child = Res("store:typed-child");
    RDF_Resource box = Res("store:typed-box");
    Link(child, box);
    EXPECT_EQ(nullptr, RDF_GetSources(m_Db, box, m_Parent, RDF_STRING_TYPE, 1))
        << "sources exist only for resource values";

    EXPECT_STREQ("", RDF_GetResourceName(m_Db, nullptr));
    EXPECT_STREQ("", RDF_GetResourceName(m_Db, lonely));
    EXPECT_EQ(nullptr, RDF_GetResourceRdfUrl(m_Db, lonely));
    EXPECT_STREQ("", RDF_GetResourceId(nullptr));
    EXPECT_EQ(nullptr, RDF_GetResource(m_Db, nullptr, 0));
    EXPECT_EQ(nullptr, RDF_GetResource(m_Db, "store:absent", 0));
    EXPECT_STREQ("store:never-linked",
                 static_cast<const char*>(RDF_PeekSlotValue(m_Db, lonely, nullptr, RDF_STRING_TYPE, 0, 1)))
        << "the string of no property is the id";
}

// Equal texts are shared between assertions: changing or dropping one
// assertion's value must leave every other holder's text as it was, also
// after the freed blocks are handed out again.
TEST_F(RdfTest, SharedTextsOutliveEachHolder)
{
    RDF_Resource a = Res("store:share-a");
    RDF_Resource b = Res("store:share-b");
    RDF_Resource c = Res("store:share-c");
    ASSERT_NE(nullptr, SetString(a, "MStatus", "0"));
    ASSERT_NE(nullptr, SetString(b, "MStatus", "0"));
    ASSERT_NE(nullptr, SetString(c, "MStatus", "0"));
    EXPECT_EQ(Peek(a, "MStatus"), Peek(b, "MStatus")) << "one text for equal values";

    EXPECT_EQ(nullptr, SetString(a, "MStatus", "1")) << "a replacement, not a new assertion";
    RDF_AssertionRec* gone =
        RDF_StoreUnassert(m_Store, b, RDF_GetResource(m_Db, "MStatus", 0), "0", RDF_STRING_TYPE);
    ASSERT_NE(nullptr, gone);
    RDF_FreeAssertion(gone);
    // Blocks of the same size, written over if the text was freed too soon.
    for (int i = 0; i < 64; ++i) {
        const std::string id = "store:share-filler" + std::to_string(i);
        SetString(Res(id.c_str()), "MStatus", std::to_string(i % 10).c_str());
    }
    EXPECT_STREQ("1", Peek(a, "MStatus"));
    EXPECT_EQ(nullptr, Peek(b, "MStatus"));
    EXPECT_STREQ("0", Peek(c, "MStatus"));
}

// A text shared by more holders than its count can tell is copied afresh;
// releasing every holder but one frees nothing that one still reads.
TEST(RdfSharedText, CountsBeyondTheirRangeStartANewCopy)
{
    const int holders = 70000;
    std::vector<char*> texts;
    for (int i = 0; i < holders; ++i) {
        texts.push_back(RDF_ShareText("PBuddy", 6));
        ASSERT_NE(nullptr, texts.back());
    }
    EXPECT_EQ(texts.front(), texts[1]);
    EXPECT_NE(texts.front(), texts.back()) << "one count cannot hold them all";
    std::set<char*> copies(texts.begin(), texts.end());
    EXPECT_LE(copies.size(), 3u);
    for (int i = 1; i < holders; ++i)
        RDF_ReleaseText(texts[static_cast<size_t>(i)]);
    std::vector<char*> others;
    for (int i = 0; i < 16; ++i)
        others.push_back(RDF_ShareText("XXXXXX", 6));
    EXPECT_STREQ("PBuddy", texts.front());
    RDF_ReleaseText(texts.front());
    for (char* other : others)
        RDF_ReleaseText(other);
}

// Blocks of every size, cut from several steps of pages, hold what was
// written into them; freed ones come back before any new page is taken.
TEST(RdfPool, BlocksOfEverySizeStayApartAcrossStepsAndAreReused)
{
    struct Block {
        size_t Size;
        char Fill;
    };
    std::map<char*, Block> blocks;
    size_t total = 0;
    for (size_t i = 0; total < 3 * 1024 * 1024; ++i) {
        const Block written = {1 + (i * 37) % 256, static_cast<char>(i % 251)};
        char* block = static_cast<char*>(RDF_PoolAlloc(written.Size));
        ASSERT_NE(nullptr, block);
        memset(block, written.Fill, written.Size);
        ASSERT_TRUE(blocks.emplace(block, written).second);
        total += written.Size;
    }
    const char* end = nullptr;
    for (const auto& [block, written] : blocks) {
        ASSERT_LE(end, block) << "blocks overlap";
        end = block + written.Size;
        ASSERT_NE(0u, RDF_PoolRefOf(block)) << "reference 0 names no block";
        ASSERT_EQ(block, RDF_PoolAt(RDF_PoolRefOf(block))) << "a block is found again by its reference";
        if (written.Size % 8 == 0) {
            ASSERT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 8) << "a block of " << written.Size << " bytes";
        }
        for (size_t at = 0; at < written.Size; ++at)
            ASSERT_EQ(written.Fill, block[at]);
    }
    const size_t taken = Util_PresentPagesTaken();
    for (const auto& [block, written] : blocks)
        RDF_PoolFree(block, written.Size);
    for (const auto& [block, written] : blocks)
        ASSERT_NE(nullptr, RDF_PoolAlloc(written.Size));
    EXPECT_EQ(taken, Util_PresentPagesTaken()) << "freed blocks are used again first";
}

// Values the pools hold and values they do not (texts and ids too long for
// a pool block) are kept alike, and one replaces the other in either way.
TEST_F(RdfTest, LongAndShortValuesReplaceEachOther)
{
    const size_t kLengths[] = {0, 1, 7, 200, 253, 254, 255, 300, 5000, 3, 254};
    RDF_Resource r = Res("store:lengths");
    for (size_t length : kLengths) {
        const std::string text(length, static_cast<char>('a' + length % 26));
        SetString(r, "Content", text.c_str());
        EXPECT_EQ(text, Peek(r, "Content")) << "a text of " << length << " bytes";
        const std::string holder = "store:length-holder" + std::to_string(length);
        SetString(Res(holder.c_str()), "Content", text.c_str());
    }
    for (size_t length : kLengths) {
        const std::string holder = "store:length-holder" + std::to_string(length);
        EXPECT_EQ(std::string(length, static_cast<char>('a' + length % 26)), Peek(Res(holder.c_str()), "Content"))
            << "kept beside the others: " << length << " bytes";
    }
}

// A value of another type is kept as the pointer it was given, wherever it
// points: into the pools at an odd or even place, or anywhere else.
TEST_F(RdfTest, ValuesOfOtherTypesComeBackAsGiven)
{
    const int kOtherType = 2;
    RDF_Resource holder = Res("store:other-type-values");
    char* id = holder->Id;
    void* const kValues[] = {id, id + 1, id + 3, reinterpret_cast<void*>(uintptr_t(12345)),
                             reinterpret_cast<void*>(uintptr_t(1)), holder};
    for (size_t i = 0; i < sizeof kValues / sizeof kValues[0]; ++i) {
        const std::string subject = "store:other-type" + std::to_string(i);
        RDF_Resource r = Res(subject.c_str());
        ASSERT_NE(nullptr, RDF_StoreAssert(m_Store, r, m_Parent, kValues[i], kOtherType, 1)) << i;
        EXPECT_EQ(kValues[i], RDF_PeekSlotValue(m_Db, r, m_Parent, kOtherType, 0, 1)) << "value " << i;
    }
}

TEST_F(RdfTest, ResourcesWithLongIdsAreValuesLikeAnyOther)
{
    const std::string longId = "store:" + std::string(400, 'x');
    RDF_Resource box = Res((longId + "/box").c_str());
    RDF_Resource shortBox = Res("store:short-box");
    RDF_Resource longChild = Res((longId + "/child").c_str());
    RDF_Resource shortChild = Res("store:short-child");
    for (RDF_Resource container : {box, shortBox}) {
        ASSERT_NE(nullptr, Link(longChild, container));
        ASSERT_NE(nullptr, Link(shortChild, container));
    }
    const std::string both = longId + "/child store:short-child";
    EXPECT_EQ(both, Children(box));
    EXPECT_EQ(both, Children(shortBox));
    Unlink(longChild, box);
    EXPECT_EQ("store:short-child", Children(box));
    EXPECT_EQ(both, Children(shortBox)) << "the other container keeps both";
}

// Assertions keep their property as a number from a table that grows: every
// value stays under its own property, in order, across the growths.
TEST_F(RdfTest, ManyPropertiesKeepTheirValuesApart)
{
    RDF_Resource r = Res("store:many-properties");
    const int kProperties = 300;
    std::string expected;
    for (int i = 0; i < kProperties; ++i) {
        const std::string name = "store:property" + std::to_string(i);
        ASSERT_NE(nullptr, SetString(r, name.c_str(), std::to_string(i * 7).c_str())) << name;
        expected += std::string(i ? " " : "") + name;
    }
    for (int i = 0; i < kProperties; ++i) {
        const std::string name = "store:property" + std::to_string(i);
        EXPECT_STREQ(std::to_string(i * 7).c_str(), Peek(r, name.c_str())) << name;
    }
    EXPECT_EQ(expected, ArcLabels(m_Db, r));
}

// A property resource is released only once no assertion names it, and
// is then read as new.
TEST_F(RdfTest, APropertyOutlivesItsReleaseWhileAnAssertionNamesIt)
{
    RDF_Resource r = Res("store:forgetting");
    RDF_Resource property = Res("store:released-property");
    ASSERT_NE(nullptr, RDF_StoreAssert(m_Store, r, property, const_cast<char*>("v"), RDF_STRING_TYPE, 1));
    RDF_ReleaseResource(m_Db, property);
    ASSERT_EQ(property, RDF_GetResource(nullptr, "store:released-property", 0)) << "an assertion names it";
    EXPECT_STREQ("v", Peek(r, "store:released-property"));

    RDF_AssertionRec* as = RDF_StoreUnassert(m_Store, r, property, "v", RDF_STRING_TYPE);
    ASSERT_NE(nullptr, as);
    RDF_FreeAssertion(as);
    RDF_ReleaseResource(m_Db, property);
    EXPECT_EQ(nullptr, RDF_GetResource(nullptr, "store:released-property", 0)) << "nothing names it now";
    EXPECT_EQ(nullptr, Peek(r, "store:released-property"));
    ASSERT_NE(nullptr, SetString(r, "store:released-property", "w"));
    EXPECT_STREQ("w", Peek(r, "store:released-property"));
}

// A destroyed store's number is given to the next store: its assertions
// went with it, and the stores alive keep their own apart.
TEST_F(RdfTest, StoresKeepTheirAssertionsApartWhenNumbersAreGivenAgain)
{
    RDF_Resource r = Res("store:numbers");
    RDF_Resource name = RDF_GetCoreProperty(RDF_CORE_NAME);
    RDF_DataSource* gone = RDF_NewStore("test:gone");
    ASSERT_NE(nullptr, gone);
    RDF_StoreAssert(gone, r, name, const_cast<char*>("old"), RDF_STRING_TYPE, 1);
    gone->Destroy(gone);
    RDF_DataSource* kept = RDF_NewStore("test:kept");
    RDF_DataSource* reused = RDF_NewStore("test:reused");
    ASSERT_NE(nullptr, kept);
    ASSERT_NE(nullptr, reused);
    EXPECT_NE(kept->Number, reused->Number);
    EXPECT_NE(m_Store->Number, kept->Number);
    EXPECT_EQ(nullptr, RDF_AssertionAt(r->SubjectList)) << "the destroyed store's assertion went with it";

    RDF_AssertionRec* inKept = RDF_StoreAssert(kept, r, name, const_cast<char*>("kept"), RDF_STRING_TYPE, 1);
    RDF_AssertionRec* inReused = RDF_StoreAssert(reused, r, name, const_cast<char*>("reused"), RDF_STRING_TYPE, 1);
    SetString(r, "name", "remote");
    ASSERT_NE(nullptr, inKept);
    ASSERT_NE(nullptr, inReused);
    EXPECT_EQ(kept, RDF_StoreOf(inKept));
    EXPECT_EQ(reused, RDF_StoreOf(inReused));
    EXPECT_STREQ("kept", static_cast<const char*>(kept->GetSlotValue(kept, r, name, RDF_STRING_TYPE, 0, 1)));
    EXPECT_STREQ("reused", static_cast<const char*>(reused->GetSlotValue(reused, r, name, RDF_STRING_TYPE, 0, 1)));
    EXPECT_STREQ("remote", Peek(r, "name"));
    EXPECT_FALSE(kept->HasAssertion(kept, r, name, "reused", RDF_STRING_TYPE, 1));

    reused->Destroy(reused);
    kept->Destroy(kept);
    EXPECT_STREQ("remote", Peek(r, "name")) << "only the destroyed stores' assertions go";
}

TEST_F(RdfTest, UnassertMatchesAnyStringByEmptyText)
{
    RDF_Resource r = Res("store:unassert");
    SetString(r, "type", "PBuddy");
    RDF_Resource type = RDF_GetCoreProperty(RDF_CORE_TYPE);
    EXPECT_EQ(nullptr, RDF_StoreUnassert(m_Store, r, type, "Other", RDF_STRING_TYPE));
    RDF_AssertionRec* as = RDF_StoreUnassert(m_Store, r, type, "", RDF_STRING_TYPE);
    ASSERT_NE(nullptr, as);
    EXPECT_STREQ("PBuddy", static_cast<const char*>(RDF_ValueOf(as)));
    RDF_FreeAssertion(as);
    EXPECT_EQ(nullptr, RDF_GetResourceType(m_Db, r));
}

TEST_F(RdfTest, IdsAreExactAndKeepEveryEucKrByte)
{
    RDF_Resource lower = Res("pmtp:///buddy@host");
    RDF_Resource upper = Res("pmtp:///Buddy@host");
    EXPECT_NE(lower, upper) << "ids differing in case";

    const char* ga = "pmtp:///\xB0\xA1\xB3\xAA@host";
    const char* gak = "pmtp:///\xB0\xA2\xB3\xAA@host";
    RDF_Resource first = Res(ga);
    RDF_Resource second = Res(gak);
    EXPECT_NE(first, second) << "ids differing in one high byte";
    EXPECT_EQ(first, RDF_GetResource(m_Db, ga, 0));
    EXPECT_STREQ(gak, RDF_GetResourceId(second));
    SetString(first, "name", "\xB0\xA1");
    EXPECT_EQ(nullptr, Peek(second, "name"));
}

TEST_F(RdfTest, TypeByteFollowsTheId)
{
    const struct {
        const char* id;
        int type;
    } cases[] = {
        {"file:///c:/list.rdf", 1}, {"FILE:x", 1}, {"nes:x", 4}, {"ftp://host/", 3},
        {"Cache:x", 11}, {"file:///list.mcf", 0}, {"file:///a.MCO", 0},
        {"file:///a.mcf#top", 0}, {"http://host/", 0},
    };
    for (const auto& c : cases) {
        RDF_Resource r = Res(c.id);
        ASSERT_NE(nullptr, r) << c.id;
        EXPECT_EQ(c.type, r->Type) << c.id;
        EXPECT_FALSE(RDF_IsContainer(r)) << c.id;
    }
}

TEST_F(RdfTest, MadeUpIdsAreNeverTaken)
{
    std::set<RDF_Resource> seen;
    RDF_Resource existing = Res("store:existing");
    seen.insert(existing);
    for (int i = 0; i < 2000; ++i) {
        RDF_Resource r = RDF_GetResource(m_Db, nullptr, 1);
        ASSERT_NE(nullptr, r) << "made-up id " << i;
        EXPECT_TRUE(seen.insert(r).second) << "made-up id " << i << " \"" << RDF_GetResourceId(r)
                                           << "\" handed out twice";
        EXPECT_EQ(nullptr, RDF_AssertionAt(r->SubjectList)) << RDF_GetResourceId(r);
        EXPECT_EQ(r, RDF_GetResource(m_Db, RDF_GetResourceId(r), 0));
    }
}

TEST_F(RdfTest, ContainerFlagAndAttachment)
{
    RDF_Resource child = Res("store:attached");
    RDF_Resource box = Res("store:attached-box");
    int record = 0;
    RDF_SetContainer(box, 1);
    EXPECT_EQ(1, RDF_IsContainer(box));
    Link(child, box);
    RDF_SetAttachment(child, &record);
    SetString(child, "name", "x");
    RDF_FreeAssertion(RDF_StoreUnassert(m_Store, child, RDF_GetCoreProperty(RDF_CORE_NAME), "",
                                        RDF_STRING_TYPE));
    EXPECT_EQ(&record, RDF_GetAttachment(child)) << "only a parent link's removal clears it";
    Unlink(child, box);
    EXPECT_EQ(nullptr, RDF_GetAttachment(child));
    RDF_SetContainer(box, 0);
    EXPECT_EQ(0, RDF_IsContainer(box));
}

struct Heard {
    int calls = 0;
    RDF_Event last = {};
};

void Listen(RDF_Event* event, void* userData)
{
    Heard* heard = static_cast<Heard*>(userData);
    ++heard->calls;
    heard->last = *event;
}

TEST_F(RdfTest, NotifiablesHearRemovalsTheyAskFor)
{
    RDF_Resource child = Res("store:heard");
    RDF_Resource box = Res("store:heard-box");
    RDF_Event parentOnly = {};
    parentOnly.Kind = RDF_EVENT_UNASSERT;
    parentOnly.Property = m_Parent;
    RDF_Event everything = {};
    RDF_Event otherSubject = {};
    otherSubject.Subject = box;
    Heard parentHeard, allHeard, otherHeard;
    RDF_Notifiable* n1 = RDF_AddNotifiable(m_Db, Listen, &parentOnly, &parentHeard);
    RDF_Notifiable* n2 = RDF_AddNotifiable(m_Db, Listen, &everything, &allHeard);
    RDF_Notifiable* n3 = RDF_AddNotifiable(m_Db, Listen, &otherSubject, &otherHeard);
    ASSERT_TRUE(n1 && n2 && n3);

    Link(child, box);
    SetString(child, "name", "x");
    EXPECT_EQ(0, parentHeard.calls + allHeard.calls) << "additions are not reported";

    RDF_FreeAssertion(RDF_StoreUnassert(m_Store, child, RDF_GetCoreProperty(RDF_CORE_NAME), "",
                                        RDF_STRING_TYPE));
    EXPECT_EQ(0, parentHeard.calls);
    EXPECT_EQ(1, allHeard.calls);
    Unlink(child, box);
    EXPECT_EQ(1, parentHeard.calls);
    EXPECT_EQ(2, allHeard.calls);
    EXPECT_EQ(0, otherHeard.calls) << "template names another subject";
    EXPECT_EQ(uint32_t(RDF_EVENT_UNASSERT), parentHeard.last.Kind);
    EXPECT_EQ(child, parentHeard.last.Subject);
    EXPECT_EQ(box, parentHeard.last.Value);
    EXPECT_EQ(RDF_RESOURCE_TYPE, parentHeard.last.ValueType);
    EXPECT_STREQ("rdf:remoteStore", parentHeard.last.Detail.Unassert.Url);

    RDF_DeleteNotifiable(n1);
    Link(child, box);
    Unlink(child, box);
    EXPECT_EQ(1, parentHeard.calls) << "a deleted notifiable hears nothing";
    EXPECT_EQ(3, allHeard.calls);
}

void DeleteSelf(RDF_Event*, void* userData)
{
    RDF_Notifiable** self = static_cast<RDF_Notifiable**>(userData);
    RDF_DeleteNotifiable(*self);
    *self = nullptr;
}

TEST_F(RdfTest, ANotifiableMayDeleteItselfFromItsCallback)
{
    RDF_Resource child = Res("store:self-deleting");
    RDF_Resource box = Res("store:self-deleting-box");
    RDF_Event everything = {};
    Heard heard;
    RDF_AddNotifiable(m_Db, Listen, &everything, &heard);
    RDF_Notifiable* self = nullptr;
    self = RDF_AddNotifiable(m_Db, DeleteSelf, &everything, &self);
    Link(child, box);
    Unlink(child, box);
    EXPECT_EQ(nullptr, self);
    EXPECT_EQ(1, heard.calls) << "the notifiable after it is still reached";
}

} // namespace
