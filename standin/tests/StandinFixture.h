// A stand-in started in this process on a free port with the test seed,
// and the client's side of a login.
#pragma once

#include "HttpTestClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CStandinFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One request; fails the test when no whole reply came.
    CHttpReply Send(const std::string& method, const std::string& target, const std::vector<std::string>& headers = {},
                    const std::string& body = std::string());

    // The "key" of an authentication reply, "" when it has none.
    std::string AuthKey(const std::string& id, const std::string& password);
    // Logs in as the client does and returns the Cookie header line it then
    // sends: a fresh time key and the items it keeps from the session text.
    std::string LoginCookie(const std::string& id, const std::string& password);

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    // A fixture whose stand-in runs its chat server too.
    virtual bool WithChat() const { return false; }

    int m_Port = 0;
    int m_ChatPort = 0;
    std::string m_ServedLog;
};

// Starts the stand-in as the fixture does, for a set-up shared by several
// tests: 1 with its port and the path of its served log; 0 with the reason.
// With chatPort, the chat server runs on a free port, given there.
int StandinTest_Start(int* port, std::string* servedLog, std::string* error, int* chatPort = nullptr);

// The session-key secret the tests run with: the library's default.
std::string Test_Secret();
// A time key for the seconds, sealed with the secret.
std::string Test_TimeKey(const std::string& secret, unsigned int seconds);
// The value of the first attribute of that name in a reply, entities kept.
std::string Test_Attribute(const std::string& body, const std::string& name);
// Number of <child href=...> leaves in a reply.
int Test_CountChildren(const std::string& body);
