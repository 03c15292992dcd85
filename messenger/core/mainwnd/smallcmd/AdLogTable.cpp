#include "AdLogTable.h"

#include <cstdio>

int CAdLogTable::Count(const char* logId, bool clicked)
{
    if (!logId || !*logId)
        return 0;
    std::string id;
    for (const char* c = logId; *c && id.size() < kIdLength; ++c) {
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7F)
            return 0;
        id += *c;
    }
    for (Entry& entry : m_Entries) {
        if (entry.LogId == id) {
            ++(clicked ? entry.Clicked : entry.Shown);
            return 1;
        }
    }
    if (m_Entries.size() >= kMaxEntries)
        return 0;
    m_Entries.push_back({id, clicked ? 0 : 1, clicked ? 1 : 0});
    return 1;
}

std::string CAdLogTable::TakeText()
{
    std::string text;
    for (const Entry& entry : m_Entries) {
        char counts[32];
        snprintf(counts, sizeof counts, "(%d/%d) ", entry.Clicked, entry.Shown);
        text += entry.LogId + counts;
    }
    m_Entries.clear();
    return text;
}
