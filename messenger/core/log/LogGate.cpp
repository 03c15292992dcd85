#include "LogGate.h"

#include <cstring>

namespace {

// The operators' networks; the stand-in service and the test machines run
// on loopback and private addresses.
const char* const kOperatorNetworks[8] = {
    "127.", "10.", "192.168.", "172.16.", "172.17.", "172.18.", "172.19.", "172.20.",
};

}  // namespace

int Log_IsAddressAllowed(const char* address, const char* const* prefixes, size_t count)
{
    if (!address || !*address)
        return 1;
    for (size_t i = 0; i < count; ++i)
        if (prefixes[i] && *prefixes[i] && strncmp(address, prefixes[i], strlen(prefixes[i])) == 0)
            return 1;
    return 0;
}

int Log_IsOwnAddressAllowed(const char* address)
{
    return Log_IsAddressAllowed(address, kOperatorNetworks, sizeof(kOperatorNetworks) / sizeof(kOperatorNetworks[0]));
}
