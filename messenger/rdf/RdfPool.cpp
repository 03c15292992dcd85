// Blocks for the store's records and texts, by size in steps of 8 bytes:
// no heap call and no heap header per block. Reading a document makes
// tens of thousands of them, and under Wine every heap call takes the
// heap's lock. Freed blocks are reused; the pools live for the run, like
// the resources.
//
// Slabs are cut from steps of pages taken from the system already present:
// a first read of a large document needs a thousand new pages, and taking
// them one trap at a time was most of its time, under Wine above all.
#include "rdfstore.h"

#include "PresentPages.h"

#include <stdlib.h>

namespace {

const size_t kStep = 8;
const size_t kLargest = 256;
const size_t kFirstSlab = 4096;
const size_t kLargestSlab = 64 * 1024;
const size_t kPagesStep = 256 * 1024;

struct FreeBlock {
    FreeBlock* Next;
};

struct Pool {
    FreeBlock* Free = nullptr;
    char* Next = nullptr;
    char* End = nullptr;
    size_t SlabSize = kFirstSlab;
};

Pool g_Pools[kLargest / kStep + 1];

// The rest of the step of pages the slabs are being cut from.
char* g_PagesNext;
char* g_PagesEnd;

size_t Rounded(size_t size)
{
    return size ? (size + kStep - 1) & ~(kStep - 1) : kStep;
}

// A new slab for the pool, at most its slab size: the step's rest when that
// is smaller but holds a block, so that less than a block of a step is
// ever left unused.
bool NewSlab(Pool& pool, size_t blockSize)
{
    size_t rest = static_cast<size_t>(g_PagesEnd - g_PagesNext);
    if (rest < blockSize) {
        char* pages = static_cast<char*>(Util_TakePresentPages(kPagesStep));
        if (!pages)
            return false;
        g_PagesNext = pages;
        g_PagesEnd = pages + kPagesStep;
        rest = kPagesStep;
    }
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
        pool.Free = block->Next;
        return block;
    }
    // The slab's rest (under one block) stays unused.
    if (pool.Next + size > pool.End && !NewSlab(pool, size))
        return nullptr;
    void* block = pool.Next;
    pool.Next += size;
    return block;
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
    freed->Next = pool.Free;
    pool.Free = freed;
}

} // extern "C"
