// Gathers the bytes of one connection into whole PPCP messages or lines, up
// to a size cap. Pure computation: no windows.h.
#pragma once

#include <cstddef>
#include <string>

class CMessageReader {
public:
    explicit CMessageReader(size_t limit) : m_Limit(limit), m_Start(0) {}

    void SetLimit(size_t limit) { m_Limit = limit; }
    void Append(const char* data, size_t size);
    // 1: the next message, CR LF included, is in *message and its length
    // without CR LF in *lineLength; 0: none is complete yet; -1: it is longer
    // than the cap, and the connection should go.
    // A long message that fills the whole buffer (a room list comes alone)
    // is handed over in the buffer itself, not copied.
    int Next(std::string* message, size_t* lineLength);
    size_t Buffered() const { return m_Buffer.size() - m_Start; }
    // Takes back the buffer of a message its owner is done with, so the next
    // long message is gathered into pages already touched.
    void Recycle(std::string* buffer);

private:
    size_t m_Limit;
    std::string m_Buffer;
    size_t m_Start;
    std::string m_Spare;
};
