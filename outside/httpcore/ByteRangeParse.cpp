#include "ByteRange.h"
#include "HttpText.h"

#include <cstring>
#include <string>
#include <strings.h>

namespace {

bool ParseSet(const std::string& set, long long total, std::vector<CByteRange>* ranges)
{
    for (const std::string& plan : Text_SplitList(set)) {
        size_t dash = plan.find('-');
        if (dash == std::string::npos)
            return false;
        std::string first = Text_Trim(plan.substr(0, dash)), last = Text_Trim(plan.substr(dash + 1));
        long long a = 0, b = 0;
        CByteRange r;
        if (first.empty()) {
            if (!Text_ParseDecimal(last, &b))
                return false;
            if (b == 0)
                continue;
            r.Offset = b >= total ? 0 : total - b;
            r.Length = total - r.Offset;
        } else {
            if (!Text_ParseDecimal(first, &a) || (!last.empty() && !Text_ParseDecimal(last, &b)))
                return false;
            if (!last.empty() && b < a)
                return false;
            if (a >= total)
                continue;
            long long end = last.empty() || b >= total ? total - 1 : b;
            r.Offset = a;
            r.Length = end - a + 1;
        }
        if (ranges->size() == kMaxRanges)
            return false;
        ranges->push_back(r);
    }
    return !ranges->empty();
}

} // namespace

bool Range_Parse(const char* header, long long total, std::vector<CByteRange>* ranges)
{
    ranges->clear();
    if (!header || strncasecmp(header, "bytes=", 6) != 0 || total <= 0)
        return false;
    if (ParseSet(header + 6, total, ranges))
        return true;
    ranges->clear();
    return false;
}
