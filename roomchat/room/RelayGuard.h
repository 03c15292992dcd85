// What a member's relay server lets through: a member speaks only as the
// member it announced, and only the server's owner (the host, over its own
// link) speaks for the room.
#pragma once

#include "PPServer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CRelayGuard : public CRelayFilter {
public:
    // The local end of the owner's own link to this server; messages from
    // the connection whose far end it is are the host's.
    void SetOwnerLink(const CSockAddr& local);
    // The connection has gone: whoever it announced is forgotten.
    void Forget(CPPServerChild* child);
    // Members who announced themselves on another server (before this one
    // took over as host): each may claim its identity once, on the first
    // connection that speaks as it.
    void AddKnownMember(const char* userId, const char* nick, const char* address,
                        const char* port);

    // The member the connection announced (user id, nick, address, port);
    // false when it announced none.
    bool Find(CPPServerChild* child, std::string values[4]) const;

    bool AllowRelay(CPPServerChild* from, const std::string& message) override;

private:
    struct Announced {
        std::string UserId, Nick, Address, Port;
    };

    bool IsOwnerLink(CPPServerChild* child) const;
    // The member the connection speaks as, bound from the known members on
    // its first message when it has not announced itself; null when none.
    Announced* Speaker(CPPServerChild* child, const char* userId, const char* nick,
                       const char* address, const char* port);
    bool IsClaimed(const std::string& address, const std::string& port) const;
    bool HasUnboundKnown() const;

    bool m_HasOwner = false;
    CSockAddr m_Owner;
    std::map<CPPServerChild*, Announced> m_Members;
    std::vector<Announced> m_Known;
    // Connections whose opinion on the current vote has been relayed.
    std::set<CPPServerChild*> m_Voted;
};
