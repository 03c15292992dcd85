// The Range header against a body of known length. Pure text work.
#pragma once

#include <cstddef>
#include <vector>

struct CByteRange {
    long long Offset;
    long long Length;
};

// More ranges than this are answered with the whole body: a request for
// thousands of tiny overlapping ranges would cost far more than the file.
const size_t kMaxRanges = 16;

// true with the satisfiable ranges, in the order asked, when the header is a
// valid bytes range set that fits the body; false means send the whole body.
bool Range_Parse(const char* header, long long total, std::vector<CByteRange>* ranges);
