// The chat image catalogue "chatimg.cid" of the skin's image folder: groups
// of small bitmaps (emoticons) that a message text names by a tag, the
// image's name between '<' and '>'. Read once at start-up. Pure
// computation; the file and the rich edit are ChatImageText's.
#pragma once

#include <string>
#include <vector>

// Numbers 1..98 are groups (01 top level, others below the group read
// last), 99 an image of the group above it.
const int kChatImgImage = 99;

struct ChatImgEntry {
    int Number = 0;
    std::string Name;
    std::string File;
};

// Reads the catalogue's text. A wrong header or a malformed line leaves
// the catalogue empty; a line that does not begin with '#' and a digit, or
// the end line, ends it with what was read. Returns the entries.
std::vector<ChatImgEntry> ChatImg_ParseCatalog(const std::string& text);

// The program's catalogue.
void ChatImg_SetCatalog(const std::vector<ChatImgEntry>& entries);
const std::vector<ChatImgEntry>& ChatImg_GetCatalog();
void ChatImg_AddEntry(int number, const std::string& name, const std::string& file);
void ChatImg_ClearCatalog();
// The file of the first entry (group or image) of that exact name; null
// when there is none.
const char* ChatImg_FindFile(const std::string& name);

// A shown text cut at its tags: plain runs and the files of known images.
struct ChatImgChunk {
    bool Image = false;
    // The text of a plain run, the file of an image.
    std::string Text;
    // An image's tag, brackets included.
    std::string Tag;
};
// Tag names of this length or more are never looked up.
const size_t kChatImgTagMax = 100;
std::vector<ChatImgChunk> ChatImg_SplitTags(const std::string& text);
