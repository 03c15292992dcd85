#include "ChatMacros.h"

#include <cstdio>

namespace {

const int kExpandLimit = 101;

// The first entry, in table order, whose key occurs in the text.
int FirstKeyFound(const ChatMacro* table, int count, const std::string& text, size_t* where)
{
    for (int i = 0; i < count; ++i) {
        if (!table[i].Key[0])
            continue;
        const size_t at = text.find(table[i].Key);
        if (at != std::string::npos) {
            *where = at;
            return i;
        }
    }
    return -1;
}

}  // namespace

void ChatMacro_HotKeyName(int hotKey, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    const char* modifier = hotKey >= 0x1200 && hotKey <= 0x12FF ? "Alt" : "Ctrl";
    snprintf(out, size, "%s+%c", modifier, static_cast<char>(hotKey & 0xFF));
}

bool ChatMacro_Expand(const ChatMacro* table, int count, const std::string& text, std::string* out)
{
    std::string work = text;
    for (int round = 0; round < kExpandLimit; ++round) {
        size_t at = 0;
        const int entry = FirstKeyFound(table, count, work, &at);
        if (entry < 0) {
            *out = work;
            return true;
        }
        work.replace(at, std::char_traits<char>::length(table[entry].Key), table[entry].Text);
    }
    size_t at = 0;
    if (FirstKeyFound(table, count, work, &at) >= 0)
        return false;
    *out = work;
    return true;
}

void ChatText_CutBytes(std::string* text, size_t limit)
{
    if (text->size() <= limit)
        return;
    size_t i = 0;
    while (i < limit) {
        const unsigned char c = static_cast<unsigned char>((*text)[i]);
        const size_t step = c >= 0x81 && c <= 0xFE ? 2 : 1;
        if (i + step > limit)
            break;
        i += step;
    }
    text->resize(i);
}

std::string ChatMacro_Compose(const char* head, const std::string& text, const char* tail)
{
    std::string all;
    if (head)
        all += head;
    all += text;
    if (tail)
        all += tail;
    ChatText_CutBytes(&all, kChatSendLimit);
    return all;
}
