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

std::string Util_FillTwoTexts(const char* format, const char* first, const char* second, size_t limit)
{
    const char* fills[2] = {first ? first : "", second ? second : ""};
    int used = 0;
    std::string text;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && used < 2) {
            text += fills[used++];
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else {
            text += *p;
        }
    }
    if (text.size() > limit)
        text.resize(limit);
    return text;
}
