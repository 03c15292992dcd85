#include "RelayGuard.h"

#include "PPCPParser.h"

#include <cstring>

namespace {

// Empty when the key is missing, so that a missing key never matches.
std::string Value(const CPPCPParser& parser, const char* key)
{
    char* value = nullptr;
    int length = 0;
    if (!parser.GetValue(key, &value, &length) || !value)
        return std::string();
    return std::string(value, static_cast<size_t>(length));
}

bool IsOneOf(const char* command, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (strcmp(command, name) == 0)
            return true;
    }
    return false;
}

}  // namespace

void CRelayGuard::SetOwnerLink(const CSockAddr& local)
{
    m_Owner = local;
    m_HasOwner = true;
}

void CRelayGuard::Forget(CPPServerChild* child)
{
    m_Members.erase(child);
    m_Voted.erase(child);
}

void CRelayGuard::AddKnownMember(const char* userId, const char* nick, const char* address,
                                 const char* port)
{
    Announced member;
    member.UserId = userId;
    member.Nick = nick;
    member.Address = address;
    member.Port = port;
    m_Known.push_back(member);
}

bool CRelayGuard::Find(CPPServerChild* child, std::string values[4]) const
{
    auto found = m_Members.find(child);
    if (found == m_Members.end())
        return false;
    values[0] = found->second.UserId;
    values[1] = found->second.Nick;
    values[2] = found->second.Address;
    values[3] = found->second.Port;
    return true;
}

bool CRelayGuard::IsOwnerLink(CPPServerChild* child) const
{
    const CSockAddr& peer = child->GetPeerAddr();
    return m_HasOwner && peer.Port() == m_Owner.Port() && peer.Addr() == m_Owner.Addr();
}

bool CRelayGuard::IsClaimed(const std::string& address, const std::string& port) const
{
    for (const auto& entry : m_Members) {
        if (entry.second.Address == address && entry.second.Port == port)
            return true;
    }
    return false;
}

bool CRelayGuard::HasUnboundKnown() const
{
    for (const Announced& known : m_Known) {
        if (!IsClaimed(known.Address, known.Port))
            return true;
    }
    return false;
}

CRelayGuard::Announced* CRelayGuard::Speaker(CPPServerChild* child, const char* userId,
                                             const char* nick, const char* address,
                                             const char* port)
{
    auto found = m_Members.find(child);
    if (found != m_Members.end())
        return &found->second;
    // Bind a known member only when the message names exactly one that no
    // connection speaks for yet.
    Announced* match = nullptr;
    for (Announced& known : m_Known) {
        if ((userId && known.UserId != userId) || (nick && known.Nick != nick) ||
            (address && known.Address != address) || (port && known.Port != port) ||
            IsClaimed(known.Address, known.Port))
            continue;
        if (match)
            return nullptr;
        match = &known;
    }
    if (!match)
        return nullptr;
    Announced bound = *match;
    return &(m_Members[child] = bound);
}

bool CRelayGuard::AllowRelay(CPPServerChild* from, const std::string& message)
{
    CPPCPParser parser;
    if (!parser.SetURL(message.c_str()))
        return false;
    const char* command = parser.GetCommand();
    bool owner = IsOwnerLink(from);
    std::string qpn = Value(parser, "qpn");
    std::string nick = Value(parser, "nickname");
    std::string address = Value(parser, "ipaddress");
    std::string port = Value(parser, "port");

    if (strcmp(command, "userenter") == 0) {
        // One announcement per connection, of a member nobody speaks for
        // yet; only the owner announces the host.
        if (m_Members.count(from) || qpn.empty() || nick.empty() || address.empty() ||
            port.empty() || IsClaimed(address, port))
            return false;
        for (const Announced& known : m_Known) {
            if (known.Address == address && known.Port == port)
                return false;
        }
        if (Value(parser, "flag") != "C" && !owner)
            return false;
        Announced& member = m_Members[from];
        member.UserId = qpn;
        member.Nick = nick;
        member.Address = address;
        member.Port = port;
        return true;
    }
    // The host sends the member list to one member, never through the relay.
    if (strcmp(command, "userinfo") == 0)
        return false;
    if (IsOneOf(command, {"voteresult", "changeroominfo", "serverchange"}))
        return owner;
    if (strcmp(command, "userexit") == 0 && Value(parser, "kind") == "disconnect")
        return owner;

    if (IsOneOf(command, {"message", "messageto"})) {
        Announced* speaker = Speaker(from, nullptr, nick.c_str(), nullptr, nullptr);
        return speaker && speaker->Nick == nick;
    }
    if (IsOneOf(command, {"userexit", "changenick", "votereq"})) {
        Announced* speaker = Speaker(from, qpn.c_str(), nick.c_str(), address.c_str(), port.c_str());
        if (!speaker || speaker->UserId != qpn || speaker->Nick != nick ||
            speaker->Address != address || speaker->Port != port)
            return false;
        if (strcmp(command, "changenick") == 0) {
            std::string renamed = Value(parser, "newnickname");
            if (renamed.empty())
                return false;
            speaker->Nick = renamed;
        } else if (strcmp(command, "votereq") == 0) {
            m_Voted.clear();
        }
        return true;
    }
    if (strcmp(command, "voteopinion") == 0) {
        // One opinion per connection and vote, from a member; an opinion
        // names no voter, so after a takeover a member that has not spoken
        // yet is taken at its word.
        if ((!m_Members.count(from) && !HasUnboundKnown()) || m_Voted.count(from))
            return false;
        m_Voted.insert(from);
        return true;
    }
    if (strcmp(command, "userstatus") == 0) {
        std::string userId = Value(parser, "userid");
        std::string statusNick = Value(parser, "nick");
        Announced* speaker = Speaker(from, userId.c_str(), statusNick.c_str(), nullptr, nullptr);
        return speaker && speaker->UserId == userId && speaker->Nick == statusNick;
    }
    return false;
}
