#include "PatternFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct FilterCase {
    const char* name;
    const char* pattern;
    std::string input;
    std::string cleaned;
    size_t found;
};

// Feeds the input in chunks of `chunk` bytes; returns the count found.
size_t RunFilter(const FilterCase& c, size_t chunk, std::string* out)
{
    CPatternFilter filter(c.pattern);
    size_t found = 0;
    for (size_t pos = 0; pos < c.input.size(); pos += chunk)
        found += filter.Feed(c.input.data() + pos, std::min(chunk, c.input.size() - pos), out);
    filter.Finish(out);
    return found;
}

TEST(PatternFilter, CutsEveryOccurrenceWhateverTheChunkSize)
{
    const FilterCase cases[] = {
        {"no occurrence", "aab", "xyzaxaby", "xyzaxaby", 0},
        {"only the pattern", "aab", "aab", "", 1},
        {"two side by side", "aab", "aabaab", "", 2},
        {"self-overlapping start", "aab", "aaab", "a", 1},
        {"partial pattern at the end", "aab", "xaabxaa", "xxaa", 1},
        {"binary bytes around", "aab", std::string("\0aab\0", 5), std::string("\0\0", 2), 1},
        {"empty input", "aab", "", "", 0},
    };
    for (const FilterCase& c : cases) {
        for (size_t chunk = 1; chunk <= c.input.size() + 1; ++chunk) {
            std::string out;
            const size_t found = RunFilter(c, chunk, &out);
            EXPECT_EQ(c.found, found) << c.name << ", chunks of " << chunk;
            EXPECT_EQ(c.cleaned, out) << c.name << ", chunks of " << chunk;
        }
    }
}

TEST(PatternFilter, CountsWithoutOutput)
{
    CPatternFilter filter("needle");
    EXPECT_EQ(0u, filter.Feed("hay nee", 7, nullptr));
    EXPECT_EQ(2u, filter.Feed("dle hay needle", 14, nullptr));
}

}  // namespace
