// Checks of the header block and the post data a caller hands over.
// Pure computation.
#pragma once

#include <cstddef>
#include <string>

// True when every line of the block (lines joined by "\r\n"; empty lines
// are skipped) is "Name: value" with a token name and no stray CR or LF,
// so that nothing the caller passes can start a line of its own.
bool NETREQ_CheckHeaderBlock(const std::string& block);

// Splits post data of the form "header lines, empty line, body". The header
// lines other than the body length go to *headers (joined by "\r\n"); a
// body length that disagrees with the body, a malformed line or a missing
// empty line gives false.
bool NETREQ_SplitPostData(const char* data, size_t length, std::string* headers, std::string* body);
