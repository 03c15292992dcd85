#include "OutQueue.h"

#include <utility>

void COutQueue::Push(char* start, size_t length, bool owners, std::shared_ptr<const std::string> hold)
{
    m_Entries.push_back(Entry{start, length, owners, std::move(hold)});
    m_Bytes += length;
}

bool COutQueue::PopHead(const char* start, Entry* entry)
{
    if (m_Entries.empty() || m_Entries.front().Start != start)
        return false;
    *entry = std::move(m_Entries.front());
    m_Entries.pop_front();
    m_Bytes -= entry->Length;
    return true;
}

std::deque<COutQueue::Entry> COutQueue::TakeAll()
{
    std::deque<Entry> all;
    all.swap(m_Entries);
    m_Bytes = 0;
    return all;
}
