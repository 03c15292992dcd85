// The resources by id. Each resource carries its own chain link and hash,
// so an id costs one pointer instead of a separate entry record.
//
// Lists built by walking it (RDF_Find's results, the skin's passes) follow
// its order, which stays what the earlier NSPR table gave: buckets in turn,
// each chain front to back; a found id moves to the front of its chain, a
// new one goes to the back; the table doubles when 7/8 full and halves
// below a quarter, each chain keeping its order.
#pragma once

#include "rdfstore.h"

#include <stddef.h>
#include <stdint.h>

class CRdfIdIndex {
public:
    // Room for about `expected` ids before the first growth; false when out
    // of memory.
    bool Init(uint32_t expected);
    bool Ready() const { return m_Buckets != nullptr; }
    static uint32_t Hash(const char* id);
    // The link holding the resource with this id, moved to the front of its
    // chain; when absent, the empty link at the chain's end, where Add puts it.
    RDF_Resource* Find(uint32_t hash, const char* id);
    // Adds r (its Id and IdHash set) at the link Find gave; false when
    // growing ran out of memory.
    bool Add(RDF_Resource* link, RDF_Resource r);
    void Remove(RDF_Resource r);
    void ForEach(void (*visit)(RDF_Resource r, void* arg), void* arg) const;
    size_t Count() const { return m_Count; }

private:
    uint32_t Bucket(uint32_t hash) const;
    uint32_t BucketCount() const { return 1u << (32 - m_Shift); }
    bool Resize(bool grow);

    RDF_Resource* m_Buckets = nullptr;
    uint32_t m_Shift = 0;
    size_t m_Count = 0;
};
