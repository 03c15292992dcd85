#include "ReplyHead.h"

#include <cstring>
#include <strings.h>

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A decimal number that fills the text exactly; a sign, blanks or an
// overflow make it malformed.
bool ReadNumber(const std::string& text, int64_t* number)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *number = 0;
    for (char digit : text)
        *number = *number * 10 + (digit - '0');
    return true;
}

bool ReadRange(const std::string& value, CReplyHead* reply)
{
    if (strncasecmp(value.c_str(), "bytes ", 6) != 0)
        return false;
    const std::string span = Trimmed(value.substr(6));
    const size_t dash = span.find('-');
    const size_t slash = span.find('/');
    if (dash == std::string::npos || slash == std::string::npos || dash > slash)
        return false;
    const std::string total = span.substr(slash + 1);
    if (total != "*" && !ReadNumber(total, &reply->RangeTotal))
        return false;
    return ReadNumber(span.substr(0, dash), &reply->RangeFirst) &&
           ReadNumber(span.substr(dash + 1, slash - dash - 1), &reply->RangeLast) &&
           reply->RangeFirst <= reply->RangeLast && (reply->RangeTotal < 0 || reply->RangeLast < reply->RangeTotal);
}

}  // namespace

bool FileXfer_ParseReplyHead(const std::string& head, CReplyHead* reply)
{
    *reply = CReplyHead();
    size_t at = head.find("\r\n");
    const std::string statusLine = head.substr(0, at);
    int64_t status = 0;
    if (statusLine.compare(0, 7, "HTTP/1.") != 0 || statusLine.size() < 12 || statusLine[8] != ' ' ||
        !ReadNumber(statusLine.substr(9, 3), &status) || (statusLine.size() > 12 && statusLine[12] != ' '))
        return false;
    reply->Status = static_cast<int>(status);
    while (at != std::string::npos) {
        const size_t start = at + 2;
        at = head.find("\r\n", start);
        const std::string line = head.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (line.empty())
            break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        const std::string name = line.substr(0, colon);
        const std::string value = Trimmed(line.substr(colon + 1));
        if (strcasecmp(name.c_str(), "Content-Length") == 0) {
            int64_t length = 0;
            // Two different lengths leave no way to tell where the body ends.
            if (!ReadNumber(value, &length) || (reply->Length >= 0 && reply->Length != length))
                return false;
            reply->Length = length;
        } else if (strcasecmp(name.c_str(), "Content-Range") == 0) {
            if (!ReadRange(value, reply))
                return false;
        } else if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0) {
            reply->Chunked = reply->Chunked || strcasecmp(value.c_str(), "identity") != 0;
        }
    }
    return true;
}

EReplyUse FileXfer_UseReply(const CReplyHead& reply, uint64_t have, EBodyFraming framing, uint64_t* body,
                            uint64_t* total)
{
    *body = 0;
    *total = 0;
    const bool framed = framing == BODY_FRAMED;
    if (reply.Chunked && !framed)
        return REPLY_REFUSED;
    if (reply.Status == 200 && (reply.Length >= 0 || framed)) {
        *body = reply.Length >= 0 ? static_cast<uint64_t>(reply.Length) : 0;
        *total = *body;
        return REPLY_RESTART;
    }
    if (reply.Status != 206 || have == 0 || reply.RangeFirst < 0 || static_cast<uint64_t>(reply.RangeFirst) != have)
        return REPLY_REFUSED;
    const int64_t length = reply.RangeLast - reply.RangeFirst + 1;
    if ((reply.Length >= 0 && reply.Length != length) || (reply.RangeTotal >= 0 && reply.RangeLast + 1 != reply.RangeTotal))
        return REPLY_REFUSED;
    *body = static_cast<uint64_t>(length);
    *total = have + *body;
    return REPLY_APPEND;
}
