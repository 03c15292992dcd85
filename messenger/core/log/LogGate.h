// Which machines write the program log: only those on the operators' own
// networks, so a user's machine never collects a log. Pure computation.
#pragma once

#include <cstddef>

// 1 while the own address is unknown (null or empty) or when it begins with
// one of the prefixes (dotted texts such as "10." or "192.168.0.").
int Log_IsAddressAllowed(const char* address, const char* const* prefixes, size_t count);

// The build's list of operator networks.
int Log_IsOwnAddressAllowed(const char* address);
