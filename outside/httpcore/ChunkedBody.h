// A chunked request body, decoded as its bytes arrive. Pure text work.
#pragma once

#include <cstddef>
#include <string>

class CChunkedDecoder {
public:
    enum EResult { NeedMore, Done, Malformed, TooLarge };

    explicit CChunkedDecoder(size_t maxBody) : m_MaxBody(maxBody) {}

    // Takes what it can from the front of *in and appends the decoded
    // bytes to *body; Done once the last chunk and its trailers are in.
    EResult Feed(std::string* in, std::string* body);

private:
    enum EState { SizeLine, Data, DataEnd, Trailers };

    size_t m_MaxBody;
    EState m_State = SizeLine;
    size_t m_Left = 0;
};
