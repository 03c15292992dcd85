#include "ChunkedBody.h"
#include "HttpText.h"

namespace {

// Size lines and trailer lines are short; anything longer is not HTTP.
const size_t kMaxLine = 4096;

// 1 with the line (without its end) taken off *in, 0 when incomplete, -1
// when too long.
int TakeLine(std::string* in, std::string* line)
{
    size_t nl = in->find('\n');
    if (nl == std::string::npos)
        return in->size() > kMaxLine ? -1 : 0;
    if (nl > kMaxLine)
        return -1;
    size_t len = nl > 0 && (*in)[nl - 1] == '\r' ? nl - 1 : nl;
    line->assign(*in, 0, len);
    in->erase(0, nl + 1);
    return 1;
}

} // namespace

CChunkedDecoder::EResult CChunkedDecoder::Feed(std::string* in, std::string* body)
{
    std::string line;
    for (;;) {
        switch (m_State) {
        case SizeLine: {
            int got = TakeLine(in, &line);
            if (got <= 0)
                return got < 0 ? Malformed : NeedMore;
            size_t size = 0, i = 0;
            for (; i < line.size() && Text_HexDigit(line[i]) >= 0; ++i) {
                size = size * 16 + static_cast<size_t>(Text_HexDigit(line[i]));
                if (size > m_MaxBody)
                    return TooLarge;
            }
            if (i == 0 || (i < line.size() && line[i] != ';' && line[i] != ' ' && line[i] != '\t'))
                return Malformed;
            if (body->size() + size > m_MaxBody)
                return TooLarge;
            m_Left = size;
            m_State = size == 0 ? Trailers : Data;
            break;
        }
        case Data: {
            size_t take = m_Left < in->size() ? m_Left : in->size();
            body->append(*in, 0, take);
            in->erase(0, take);
            m_Left -= take;
            if (m_Left > 0)
                return NeedMore;
            m_State = DataEnd;
            break;
        }
        case DataEnd: {
            int got = TakeLine(in, &line);
            if (got <= 0)
                return got < 0 ? Malformed : NeedMore;
            if (!line.empty())
                return Malformed;
            m_State = SizeLine;
            break;
        }
        case Trailers: {
            int got = TakeLine(in, &line);
            if (got <= 0)
                return got < 0 ? Malformed : NeedMore;
            if (line.empty())
                return Done;
            break;
        }
        }
    }
}
