// The record of served requests that tests read: one line per request,
// "<method> <path> <status> <user or ->". Queries, headers and bodies stay
// out, so no password, cookie or key ever reaches it.
#pragma once

#include <string>

std::string ServedLog_Line(const std::string& method, const std::string& path, int status, const std::string& user);
// Appends the line to the file; nothing for an empty path.
void ServedLog_Append(const std::string& path, const std::string& line);
