// A fresh in-memory store per test: the fixture's database is the store's
// only user, so releasing it destroys the store with all its assertions.
#pragma once

#include "rdfstore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class RdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RDF_Init();
        const char* urls[] = {"rdf:remoteStore", nullptr};
        m_Db = RDF_GetDB(urls);
        ASSERT_NE(nullptr, m_Db);
        m_Store = RDF_GetRemoteStore();
        m_Parent = RDF_GetCoreProperty(RDF_CORE_PARENT);
    }

    void TearDown() override { RDF_ReleaseDB(m_Db); }

    RDF_Resource Res(const char* id) { return RDF_GetResource(m_Db, id, 1); }

    RDF_AssertionRec* Link(RDF_Resource child, RDF_Resource container)
    {
        return RDF_StoreAssert(m_Store, child, m_Parent, container, RDF_RESOURCE_TYPE, 1);
    }

    void Unlink(RDF_Resource child, RDF_Resource container)
    {
        RDF_AssertionRec* as =
            RDF_StoreUnassert(m_Store, child, m_Parent, container, RDF_RESOURCE_TYPE);
        ASSERT_NE(nullptr, as) << RDF_GetResourceId(child) << " under " << RDF_GetResourceId(container);
        RDF_FreeAssertion(as);
    }

    RDF_AssertionRec* SetString(RDF_Resource r, const char* property, const char* text,
                                int truthValue = 1)
    {
        return RDF_StoreAssert(m_Store, r, RDF_GetResource(m_Db, property, 1),
                               const_cast<char*>(text), RDF_STRING_TYPE, truthValue);
    }

    const char* Peek(RDF_Resource r, const char* property, int truthValue = 1)
    {
        return static_cast<const char*>(RDF_PeekSlotValue(
            m_Db, r, RDF_GetResource(m_Db, property, 1), RDF_STRING_TYPE, 0, truthValue));
    }

    // Ids of what a cursor returns, joined by blanks; "-" for no cursor.
    static std::string Drain(RDF_Cursor c)
    {
        if (!c)
            return "-";
        std::string ids;
        while (void* value = RDF_NextValue(c)) {
            if (!ids.empty())
                ids += ' ';
            ids += RDF_GetResourceId(static_cast<RDF_Resource>(value));
        }
        RDF_DisposeCursor(c);
        return ids;
    }

    std::string Children(RDF_Resource container)
    {
        return Drain(RDF_GetSources(m_Db, container, m_Parent, RDF_RESOURCE_TYPE, 1));
    }

    RDF_DB m_Db = nullptr;
    RDF_DataSource* m_Store = nullptr;
    RDF_Resource m_Parent = nullptr;
};
