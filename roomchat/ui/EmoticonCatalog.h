// The chat-image catalogue "chatimg.cid": the emoticon table that turns
// <name> tokens into pictures, and the groups the picker shows. Pure
// computation.
#pragma once

#include <string>
#include <vector>

struct EmoticonPicture {
    std::string Name;
    std::string File;
};

struct EmoticonGroup {
    std::string Name;
    std::string File;
    int Level;       // 1-98; level 1 groups are roots
    int Parent;      // index of the group above, -1 for a root
    std::vector<EmoticonPicture> Pictures;
};

// The table: every picture in file order. Null-like (Loaded false) when the
// catalogue was refused or missing.
class CEmoticonTable {
public:
    // Reads a whole catalogue text; false (and an empty table) when refused.
    bool Read(const std::string& catalogue);
    bool LoadFile(const char* path);
    bool Loaded() const { return m_loaded; }
    // The file of the picture with that name (case-sensitive), or null.
    const char* FindFile(const char* name, size_t length) const;
    const std::vector<EmoticonPicture>& Pictures() const { return m_pictures; }

private:
    bool m_loaded = false;
    std::vector<EmoticonPicture> m_pictures;
};

// The picker's reading: groups in file order with their pictures. What was
// read before a line the picker refuses stays; the result tells whether the
// whole catalogue was accepted.
bool EmoticonCatalog_ReadGroups(const std::string& catalogue, std::vector<EmoticonGroup>* groups);

// The indexes of a group's descendants (the groups after it in file order
// while their level is higher).
std::vector<int> EmoticonCatalog_Descendants(const std::vector<EmoticonGroup>& groups, int group);

bool EmoticonCatalog_ReadFile(const char* path, std::string* text);
