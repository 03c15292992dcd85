#include "ChatHandshake.h"

#include <map>
#include <string>
#include <strings.h>

namespace {

struct CNoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

std::map<std::string, uint32_t, CNoCase> g_Handshakes;

}  // namespace

void Msg_NoteChatHandshake(const char* peerId, uint32_t tick)
{
    if (peerId && *peerId)
        g_Handshakes[peerId] = tick;
}

int Msg_TakeChatHandshake(const char* peerId, uint32_t tick)
{
    if (!peerId)
        return 0;
    auto found = g_Handshakes.find(peerId);
    if (found == g_Handshakes.end())
        return 0;
    // Unsigned difference: right across the tick count's wrap.
    const bool fresh = tick - found->second < kChatHandshakeMs;
    g_Handshakes.erase(found);
    return fresh ? 1 : 0;
}
