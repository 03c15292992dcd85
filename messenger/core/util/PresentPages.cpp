#include "PresentPages.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

size_t g_Taken;

#ifdef _WIN32
// Locked pages are present, and stay so once unlocked. Pieces of 32 pages
// stay within the default minimum working set, which bounds what Windows
// lets a process lock; where locking is refused the pages come one by one
// on first touch, as any do.
const size_t kLockPiece = 128 * 1024;

void* TakePages(size_t bytes)
{
    char* block = static_cast<char*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!block)
        return nullptr;
    for (size_t at = 0; at < bytes; at += kLockPiece) {
        const size_t piece = bytes - at < kLockPiece ? bytes - at : kLockPiece;
        if (VirtualLock(block + at, piece))
            VirtualUnlock(block + at, piece);
    }
    return block;
}
#else
void* TakePages(size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}
#endif

} // namespace

void* Util_TakePresentPages(size_t bytes)
{
    void* block = bytes ? TakePages(bytes) : nullptr;
    if (block)
        g_Taken += bytes;
    return block;
}

size_t Util_PresentPagesTaken(void)
{
    return g_Taken;
}
