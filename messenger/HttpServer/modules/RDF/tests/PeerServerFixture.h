// A running peer server on loopback, stepped by its own timer while the test
// pumps messages, and a plain socket client that talks to it from a thread.
#pragma once

#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PeerClient.h"
#include "rdflib.h"

struct CHttpResult {
    int Status = 0;  // 0 when no answer came
    std::map<std::string, std::string> Headers;  // names lower-cased
    std::string Body;
    std::string Header(const std::string& name) const;
};

// Sends the chunks with a pause between them, reads the answer to the end,
// and pumps this thread's messages meanwhile so that the server steps.
CHttpResult Peer_Exchange(int port, const std::vector<std::string>& chunks, DWORD pauseMs = 0);
// Pumps messages for the time given.
void Peer_Pump(DWORD ms);

enum TokenKind {
    TOKEN_FRESH,        // made now, by the sender for the user
    TOKEN_OLD,          // made 300 seconds ago
    TOKEN_ABSENT,
    TOKEN_OTHER_TARGET, // made for another user
    TOKEN_OTHER_SENDER, // names another sender than the headers
    TOKEN_NUMBERS,      // vouches only for the user numbers
};

class PeerServerTest : public ::testing::Test {
public:
    static constexpr const char* kOwnId = "me@quill.test";
    static constexpr const char* kOwnNumber = "10000001";
    static constexpr const char* kBuddyId = "kim@quill.test";
    static constexpr const char* kBuddyNumber = "10000002";

    static std::vector<RDF_Resource> s_Received;  // lParams of WM_COMMAND 40089
    static int s_SecureMode;
    static DWORD s_PumpOnReceiveMs;  // the manager runs a message loop this long

protected:
    static void SetUpTestSuite();
    void SetUp() override;

    int Port() const;
    // The standard headers of the buddy's request with a token of that kind.
    static HeaderList BuddyHeaders(TokenKind token, const std::string& senderId = kBuddyId);
    CHttpResult Send(const std::string& method, const std::string& path, const HeaderList& headers,
                     const std::string& body = std::string());
    CHttpResult SendPeer(const std::string& method, const std::string& path, TokenKind token,
                         const std::string& body = std::string());
    // A message element from the sender.
    static std::string Message(const std::string& href, const std::string& fromId, const std::string& content);
    static std::string Folder() { return s_Folder; }

private:
    static std::string s_Folder;
};
