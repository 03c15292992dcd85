// The chat macro table and what a room does with it before sending: hot-key
// names, abbreviation expansion, head and tail sentences. Pure computation.
#pragma once

#include <cstddef>
#include <string>

struct ChatMacro {
    int HotKey;      // 0 for an abbreviation
    char Text[81];   // what is inserted
    char Key[31];    // the abbreviation, or the hot key's name
};

const int kChatMacroMaxHotKey = 0x12FF;
const size_t kChatSendLimit = 500;

// "Alt+1" for 0x1231, "Ctrl+3" for 0x1133. The result is cut to size.
void ChatMacro_HotKeyName(int hotKey, char* out, size_t size);

// Replaces, up to 101 times, the first occurrence of the first key (in table
// order) found in the text by its macro text. False when keys still remain
// after that: a macro that holds its own key would never end.
bool ChatMacro_Expand(const ChatMacro* table, int count, const std::string& text, std::string* out);

// Head + text + tail, cut to kChatSendLimit bytes without splitting a
// double-byte character. A null head or tail adds nothing.
std::string ChatMacro_Compose(const char* head, const std::string& text, const char* tail);

// Cuts a text of the Korean code page to at most limit bytes, never leaving
// half of a double-byte character at the end.
void ChatText_CutBytes(std::string* text, size_t limit);
