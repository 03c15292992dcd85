#include "MessageReader.h"

#include "PPCPScan.h"

namespace {

// A message this long (a room list) leaves in the buffer it was gathered in;
// a shorter one is copied, and the buffer keeps its room for the next.
const size_t HandOverSize = 64 * 1024;

}  // namespace

void CMessageReader::Append(const char* data, size_t size)
{
    // Drop what has been taken before growing, so the buffer stays near one message.
    if (m_Start > 0 && m_Start >= m_Buffer.size() / 2) {
        m_Buffer.erase(0, m_Start);
        m_Start = 0;
    }
    // A buffer handed back gathers the next message in pages already touched.
    if (m_Buffer.empty() && m_Spare.capacity() > m_Buffer.capacity())
        m_Buffer.swap(m_Spare);
    m_Buffer.append(data, size);
}

int CMessageReader::Next(std::string* message, size_t* lineLength)
{
    PPCP_Frame frame;
    const char* data = m_Buffer.data() + m_Start;
    if (!PPCP_FindMessage(data, Buffered(), &frame))
        return frame.Needed > m_Limit + 2 ? -1 : 0;
    if (frame.LineLength > m_Limit)
        return -1;
    *lineLength = frame.LineLength;
    if (m_Start == 0 && frame.Used == m_Buffer.size() && frame.Used >= HandOverSize) {
        message->swap(m_Buffer);
        Recycle(&m_Buffer);
        m_Buffer.clear();
        return 1;
    }
    message->assign(data, frame.Used);
    m_Start += frame.Used;
    if (m_Start == m_Buffer.size()) {
        m_Buffer.clear();
        m_Start = 0;
    }
    return 1;
}

void CMessageReader::Recycle(std::string* buffer)
{
    // One spare is enough: the larger one stays.
    if (buffer->capacity() > m_Spare.capacity())
        m_Spare.swap(*buffer);
    m_Spare.clear();
}
