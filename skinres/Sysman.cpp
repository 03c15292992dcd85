#include "LogHook.h"
#include "ResourceDll.h"
#include "SkinRes.h"

#include <inttypes.h>
#include <stdlib.h>
#include <string.h>

namespace {

enum { SYSMAN_LIST_COUNT = 5, SYSMAN_GROW_STEP = 1000, SYSMAN_DELETE_LIST = 1 };

struct SysmanEntry {
    HANDLE Handle; // null marks a free entry
    size_t Size;
    char File[256];
    int Line;
    SYSTEMTIME Time;
};

struct SysmanList {
    SysmanEntry* Entries;
    size_t Capacity;
    size_t Used;
};

SysmanList g_lists[SYSMAN_LIST_COUNT];
size_t g_totalCount;
size_t g_totalSize;

// Callers own the list numbers; one outside the lists must not write
// past them.
SysmanList* FindList(int list)
{
    if (list < 0 || list >= SYSMAN_LIST_COUNT)
        return nullptr;
    return &g_lists[list];
}

bool GrowList(SysmanList* list)
{
    size_t capacity = list->Capacity + SYSMAN_GROW_STEP;
    size_t bytes;
    if (__builtin_mul_overflow(capacity, sizeof(SysmanEntry), &bytes))
        return false;
    SysmanEntry* entries = static_cast<SysmanEntry*>(realloc(list->Entries, bytes));
    if (entries == nullptr)
        return false;
    memset(entries + list->Capacity, 0, SYSMAN_GROW_STEP * sizeof(SysmanEntry));
    list->Entries = entries;
    list->Capacity = capacity;
    g_totalSize += SYSMAN_GROW_STEP * sizeof(SysmanEntry);
    return true;
}

SysmanEntry* FindFreeEntry(SysmanList* list)
{
    for (size_t i = 0; i < list->Capacity; ++i) {
        if (list->Entries[i].Handle == nullptr)
            return &list->Entries[i];
    }
    return nullptr;
}

void CopyFileName(char* out, size_t size, const char* file)
{
    size_t length = file != nullptr ? strnlen(file, size - 1) : 0;
    if (length > 0)
        memcpy(out, file, length);
    out[length] = '\0';
}

void SysmanAddEntry(SysmanList* list, HANDLE handle, size_t size, const char* file, int line)
{
    SysmanEntry* entry = FindFreeEntry(list);
    if (entry == nullptr) {
        if (!GrowList(list)) {
            LogPrintf("memory InfoBuffer allocation failed\r\n");
            LogPrintf("Total Count :(%zu), Total Size : (%zu)\r\n", g_totalCount, g_totalSize);
            return;
        }
        entry = FindFreeEntry(list);
    }
    entry->Handle = handle;
    entry->Size = size;
    CopyFileName(entry->File, sizeof entry->File, file);
    entry->Line = line;
    GetLocalTime(&entry->Time);
    ++list->Used;
    ++g_totalCount;
    g_totalSize += size;
}

// The last entries are the newest, and handles are mostly freed soon after
// they are made, so the search runs backwards.
bool SysmanTakeEntry(SysmanList* list, HANDLE handle, size_t* size)
{
    for (size_t i = list->Capacity; i-- > 0;) {
        SysmanEntry& entry = list->Entries[i];
        if (entry.Handle != handle)
            continue;
        *size = entry.Size;
        entry.Handle = nullptr;
        entry.Size = 0;
        entry.File[0] = '\0';
        entry.Line = 0;
        --list->Used;
        --g_totalCount;
        g_totalSize -= *size;
        return true;
    }
    return false;
}

bool IsMidnightEntry(const SYSTEMTIME& time)
{
    return time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0 && time.wMilliseconds == 0;
}

// Entries never stamped (all zero) sort last; the date is not compared.
int CompareEntryTime(const void* left, const void* right)
{
    const SYSTEMTIME& a = static_cast<const SysmanEntry*>(left)->Time;
    const SYSTEMTIME& b = static_cast<const SysmanEntry*>(right)->Time;
    bool aEmpty = IsMidnightEntry(a);
    bool bEmpty = IsMidnightEntry(b);
    if (aEmpty || bEmpty)
        return static_cast<int>(aEmpty) - static_cast<int>(bEmpty);
    if (a.wHour != b.wHour)
        return a.wHour - b.wHour;
    if (a.wMinute != b.wMinute)
        return a.wMinute - b.wMinute;
    if (a.wSecond != b.wSecond)
        return a.wSecond - b.wSecond;
    return a.wMilliseconds - b.wMilliseconds;
}

void SortSysmanLists(void)
{
    for (SysmanList& list : g_lists) {
        if (list.Entries != nullptr)
            qsort(list.Entries, list.Capacity, sizeof(SysmanEntry), CompareEntryTime);
    }
}

const char* FileText(const char* file)
{
    return file != nullptr ? file : "";
}

} // namespace

extern "C" void SYSMAN_InsertHandle(int list, HANDLE handle, size_t size, const char* file,
                                    int line)
{
    if (Tracker_LogCalls())
        LogPrintf("SYSMAN_InsertHandle. [%08" PRIXPTR "-%zu] %s, %d\n",
                  reinterpret_cast<uintptr_t>(handle), size, FileText(file), line);
    SysmanList* target = FindList(list);
    if (handle == nullptr || !Tracker_KeepLists() || target == nullptr)
        return;
    SysmanAddEntry(target, handle, size, file, line);
}

extern "C" size_t SYSMAN_RemoveHandle(int list, HANDLE handle, const char* file, int line)
{
    if (Tracker_LogCalls())
        LogPrintf("SYSMAN_RemoveHandle. [%08" PRIXPTR "] %s, %d\n",
                  reinterpret_cast<uintptr_t>(handle), FileText(file), line);
    if (handle == nullptr)
        return 0;
    if (!Tracker_KeepLists())
        return 1;
    SysmanList* target = FindList(list);
    size_t size = 0;
    // An entry recorded with size 0 is still found: only a missing one is an error.
    if (target == nullptr || !SysmanTakeEntry(target, handle, &size))
        LogPrintf("ERROR : SYSMAN_REMOVE. [%08" PRIXPTR "] not in SYSMAN List. %s, %d\n",
                  reinterpret_cast<uintptr_t>(handle), FileText(file), line);
    return size;
}

extern "C" void SYSMAN_PrintList(void)
{
    if (!Tracker_KeepLists())
        return;
    SortSysmanLists();
    for (int number = 0; number < SYSMAN_LIST_COUNT; ++number) {
        const SysmanList& list = g_lists[number];
        if (list.Entries == nullptr)
            continue;
        size_t total = 0;
        for (size_t i = 0; i < list.Capacity; ++i) {
            const SysmanEntry& entry = list.Entries[i];
            if (entry.Handle == nullptr)
                continue;
            LogPrintf("%d-%zu : [%02d:%02d:%02d:%03d] %s-%d, %08" PRIXPTR "-%zu\n", number, i,
                      entry.Time.wHour, entry.Time.wMinute, entry.Time.wSecond,
                      entry.Time.wMilliseconds, entry.File, entry.Line,
                      reinterpret_cast<uintptr_t>(entry.Handle), entry.Size);
            total += entry.Size;
        }
        LogPrintf("%d : Total size = %zu\n", number, total);
    }
}

extern "C" BOOL SYSRSC_DeleteObject(HGDIOBJ object, const char* file, int line)
{
    if (object == nullptr)
        return FALSE;
    BOOL deleted = DeleteObject(object);
    SYSMAN_RemoveHandle(SYSMAN_DELETE_LIST, object, file, line);
    if (!deleted)
        LogPrintf("ERROR : SYSMAN_DeleteObject. [%08" PRIXPTR "] cannot delete object. %s, %d\n",
                  reinterpret_cast<uintptr_t>(object), FileText(file), line);
    return deleted;
}
