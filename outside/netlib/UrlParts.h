// Splitting of the URLs netlib accepts. Pure computation.
#pragma once

#include <cstdint>
#include <string>

struct CUrlParts {
    std::string Protocol;  // lower case, without ':'
    std::string User;      // as written, not decoded
    std::string Password;
    std::string Host;
    uint32_t Port = 0;     // the scheme's default when none is written
    std::string File;      // the path (for file URLs the local path)
    std::string Search;    // after '?', without it
    std::string Ref;       // after '#', without it
};

// http, file and pop3 only; false for anything else, for a blank or control
// character anywhere, and for a missing host or a bad port.
bool NETURL_Parse(const char* url, CUrlParts* parts);

// The request target sent to an HTTP server: path and query, with bytes
// above 0x7F percent-encoded (the rest was checked by NETURL_Parse).
std::string NETURL_RequestTarget(const CUrlParts& parts);

// "scheme://host:port" only: what may go into a log.
std::string NETURL_LogName(const CUrlParts& parts);
