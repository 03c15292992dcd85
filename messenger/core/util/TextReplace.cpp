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

std::string Util_ToCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t n = 0; n < text.size(); ++n) {
        const char ch = text[n];
        if (ch == '\r') {
            out += "\r\n";
            if (n + 1 < text.size() && text[n + 1] == '\n')
                ++n;
        } else if (ch == '\n') {
            out += "\r\n";
        } else {
            out += ch;
        }
    }
    return out;
}
