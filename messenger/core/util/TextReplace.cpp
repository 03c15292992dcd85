#include "TextReplace.h"

#include <cstring>
#include <string>

int Util_ReplaceWord(char* text, size_t size, const char* word, const char* replacement)
{
    if (!text || !size || !word || !*word)
        return 0;
    if (!replacement)
        replacement = "";
    std::string result;
    const size_t wordLength = strlen(word);
    int count = 0;
    const char* rest = text;
    for (const char* found; (found = strstr(rest, word)) != nullptr; rest = found + wordLength) {
        result.append(rest, found);
        result += replacement;
        ++count;
    }
    if (!count)
        return 0;
    result += rest;
    const size_t length = result.size() < size ? result.size() : size - 1;
    memcpy(text, result.data(), length);
    text[length] = '\0';
    return count;
}
