// One received message on its way through the chat server's handlers.
// Internal to the chat server. Pure computation.
#pragma once

#include "ChatServer.h"

struct CChatServer::CCall {
    CCall(int link, CLink* state, CPPCPParser* message, const std::string& raw)
        : Link(link), State(state), Message(message), Raw(raw)
    {
    }

    int Link;
    CLink* State;
    CPPCPParser* Message;
    const std::string& Raw;  // as it arrived, to pass on unchanged
    std::string UserId;
    CChannel* Channel = nullptr;
    CRoom* Room = nullptr;
    CMember* Self = nullptr;

    std::string Text(const char* key) const { return Wire_TextOr(*Message, key); }
    bool Has(const char* key) const
    {
        std::string ignored;
        return Wire_Text(*Message, key, &ignored);
    }
    ChatText Forward() const { return std::make_shared<const std::string>(Raw); }
};
