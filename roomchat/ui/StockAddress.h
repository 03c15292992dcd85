// The address of a stock's information page that a room builds for a chosen
// stock. Pure computation.
#pragma once

#include <string>

// "base?Code=code" with the base cut to 199 bytes and the code (cut to 19
// bytes) form-encoded, so that a code from the network cannot change the
// address; empty when either is empty.
std::string StockAddress_Build(const char* base, const char* code);
