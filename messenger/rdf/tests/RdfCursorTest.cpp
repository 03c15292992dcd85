#include "RdfFixture.h"

#include <string>

namespace {

class RdfCursorTest : public RdfTest {
protected:
    // A container "<prefix>box" with children "<prefix>a" .. "<prefix>d".
    RDF_Resource MakeBox(const std::string& prefix)
    {
        RDF_Resource box = Res((prefix + "box").c_str());
        for (const char* name : {"a", "b", "c", "d"})
            Link(Res((prefix + name).c_str()), box);
        return box;
    }

    RDF_Cursor ChildCursor(RDF_Resource box)
    {
        return RDF_GetSources(m_Db, box, m_Parent, RDF_RESOURCE_TYPE, 1);
    }

    std::string Id(void* value) { return RDF_GetResourceId(static_cast<RDF_Resource>(value)); }
};

TEST_F(RdfCursorTest, ChildrenComeOldestLinkFirst)
{
    RDF_Resource box = MakeBox("order:");
    EXPECT_EQ("order:a order:b order:c order:d", Children(box));
    EXPECT_EQ("parent parent parent parent", Drain(RDF_ArcLabelsIn(m_Db, box)));
}

TEST_F(RdfCursorTest, UnlinkingEachChildWhileIteratingVisitsAllOnce)
{
    RDF_Resource box = MakeBox("each:");
    RDF_Cursor c = ChildCursor(box);
    ASSERT_NE(nullptr, c);
    std::string visited;
    while (void* child = RDF_NextValue(c)) {
        visited += Id(child) + " ";
        Unlink(static_cast<RDF_Resource>(child), box);
    }
    RDF_DisposeCursor(c);
    EXPECT_EQ("each:a each:b each:c each:d ", visited);
    EXPECT_EQ("-", Children(box)) << "no child left";
}

// While walking a-b-c-d, when the cursor returns `at`, the assertion of
// `removed` is unlinked and freed at once.
struct RemovalCase {
    const char* at;
    const char* removed;
    const char* visited;
};

const RemovalCase kRemovalCases[] = {
    {"a", "b", "a c d"},   // the cursor's next assertion
    {"a", "c", "a b d"},
    {"c", "d", "a b c"},   // the last one
    {"b", "a", "a b c d"}, // one already visited
    {"b", "b", "a b c d"}, // the current one
};

TEST_F(RdfCursorTest, UnlinkingAnotherChildWhileIterating)
{
    int n = 0;
    for (const RemovalCase& rc : kRemovalCases) {
        std::string prefix = "other" + std::to_string(n++) + ":";
        SCOPED_TRACE("at " + std::string(rc.at) + " remove " + rc.removed);
        RDF_Resource box = MakeBox(prefix);
        RDF_Cursor c = ChildCursor(box);
        ASSERT_NE(nullptr, c);
        std::string visited;
        while (void* child = RDF_NextValue(c)) {
            std::string id = Id(child).substr(prefix.size());
            visited += (visited.empty() ? "" : " ") + id;
            if (id == rc.at)
                Unlink(Res((prefix + rc.removed).c_str()), box);
        }
        RDF_DisposeCursor(c);
        EXPECT_EQ(rc.visited, visited);
    }
}

TEST_F(RdfCursorTest, TwoCursorsOnOneContainer)
{
    RDF_Resource box = MakeBox("two:");
    RDF_Cursor first = ChildCursor(box);
    RDF_Cursor second = ChildCursor(box);
    ASSERT_TRUE(first && second);
    EXPECT_EQ("two:a", Id(RDF_NextValue(first)));
    EXPECT_EQ("two:a", Id(RDF_NextValue(second)));
    EXPECT_EQ("two:b", Id(RDF_NextValue(second)));
    // first is about to step onto b, second onto c.
    Unlink(Res("two:b"), box);
    Unlink(Res("two:c"), box);
    EXPECT_EQ("two:d", Id(RDF_NextValue(first)));
    EXPECT_EQ(nullptr, RDF_NextValue(first));
    RDF_DisposeCursor(first);
    // second is still registered after first left the list of open cursors.
    Unlink(Res("two:d"), box);
    EXPECT_EQ(nullptr, RDF_NextValue(second));
    RDF_DisposeCursor(second);
}

TEST_F(RdfCursorTest, RemovingFromTheSubjectSideWhileWalkingTargets)
{
    RDF_Resource r = Res("targets:owner");
    for (const char* id : {"targets:x", "targets:y", "targets:z"})
        Link(r, Res(id));
    SetString(r, "name", "owner");
    RDF_Cursor targets = RDF_GetTargets(m_Db, r, m_Parent, RDF_RESOURCE_TYPE, 1);
    RDF_Cursor arcs = RDF_ArcLabelsOut(m_Db, r);
    ASSERT_TRUE(targets && arcs);
    EXPECT_EQ("targets:x", Id(RDF_NextValue(targets)));
    EXPECT_EQ("parent", Id(RDF_NextValue(arcs)));
    Unlink(r, Res("targets:y"));
    EXPECT_EQ("targets:z", Id(RDF_NextValue(targets)));
    EXPECT_EQ("parent", Id(RDF_NextValue(arcs))) << "the arc to z";
    RDF_FreeAssertion(RDF_StoreUnassert(m_Store, r, RDF_GetCoreProperty(RDF_CORE_NAME), "",
                                        RDF_STRING_TYPE));
    EXPECT_EQ(nullptr, RDF_NextValue(arcs)) << "the name arc went away before it was reached";
    EXPECT_EQ(nullptr, RDF_NextValue(targets));
    RDF_DisposeCursor(targets);
    RDF_DisposeCursor(arcs);
}

TEST_F(RdfCursorTest, AssertAndFindUnderAnOpenCursor)
{
    RDF_Resource box = MakeBox("grow:");
    RDF_Cursor c = ChildCursor(box);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("grow:a", Id(RDF_NextValue(c)));
    Link(Res("grow:e"), box);
    SetString(Res("grow:b"), "name", "bee");
    std::string rest;
    while (void* child = RDF_NextValue(c)) {
        rest += Id(child) + " ";
        EXPECT_EQ(box, RDF_PeekSlotValue(m_Db, static_cast<RDF_Resource>(child), m_Parent,
                                         RDF_RESOURCE_TYPE, 0, 1));
    }
    EXPECT_EQ(nullptr, RDF_NextValue(c)) << "a finished cursor stays finished";
    RDF_DisposeCursor(c);
    EXPECT_EQ("grow:b grow:c grow:d grow:e ", rest) << "a link appended behind the cursor is reached";
    EXPECT_STREQ("bee", RDF_GetResourceName(m_Db, Res("grow:b")));
}

} // namespace
