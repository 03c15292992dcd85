// Allocation pools: everything a request or the configuration allocates
// goes when its pool goes.
#include "CoreInternal.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

void CloseFile(void* f)
{
    fclose(static_cast<FILE*>(f));
}

} // namespace

pool* Pool_Create()
{
    return new pool;
}

void Pool_Destroy(pool* p)
{
    if (!p)
        return;
    for (auto it = p->Cleanups.rbegin(); it != p->Cleanups.rend(); ++it)
        it->first(it->second);
    for (void* block : p->Blocks)
        free(block);
    delete p;
}

void Pool_AddCleanup(pool* p, void (*fn)(void*), void* data)
{
    p->Cleanups.push_back({fn, data});
}

void* ap_palloc(pool* p, size_t size)
{
    void* block = malloc(size ? size : 1);
    if (block)
        p->Blocks.push_back(block);
    return block;
}

void* ap_pcalloc(pool* p, size_t size)
{
    void* block = ap_palloc(p, size);
    if (block)
        memset(block, 0, size);
    return block;
}

char* ap_pstrdup(pool* p, const char* s)
{
    if (!s)
        return nullptr;
    size_t n = strlen(s) + 1;
    char* copy = static_cast<char*>(ap_palloc(p, n));
    if (copy)
        memcpy(copy, s, n);
    return copy;
}

char* ap_pstrcat(pool* p, ...)
{
    va_list ap;
    size_t total = 0;
    va_start(ap, p);
    while (const char* s = va_arg(ap, const char*))
        total += strlen(s);
    va_end(ap);

    char* out = static_cast<char*>(ap_palloc(p, total + 1));
    if (!out)
        return nullptr;
    char* at = out;
    va_start(ap, p);
    while (const char* s = va_arg(ap, const char*)) {
        size_t n = strlen(s);
        memcpy(at, s, n);
        at += n;
    }
    va_end(ap);
    *at = '\0';
    return out;
}

FILE* ap_pfopen(pool* p, const char* name, const char* mode)
{
    FILE* f = fopen(name, mode);
    if (f)
        Pool_AddCleanup(p, CloseFile, f);
    return f;
}
