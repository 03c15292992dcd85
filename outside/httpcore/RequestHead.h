// Reading a request head out of the bytes received so far. Pure text work,
// no sockets, so it can also be built and fuzzed natively.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

const size_t kMaxRequestLine = 8190;
const size_t kMaxRequestHead = 32768;

struct CHeadField {
    std::string Name;
    std::string Value;
};

struct CRequestHead {
    std::string RequestLine;
    std::string Method;
    std::string Target;
    int Minor = 1; // HTTP/1.<Minor>
    std::vector<CHeadField> Fields;
};

// 1 when a whole head is in (its length, blank line included, in *headLen),
// 0 when more is needed, or the status to refuse it with (414, 431).
int Head_Scan(const char* data, size_t size, size_t* headLen);
// OK (0) or the status to answer a malformed head with.
int Head_Parse(const char* data, size_t size, CRequestHead* head);
// Splits the request target into the decoded path, with dot segments
// removed, and the raw query. OK or 400.
int Head_DecodeTarget(const std::string& target, std::string* path, std::string* args);
// Content-Length of the head: 1 with *length, 0 when absent, -1 when invalid
// or given twice with different values.
int Head_ContentLength(const CRequestHead& head, long long* length);
