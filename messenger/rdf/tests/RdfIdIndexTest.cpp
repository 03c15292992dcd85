// The id index against NSPR's hash table, which it replaced: the same steps
// on both must visit the ids in the same order, since lists built by walking
// the index (find results, the skin's passes) keep that order.
#include "RdfIdIndex.h"

#include <gtest/gtest.h>
#include <plhash.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum StepKind { kAdd, kFind, kRemove };

struct Step {
    const char* What;
    StepKind Kind;
    int First;
    int Last;
    int Stride;
};

// Enough ids to grow the table from 512 buckets to 8192, then few enough
// to halve it twice, then growth again; look-ups reorder chains between.
const Step kSteps[] = {
    {"400 ids, no growth", kAdd, 0, 399, 1},
    {"4000 ids, four doublings", kAdd, 400, 3999, 1},
    {"look-ups move ids to their chain's front", kFind, 3999, 0, -7},
    {"absent ids change nothing", kFind, 5000, 5200, 1},
    {"every third id removed", kRemove, 0, 3999, 3},
    {"more look-ups", kFind, 1, 3998, 5},
    {"removals to under a quarter: the table halves", kRemove, 1, 3500, 1},
    {"ids again after the halvings", kAdd, 0, 2999, 2},
    {"a second round of look-ups", kFind, 2998, 0, -4},
};

class CIndexPair {
public:
    CIndexPair() : m_Model(PL_NewHashTable(500, PL_HashString, PL_CompareStrings, PL_CompareValues, nullptr, nullptr))
    {
        EXPECT_TRUE(m_Index.Init(500));
    }
    ~CIndexPair() { PL_HashTableDestroy(m_Model); }

    void Apply(StepKind kind, int n)
    {
        std::string id = "QP://user" + std::to_string(n) + "@quill.test/Buddy";
        uint32_t hash = CRdfIdIndex::Hash(id.c_str());
        EXPECT_EQ(PL_HashString(id.c_str()), hash) << id;
        RDF_Resource* link = m_Index.Find(hash, id.c_str());
        auto* expected = static_cast<RDF_Resource>(PL_HashTableLookup(m_Model, id.c_str()));
        ASSERT_EQ(expected, *link) << id;
        if (kind == kAdd && !expected) {
            // A zeroed record with its id after it, as the store makes them.
            m_Blocks.emplace_back(new char[sizeof(RDF_ResourceStruct) + id.size() + 1]());
            RDF_Resource r = reinterpret_cast<RDF_Resource>(m_Blocks.back().get());
            memcpy(r->Id, id.c_str(), id.size() + 1);
            r->IdHash = hash;
            ASSERT_TRUE(m_Index.Add(link, r));
            ASSERT_NE(nullptr, PL_HashTableAdd(m_Model, r->Id, r));
        } else if (kind == kRemove && expected) {
            m_Index.Remove(expected);
            ASSERT_TRUE(PL_HashTableRemove(m_Model, expected->Id));
            EXPECT_EQ(nullptr, *m_Index.Find(hash, id.c_str())) << id << " is gone";
        }
    }

    std::vector<RDF_Resource> IndexOrder() const
    {
        std::vector<RDF_Resource> order;
        m_Index.ForEach([](RDF_Resource r, void* arg) { static_cast<std::vector<RDF_Resource>*>(arg)->push_back(r); },
                        &order);
        return order;
    }

    std::vector<RDF_Resource> ModelOrder() const
    {
        std::vector<RDF_Resource> order;
        PL_HashTableEnumerateEntries(
            m_Model,
            [](PLHashEntry* e, PRIntn, void* arg) -> PRIntn {
                static_cast<std::vector<RDF_Resource>*>(arg)->push_back(static_cast<RDF_Resource>(e->value));
                return HT_ENUMERATE_NEXT;
            },
            &order);
        return order;
    }

    size_t Count() const { return m_Index.Count(); }

private:
    PLHashTable* m_Model;
    CRdfIdIndex m_Index;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
};

TEST(RdfIdIndexTest, VisitsIdsInTheOrderOfTheHashTableItReplaced)
{
    CIndexPair pair;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.What);
        for (int n = step.First; step.Stride > 0 ? n <= step.Last : n >= step.Last; n += step.Stride) {
            pair.Apply(step.Kind, n);
            if (testing::Test::HasFatalFailure())
                return;
        }
        std::vector<RDF_Resource> index = pair.IndexOrder();
        std::vector<RDF_Resource> model = pair.ModelOrder();
        ASSERT_EQ(model.size(), index.size());
        EXPECT_EQ(model.size(), pair.Count());
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(model[i], index[i]) << "visit " << i << ": expected " << model[i]->Id << ", got " << index[i]->Id;
    }
}

} // namespace
