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

void* Reserve(size_t bytes)
{
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
}

bool MakePresent(void* at, size_t bytes)
{
    char* block = static_cast<char*>(VirtualAlloc(at, bytes, MEM_COMMIT, PAGE_READWRITE));
    if (!block)
        return false;
    for (size_t done = 0; done < bytes; done += kLockPiece) {
        const size_t piece = bytes - done < kLockPiece ? bytes - done : kLockPiece;
        if (VirtualLock(block + done, piece))
            VirtualUnlock(block + done, piece);
    }
    return true;
}
#else
void* Reserve(size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

bool MakePresent(void* at, size_t bytes)
{
    return mmap(at, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_POPULATE, -1, 0)
        != MAP_FAILED;
}
#endif

} // namespace

void* Util_ReservePages(size_t bytes)
{
    return bytes ? Reserve(bytes) : nullptr;
}

int Util_MakePresentPages(void* at, size_t bytes)
{
    if (!at || !bytes || !MakePresent(at, bytes))
        return 0;
    g_Taken += bytes;
    return 1;
}

size_t Util_PresentPagesTaken(void)
{
    return g_Taken;
}
