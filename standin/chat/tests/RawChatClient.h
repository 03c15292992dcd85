// A chat client reduced to its wire: a blocking loopback connection that
// sends PPCP messages built from items and collects what the server sends.
#pragma once

#include "MessageReader.h"
#include "PPCPParser.h"

#include <winsock2.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::string>> ChatItems;

class CRawChatClient {
public:
    // receiveBuffer: SO_RCVBUF of the connection, 0 for the default.
    explicit CRawChatClient(int port, int receiveBuffer = 0);
    ~CRawChatClient();
    CRawChatClient(const CRawChatClient&) = delete;
    CRawChatClient& operator=(const CRawChatClient&) = delete;

    bool Connected() const { return m_Socket != INVALID_SOCKET; }
    void Send(const std::string& command, const ChatItems& items);
    void SendBytes(const std::string& bytes);

    // The first message with that command, taken from what arrived or
    // arrives within timeoutMs; null when none came.
    std::unique_ptr<CPPCPParser> Expect(const std::string& command, int timeoutMs = 5000);
    // Whether a message with that command has arrived so far (it stays).
    bool Holds(const std::string& command) const;
    // True when the server closed the connection within timeoutMs.
    bool WaitClosed(int timeoutMs = 5000);
    // Commands of everything received and not yet taken, for messages.
    std::string Pending() const;

private:
    // Reads what arrives within timeoutMs; false once the server closed.
    bool ReadFor(int timeoutMs);

    SOCKET m_Socket;
    CMessageReader m_Reader;
    std::deque<std::string> m_Received;
    bool m_Closed = false;
};

// The value of key, "<missing>" when the message lacks it.
std::string Chat_Value(const CPPCPParser& message, const char* key);
