#include "RdfIdIndex.h"

#include <stdlib.h>
#include <string.h>

namespace {

const uint32_t kGoldenRatio = 0x9E3779B9u;
const uint32_t kFewestBucketsLog2 = 4;
const uint32_t kFewestBuckets = 1u << kFewestBucketsLog2;

size_t Overloaded(uint32_t buckets)
{
    return buckets - (buckets >> 3);
}

size_t Underloaded(uint32_t buckets)
{
    return buckets > kFewestBuckets ? buckets >> 2 : 0;
}

RDF_Resource* NewBuckets(uint32_t count)
{
    return static_cast<RDF_Resource*>(calloc(count, sizeof(RDF_Resource)));
}

} // namespace

bool CRdfIdIndex::Init(uint32_t expected)
{
    uint32_t log2 = kFewestBucketsLog2;
    while ((1u << log2) < expected)
        ++log2;
    m_Buckets = NewBuckets(1u << log2);
    m_Shift = 32 - log2;
    m_Count = 0;
    return m_Buckets != nullptr;
}

uint32_t CRdfIdIndex::Hash(const char* id)
{
    uint32_t h = 0;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(id); *s; ++s)
        h = ((h << 4) | (h >> 28)) ^ *s;
    return h;
}

uint32_t CRdfIdIndex::Bucket(uint32_t hash) const
{
    return (hash * kGoldenRatio) >> m_Shift;
}

RDF_Resource* CRdfIdIndex::Find(uint32_t hash, const char* id)
{
    RDF_Resource* front = &m_Buckets[Bucket(hash)];
    RDF_Resource* link = front;
    for (; RDF_Resource r = *link; link = &r->IndexNext) {
        if (r->IdHash == hash && strcmp(r->Id, id) == 0) {
            if (link != front) {
                *link = r->IndexNext;
                r->IndexNext = *front;
                *front = r;
            }
            return front;
        }
    }
    return link;
}

// Bucket i of the smaller table holds exactly buckets 2i and 2i+1 of the
// larger, so every chain is split or joined in order, without look-ups.
bool CRdfIdIndex::Resize(bool grow)
{
    uint32_t oldCount = BucketCount();
    uint32_t newCount = grow ? oldCount * 2 : oldCount / 2;
    RDF_Resource* buckets = NewBuckets(newCount);
    if (!buckets)
        return false;
    if (grow) {
        for (uint32_t i = 0; i < oldCount; ++i) {
            RDF_Resource* tails[2] = {&buckets[2 * i], &buckets[2 * i + 1]};
            for (RDF_Resource r = m_Buckets[i], next; r; r = next) {
                next = r->IndexNext;
                r->IndexNext = nullptr;
                RDF_Resource*& tail = tails[((r->IdHash * kGoldenRatio) >> (m_Shift - 1)) & 1];
                *tail = r;
                tail = &r->IndexNext;
            }
        }
        --m_Shift;
    } else {
        for (uint32_t i = 0; i < newCount; ++i) {
            RDF_Resource* tail = &buckets[i];
            *tail = m_Buckets[2 * i];
            while (*tail)
                tail = &(*tail)->IndexNext;
            *tail = m_Buckets[2 * i + 1];
        }
        ++m_Shift;
    }
    free(m_Buckets);
    m_Buckets = buckets;
    return true;
}

bool CRdfIdIndex::Add(RDF_Resource* link, RDF_Resource r)
{
    if (m_Count >= Overloaded(BucketCount())) {
        if (!Resize(true))
            return false;
        link = Find(r->IdHash, r->Id);
    }
    r->IndexNext = *link;
    *link = r;
    ++m_Count;
    return true;
}

void CRdfIdIndex::Remove(RDF_Resource r)
{
    for (RDF_Resource* link = &m_Buckets[Bucket(r->IdHash)]; *link; link = &(*link)->IndexNext) {
        if (*link == r) {
            *link = r->IndexNext;
            r->IndexNext = nullptr;
            // Halving is only a saving: when it fails the table stays as is.
            if (--m_Count < Underloaded(BucketCount()))
                Resize(false);
            return;
        }
    }
}

// A visit may add resources and so grow the table: as before, the walk
// goes on through the first buckets of the grown table.
void CRdfIdIndex::ForEach(void (*visit)(RDF_Resource r, void* arg), void* arg) const
{
    uint32_t count = BucketCount();
    for (uint32_t i = 0; i < count && i < BucketCount(); ++i)
        for (RDF_Resource* link = &m_Buckets[i]; RDF_Resource r = *link; link = &r->IndexNext)
            visit(r, arg);
}
