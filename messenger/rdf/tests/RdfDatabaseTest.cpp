#include "rdfstore.h"

#include <gtest/gtest.h>

namespace {

// Runs apart from the fixture: it shuts the whole store down.
TEST(RdfDatabase, LifecycleKeepsResourcesAndDropsTheStoresAssertions)
{
    RDF_Init();
    EXPECT_EQ(-1, RDF_Init()) << "second initialisation";
    const char* urls[] = {"rdf:remoteStore", "mailbox://x", "http://host/list.rdf", nullptr};
    RDF_DB db = RDF_GetDB(urls);
    ASSERT_NE(nullptr, db);
    EXPECT_EQ(2u, db->NumSources) << "mailbox gives no source";
    EXPECT_EQ(3u, db->Capacity);
    RDF_DataSource* store = RDF_GetRemoteStore();
    EXPECT_EQ(store, db->Sources[0]);
    RDF_DataSource* remote = db->Sources[1];
    EXPECT_STREQ("http://host/list.rdf", remote->Url);

    const char* storeOnly[] = {"rdf:remoteStore", nullptr};
    RDF_DB second = RDF_GetDB(storeOnly);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(store, second->Sources[0]) << "one in-memory store for every database";

    RDF_Resource parent = RDF_GetCoreProperty(RDF_CORE_PARENT);
    RDF_Resource child = RDF_GetResource(db, "life:child", 1);
    RDF_Resource box = RDF_GetResource(db, "life:box", 1);
    ASSERT_NE(nullptr, RDF_StoreAssert(store, child, parent, box, RDF_RESOURCE_TYPE, 1));
    ASSERT_NE(nullptr, RDF_StoreAssert(remote, child, parent, box, RDF_RESOURCE_TYPE, 1))
        << "each store holds its own assertions";
    RDF_Resource name = RDF_GetCoreProperty(RDF_CORE_NAME);
    ASSERT_NE(nullptr, RDF_StoreAssert(remote, child, name, const_cast<char*>("remote"), RDF_STRING_TYPE, 1));

    RDF_Cursor children = RDF_GetSources(db, box, parent, RDF_RESOURCE_TYPE, 1);
    EXPECT_EQ(child, RDF_NextValue(children));
    EXPECT_EQ(child, RDF_NextValue(children)) << "then the same triple from the second source";
    EXPECT_EQ(nullptr, RDF_NextValue(children));
    RDF_DisposeCursor(children);
    EXPECT_STREQ("remote", RDF_GetResourceName(db, child)) << "found in the later source";
    EXPECT_STREQ("", RDF_GetResourceName(second, child)) << "second does not use that source";

    RDF_ReleaseDB(second);
    EXPECT_EQ(store, RDF_GetRemoteStore()) << "db still uses the store";
    ASSERT_NE(nullptr, child->Databases);
    EXPECT_EQ(db, child->Databases->Db);
    EXPECT_EQ(nullptr, child->Databases->Next) << "the released database is forgotten";

    EXPECT_EQ(0, RDF_Shutdown());
    EXPECT_EQ(child, RDF_GetResource(nullptr, "life:child", 0)) << "resources outlive the store";
    EXPECT_EQ(nullptr, RDF_AssertionAt(child->SubjectList));
    EXPECT_EQ(nullptr, RDF_AssertionAt(box->ValueList));
    EXPECT_EQ(nullptr, child->Databases);

    EXPECT_EQ(0, RDF_Init()) << "after a shutdown";
    RDF_DB fresh = RDF_GetDB(storeOnly);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(parent, RDF_GetCoreProperty(RDF_CORE_PARENT));
    EXPECT_EQ(nullptr, RDF_GetSources(fresh, box, parent, RDF_RESOURCE_TYPE, 1));
    EXPECT_NE(nullptr, RDF_GetResource(nullptr, "NC:Bookmarks", 0));
    RDF_ReleaseDB(fresh);
}

} // namespace
