#include "HeapText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

size_t Util_SetString(char** holder, const char* text)
{
    if (!holder || !text)
        return 0;
    free(*holder);
    const size_t length = strlen(text);
    *holder = static_cast<char*>(malloc(length + 1));
    if (!*holder)
        return 0;
    memcpy(*holder, text, length + 1);
    return length;
}

size_t Util_AppendString(char** holder, const char* text)
{
    if (!holder || !text)
        return 0;
    if (!*holder)
        return Util_SetString(holder, text);
    const size_t oldLength = strlen(*holder);
    const size_t addLength = strlen(text);
    char* joined = static_cast<char*>(malloc(oldLength + addLength + 1));
    if (!joined)
        return 0;
    memcpy(joined, *holder, oldLength);
    memcpy(joined + oldLength, text, addLength + 1);
    free(*holder);
    *holder = joined;
    return oldLength + addLength;
}

size_t Util_SetBytes(char** holder, const void* data, size_t length)
{
    if (!holder)
        return 0;
    free(*holder);
    *holder = nullptr;
    if (!data || !length)
        return 0;
    *holder = static_cast<char*>(malloc(length + 1));
    if (!*holder)
        return 0;
    memcpy(*holder, data, length);
    return length;
}

size_t Util_AppendBytes(char** holder, size_t current, const void* data, size_t length)
{
    if (!holder || !*holder)
        return 0;
    if (!data || !length)
        return current;
    char* joined = static_cast<char*>(malloc(current + length));
    if (!joined)
        return current;
    memcpy(joined, *holder, current);
    memcpy(joined + current, data, length);
    free(*holder);
    *holder = joined;
    return current + length;
}

char* Util_StripSpaces(char* destination, size_t size, const char* text)
{
    if (!destination || !size)
        return destination;
    size_t length = 0;
    for (const char* p = text ? text : ""; *p && length + 1 < size; ++p)
        if (!strchr("\t\n\r ", *p))
            destination[length++] = *p;
    destination[length] = '\0';
    return destination;
}

char* Util_StripSpacesDup(const char* text)
{
    if (!text)
        return nullptr;
    const size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(size));
    return copy ? Util_StripSpaces(copy, size, text) : nullptr;
}

int Util_CopyText(char* destination, size_t size, const char* text)
{
    if (!destination || !text || !size)
        return 0;
    snprintf(destination, size, "%s", text);
    return 1;
}

int Util_CopyTextNoCheck(char* destination, size_t size, const char* text)
{
    Util_CopyText(destination, size, text ? text : "");
    return 1;
}

const char* Util_IntToText(int value)
{
    static char text[16];
    snprintf(text, sizeof(text), "%d", value);
    return text;
}
