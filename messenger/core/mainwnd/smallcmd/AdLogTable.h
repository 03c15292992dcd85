// The advertisement log: displays and clicks of banners, counted per log id
// in the order the ids first came, until the log text is made. Pure
// computation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CAdLogTable {
public:
    enum { kMaxEntries = 999, kIdLength = 12 };

    // Counts one display or click. Ids are kept and matched by their first
    // 12 characters. 0 for an empty id, an id with a control character (it
    // would end the header line the log travels in), or a new id while the
    // table is full; else 1.
    int Count(const char* logId, bool clicked);
    // "id(clicks/displays) " for every entry in order, and the table is
    // emptied; "" when it was empty.
    std::string TakeText();
    size_t Size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::string LogId;
        int Shown;
        int Clicked;
    };
    std::vector<Entry> m_Entries;
};
