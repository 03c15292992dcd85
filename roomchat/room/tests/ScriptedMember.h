// A member that speaks the room protocol from a script: it connects to a
// room's relay server, sends whatever lines the test gives it (forged ones
// too) and keeps every line the relay sends it.
#pragma once

#include "PPClient.h"
#include "TestLoop.h"

#include <memory>
#include <string>
#include <vector>

class CScriptedMember {
public:
    CScriptedMember(const char* host, u_short port);
    bool WaitConnected();
    // Sends one message line (CR LF added).
    bool Send(const std::string& line);
    // Waits until a received line holds the text.
    bool WaitFor(const std::string& text, DWORD ms = 5000);
    bool Received(const std::string& text) const;
    // Announces itself as a guest with the given identity.
    bool Announce(const char* userId, const char* nick, const char* port);

    std::vector<std::string> Lines;
    CTestOwner Owner;

private:
    std::unique_ptr<CPPClient> m_Client;
};

// A message line: command and key/value pairs, without item lengths.
std::string Ppcp(const char* command, std::initializer_list<std::pair<const char*, std::string>> items);
