// Allocation pools: everything a request or the configuration allocates
// goes when its pool goes.
#include "CoreInternal.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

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

// A drive path past the classic length limit opens only through the wide
// functions and its long form; names are in the ANSI code page.
static FILE* OpenLong(const char* name, const char* mode)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    if (length <= 0)
        return nullptr;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name, -1, &wide[0], length);
    // The long form takes no '/' or dot parts: the full path first.
    const DWORD fullLength = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (!fullLength)
        return nullptr;
    std::wstring full(fullLength, L'\0');
    full.resize(GetFullPathNameW(wide.c_str(), fullLength, &full[0], nullptr));
    const std::wstring wideMode(mode, mode + strlen(mode));
    return _wfopen((L"\\\\?\\" + full).c_str(), wideMode.c_str());
}

FILE* ap_pfopen(pool* p, const char* name, const char* mode)
{
    const size_t length = strlen(name);
    const bool drivePath = length > 2 && name[1] == ':' && name[2] == '\\';
    FILE* f = length >= MAX_PATH && drivePath ? OpenLong(name, mode) : fopen(name, mode);
    if (f)
        Pool_AddCleanup(p, CloseFile, f);
    return f;
}
