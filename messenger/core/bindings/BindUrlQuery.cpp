#include "BindUrlQuery.h"

#include <cstring>

int Bind_SplitUrlQuery(const char* url, char* work, size_t workSize, const char** base, FormField* fields,
                       size_t maxFields)
{
    if (!url || !*url || !maxFields || strlen(url) >= workSize)
        return 0;
    strcpy(work, url);
    *base = work;
    size_t count = 0;
    char* query = strchr(work, '?');
    if (query) {
        *query++ = 0;
        for (char* chunk = query; chunk;) {
            char* next = strchr(chunk, '&');
            if (next)
                *next++ = 0;
            char* equals = strchr(chunk, '=');
            if (equals) {
                if (count + 1 >= maxFields)
                    return 0;
                *equals = 0;
                fields[count++] = {chunk, equals + 1};
            }
            chunk = next;
        }
    }
    fields[count] = {nullptr, nullptr};
    return 1;
}
