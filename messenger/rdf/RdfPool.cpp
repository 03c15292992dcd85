// Blocks for the store's records and texts, by size in steps of 8 bytes:
// no heap call and no heap header per block. Reading a document makes
// tens of thousands of them, and under Wine every heap call takes the
// heap's lock. Freed blocks are reused; the pools live for the run, like
// the resources.
#include "rdfstore.h"

#include <stdlib.h>

namespace {

const size_t kStep = 8;
const size_t kLargest = 256;
const size_t kFirstSlab = 4096;
const size_t kLargestSlab = 64 * 1024;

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

size_t Rounded(size_t size)
{
    return size ? (size + kStep - 1) & ~(kStep - 1) : kStep;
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
    if (pool.Next + size > pool.End) {
        // The slab's rest (under one block) stays unused; slabs grow with
        // the pool's use, so a size seldom used holds little.
        char* slab = static_cast<char*>(malloc(pool.SlabSize));
        if (!slab)
            return nullptr;
        pool.Next = slab;
        pool.End = slab + pool.SlabSize;
        if (pool.SlabSize < kLargestSlab)
            pool.SlabSize *= 2;
    }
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
