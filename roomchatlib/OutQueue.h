// The sends a connection has queued on its socket, in the socket's own order,
// so that each write-done is matched to its buffer and no owner's buffer is
// lost when the connection goes.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

class COutQueue {
public:
    struct Entry {
        char* Start;
        size_t Length;
        bool Owners;                             // handed back to the owner window
        std::shared_ptr<const std::string> Hold; // keeps a shared relay message alive
    };

    COutQueue() : m_Bytes(0) {}

    void Push(char* start, size_t length, bool owners, std::shared_ptr<const std::string> hold);
    // The oldest entry, which must be the one the socket reports as done.
    bool PopHead(const char* start, Entry* entry);
    std::deque<Entry> TakeAll();
    size_t QueuedBytes() const { return m_Bytes; }
    bool IsEmpty() const { return m_Entries.empty(); }

private:
    std::deque<Entry> m_Entries;
    size_t m_Bytes;
};
