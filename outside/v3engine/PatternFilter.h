// Finds a byte pattern in a stream fed in chunks of any size, and can pass
// the stream on with every occurrence cut out. Pure computation.
#ifndef V3_PATTERN_FILTER_H
#define V3_PATTERN_FILTER_H

#include <stddef.h>
#include <string>

class CPatternFilter {
public:
    explicit CPatternFilter(std::string pattern);

    // Appends to `out` (when given) every byte known not to belong to an
    // occurrence; holds back a tail that may begin one. Returns the number
    // of occurrences completed by this chunk.
    size_t Feed(const char* data, size_t size, std::string* out);

    // Appends the held tail; the stream has ended.
    void Finish(std::string* out);

private:
    std::string m_Pattern;
    std::string m_Held;
};

#endif
