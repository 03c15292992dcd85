// A chat server opened on a free port for each test, with two channels
// (an ordinary one and a community one), its clock in the test's hands,
// and raw clients that speak for alice, bob and carol.
#pragma once

#include "ChatHost.h"
#include "RawChatClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

extern const char kLounge[];  // "QP_10"
extern const char kClub[];    // "KV_20"

class CChatFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Settings and limits of the server the test opens.
    virtual void Adjust(CChatHostSetup*) {}

    typedef std::unique_ptr<CRawChatClient> Client;
    Client Connect();
    // kavoid, userid and the profile every client sends, in wire order.
    static ChatItems Profile(const std::string& user, const std::string& kavoid);
    // In the waiting room of the channel, its "joinstandby" answered.
    Client Lobby(const std::string& user, const std::string& kavoid = kLounge);
    // A room made by user; its id in *roomId.
    Client CreateRoom(const std::string& user, const std::string& type, const std::string& password,
                      std::string* roomId, const std::string& kavoid = kLounge);
    // In the room, its "joinroom" answered with success.
    Client JoinRoom(const std::string& user, const std::string& roomId, const std::string& kavoid = kLounge);
    // Items of a room command: kavoid, roomid, userid, then the rest.
    static ChatItems RoomItems(const std::string& user, const std::string& roomId, const ChatItems& rest,
                               const std::string& kavoid = kLounge);
    // A round trip on the client: whatever the server sent it before has
    // arrived once this returns.
    void Sync(CRawChatClient* client, const std::string& user, const std::string& kavoid = kLounge);
    // Runs the server's clock to nowMs.
    void Tick(long long nowMs);
    std::string Log();

    int m_Port = 0;
    CChatHostSetup m_Setup;

private:
    std::mutex m_LogLock;
    std::string m_Log;
};

// The server sends from its own thread alone, or with helper threads (made
// to help from one connection on, so that these small rooms use them).
class CChatSendFixture : public CChatFixture, public ::testing::WithParamInterface<bool> {
protected:
    void Adjust(CChatHostSetup* setup) override
    {
        setup->Limits.SendHelpers = GetParam() ? 3 : 0;
        setup->Limits.HelpFrom = 1;
    }

public:
    static std::string ModeName(const ::testing::TestParamInfo<bool>& info)
    {
        return info.param ? "WithHelpers" : "OneThread";
    }
};
