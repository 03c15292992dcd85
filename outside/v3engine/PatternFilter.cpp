#include "PatternFilter.h"

#include <algorithm>
#include <utility>

CPatternFilter::CPatternFilter(std::string pattern) : m_Pattern(std::move(pattern)) {}

size_t CPatternFilter::Feed(const char* data, size_t size, std::string* out)
{
    m_Held.append(data, size);
    if (m_Pattern.empty()) {
        Finish(out);
        return 0;
    }
    size_t found = 0;
    size_t pos = 0;
    for (;;) {
        const size_t hit = m_Held.find(m_Pattern, pos);
        if (hit == std::string::npos)
            break;
        if (out)
            out->append(m_Held, pos, hit - pos);
        pos = hit + m_Pattern.size();
        ++found;
    }
    // Anything shorter than the pattern at the end may still grow into one.
    const size_t keep = std::min(m_Held.size() - pos, m_Pattern.size() - 1);
    const size_t flushEnd = m_Held.size() - keep;
    if (out)
        out->append(m_Held, pos, flushEnd - pos);
    m_Held.erase(0, flushEnd);
    return found;
}

void CPatternFilter::Finish(std::string* out)
{
    if (out)
        out->append(m_Held);
    m_Held.clear();
}
