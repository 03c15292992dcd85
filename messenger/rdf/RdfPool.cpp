// Blocks for the store's records and texts, by size in steps of 4 bytes:
// no heap call and no heap header per block. Reading a document makes
// tens of thousands of them, and under Wine every heap call takes the
// heap's lock. Freed blocks are reused; the pools live for the run, like
// the resources.
//
// Every block lies in one reserved range, so that records name each other
// by 32-bit numbers (RDF_PoolRef) instead of pointers. Slabs are cut from
// steps of pages made present in order: a first read of a large document
// needs hundreds of new pages, and taking them one trap at a time was most
// of its time, under Wine above all.
#include "rdfstore.h"

#include "PresentPages.h"

#include <stdlib.h>

char* RDF_PoolBase;

namespace {

const size_t kStep = 4;
const size_t kLargest = 256;
const size_t kFirstSlab = 4096;
const size_t kLargestSlab = 64 * 1024;
const size_t kPagesStep = 256 * 1024;
// The range asked for first, and the least taken when the system refuses
// it. A value's reference (RDF_ValueRef), in steps of 2 bytes below its
// top bit, reaches 4 GB; a 32-bit process has 2 GB in all.
const size_t kMostReserved = size_t(1) << (sizeof(size_t) > 4 ? 32 : 30);
const size_t kLeastReserved = size_t(64) << 20;

struct FreeBlock {
    RDF_PoolRef Next;
};

struct Pool {
    FreeBlock* Free = nullptr;
    char* Next = nullptr;
    char* End = nullptr;
    size_t SlabSize = kFirstSlab;
};

Pool g_Pools[kLargest / kStep + 1];

// The part made present that no slab holds yet, and the reservation's end.
char* g_PagesNext;
char* g_PagesEnd;
char* g_ReservedEnd;

size_t Rounded(size_t size)
{
    return size ? (size + kStep - 1) & ~(kStep - 1) : kStep;
}

bool Reserve()
{
    for (size_t bytes = kMostReserved; bytes >= kLeastReserved; bytes /= 2) {
        if (char* base = static_cast<char*>(Util_ReservePages(bytes))) {
            RDF_PoolBase = base;
            g_ReservedEnd = base + bytes;
            g_PagesNext = g_PagesEnd = base;
            return true;
        }
    }
    return false;
}

// One more step of pages after those made present.
bool MorePages()
{
    if (!RDF_PoolBase && !Reserve())
        return false;
    if (kPagesStep > static_cast<size_t>(g_ReservedEnd - g_PagesEnd)
        || !Util_MakePresentPages(g_PagesEnd, kPagesStep))
        return false;
    g_PagesEnd += kPagesStep;
    // Reference 0 names no block, so no block starts there.
    if (g_PagesNext == RDF_PoolBase)
        g_PagesNext += 8;
    return true;
}

// A new slab for the pool, at most its slab size, cut from the pages in
// order; only when no more pages come does a smaller rest do.
bool NewSlab(Pool& pool, size_t blockSize)
{
    while (static_cast<size_t>(g_PagesEnd - g_PagesNext) < pool.SlabSize && MorePages()) {
    }
    const size_t rest = static_cast<size_t>(g_PagesEnd - g_PagesNext);
    if (rest < blockSize)
        return false;
    const size_t slab = rest < pool.SlabSize ? rest : pool.SlabSize;
    pool.Next = g_PagesNext;
    pool.End = g_PagesNext + slab;
    g_PagesNext += slab;
    // Slabs grow with the pool's use, so a size seldom used holds little.
    if (pool.SlabSize < kLargestSlab)
        pool.SlabSize *= 2;
    return true;
}

} // namespace

extern "C" {

void* RDF_PoolAlloc(size_t size)
{
    size = Rounded(size);
    if (size > kLargest)
        return malloc(size);
    Pool& pool = g_Pools[size / kStep];
    if (FreeBlock* block = pool.Free) {
        pool.Free = static_cast<FreeBlock*>(RDF_PoolAt(block->Next));
        return block;
    }
    // The slab's rest (under one block) stays unused.
    if (pool.Next + size > pool.End && !NewSlab(pool, size))
        return nullptr;
    void* block = pool.Next;
    pool.Next += size;
    return block;
}

int RDF_PoolHolds(const void* block)
{
    const char* at = static_cast<const char*>(block);
    return at >= RDF_PoolBase && at < g_ReservedEnd;
}

void RDF_PoolFree(void* block, size_t size)
{
    if (!block)
        return;
    size = Rounded(size);
    if (size > kLargest) {
        free(block);
        return;
    }
    Pool& pool = g_Pools[size / kStep];
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->Next = RDF_PoolRefOf(pool.Free);
    pool.Free = freed;
}

} // extern "C"
