#include "MsgText.h"

#include <cstring>
#include <strings.h>

int MsgText_IsLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

size_t MsgText_SafeLength(const char* text, size_t maxBytes)
{
    if (!text)
        return 0;
    size_t at = 0;
    while (text[at]) {
        const size_t width = MsgText_IsLeadByte(static_cast<unsigned char>(text[at])) && text[at + 1] ? 2 : 1;
        if (at + width > maxBytes)
            break;
        at += width;
    }
    return at;
}

size_t MsgText_Copy(char* destination, size_t size, const char* text)
{
    if (!destination || !size)
        return 0;
    const size_t length = MsgText_SafeLength(text, size - 1);
    if (length)
        memcpy(destination, text, length);
    destination[length] = '\0';
    return length;
}

size_t MsgText_CountChars(const char* text)
{
    size_t count = 0;
    for (size_t at = 0; text && text[at]; ++count)
        at += MsgText_IsLeadByte(static_cast<unsigned char>(text[at])) && text[at + 1] ? 2 : 1;
    return count;
}

const char* MsgText_FindLast(const char* text, char ch)
{
    const char* found = nullptr;
    for (size_t at = 0; text && text[at];) {
        if (MsgText_IsLeadByte(static_cast<unsigned char>(text[at])) && text[at + 1]) {
            at += 2;
            continue;
        }
        if (text[at] == ch)
            found = text + at;
        ++at;
    }
    return found;
}

size_t MsgText_Find(const std::string& text, const std::string& what, size_t from)
{
    if (what.empty())
        return std::string::npos;
    for (size_t at = 0; at < text.size();) {
        if (at >= from && text.compare(at, what.size(), what) == 0)
            return at;
        at += MsgText_IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }
    return std::string::npos;
}

const char* MsgText_FileName(const char* path)
{
    if (!path)
        return "";
    if (const char* slash = MsgText_FindLast(path, '/'))
        path = slash + 1;
    if (const char* backslash = MsgText_FindLast(path, '\\'))
        path = backslash + 1;
    return path;
}

std::string MsgText_FirstLine(const char* text)
{
    if (!text)
        return std::string();
    return std::string(text, strcspn(text, "\r\n"));
}

size_t MsgText_WebLinkLength(const char* text)
{
    if (!text)
        return 0;
    size_t scheme = 0;
    if (strncasecmp(text, "http://", 7) == 0)
        scheme = 7;
    else if (strncasecmp(text, "https://", 8) == 0)
        scheme = 8;
    else
        return 0;
    size_t at = scheme;
    for (;; ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte <= 0x20 || byte > 0x7E || byte == '"' || byte == '\'' || byte == '<' || byte == '>')
            break;
    }
    // A scheme with nothing after it names no page.
    return at > scheme ? at : 0;
}

int MsgText_IsWebLink(const char* text)
{
    return MsgText_WebLinkLength(text) ? 1 : 0;
}
