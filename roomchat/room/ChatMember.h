// One row of a room's member list.
#pragma once

#include <string>

class CChatMember {
public:
    CChatMember() = default;
    virtual ~CChatMember() = default;

    std::string UserId;
    std::string Nick;
    std::string Authority;  // "host", "guest", "hostreserve"
    std::string Birth;
    std::string Gender;
    int IgnoreAll = 0;
    int IgnoreWhispers = 0;
    int ReservedHost = 0;
    int MessengerClient = 1;  // the member uses the messenger itself
    std::string Address;      // of the member's own relay server
    std::string Port;
    int IPType = 0;
    int Avatar = 0;
    int Status = 0;

    bool IsHost() const { return Authority == "host"; }
    // The four values that name a member on the wire.
    bool Is(const char* userId, const char* nick, const char* address, const char* port) const
    {
        return UserId == userId && Nick == nick && Address == address && Port == port;
    }
};
