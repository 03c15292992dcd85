// What the server refuses: a message in another user's or another room's
// name, a host's command from a guest, and a message over the size cap.
#include "ChatFixture.h"

TEST_F(CChatFixture, MessageInAnotherUsersNameIsRefusedAndEndsTheConnection)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    const struct {
        const char* Case;
        ChatItems Items;
    } cases[] = {
        {"another user id", {{"kavoid", kLounge}, {"roomid", room}, {"userid", "bob"}, {"nick", "bobNick"},
                             {"data", "I am bob"}}},
        {"another room", {{"kavoid", kLounge}, {"roomid", room + "7"}, {"userid", "alice"}, {"nick", "aliceNick"},
                          {"data", "elsewhere"}}},
        {"another channel", {{"kavoid", kClub}, {"roomid", room}, {"userid", "alice"}, {"nick", "aliceNick"},
                             {"data", "elsewhere"}}},
    };
    for (const auto& c : cases) {
        Client mallory = JoinRoom("mallory", room);
        ASSERT_NE(nullptr, bob->Expect("userenter")) << c.Case;
        mallory->Send("message", c.Items);
        std::unique_ptr<CPPCPParser> notice = mallory->Expect("svrmsg");
        ASSERT_NE(nullptr, notice) << c.Case;
        EXPECT_EQ("fail", Chat_Value(*notice, "result")) << c.Case;
        EXPECT_NE("<missing>", Chat_Value(*notice, "reason")) << c.Case;
        EXPECT_TRUE(mallory->WaitClosed()) << c.Case;
        std::unique_ptr<CPPCPParser> exit = bob->Expect("userexit");
        ASSERT_NE(nullptr, exit) << c.Case;
        EXPECT_EQ("mallory", Chat_Value(*exit, "userid")) << c.Case;
        Sync(bob.get(), "bob");
        EXPECT_FALSE(bob->Holds("message")) << c.Case << ": " << bob->Pending();
    }
    EXPECT_NE(std::string::npos, Log().find("CHAT refused user id bob on the link of mallory")) << Log();
}

TEST_F(CChatFixture, HostCommandsFromAGuestChangeNothing)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    Client carol = JoinRoom("carol", room);
    const struct {
        const char* Command;
        ChatItems Rest;
    } cases[] = {
        {"expel", {{"expelid", "bob"}, {"expelnick", "bobNick"}}},
        {"changeroominfo", {{"roomtitle", "mine"}, {"maxmembers", "9"}, {"roomtype", "public"}, {"wwfset", "wbfree"}}},
        {"hostreserve", {{"nick", "aliceNick"}, {"hostid", "alice"}, {"hostnick", "aliceNick"}}},
        {"deleteroom", {}},
    };
    for (const auto& c : cases) {
        alice->Send(c.Command, RoomItems("alice", room, c.Rest));
        std::unique_ptr<CPPCPParser> notice = alice->Expect("svrmsg");
        ASSERT_NE(nullptr, notice) << c.Command;
        EXPECT_EQ("error", Chat_Value(*notice, "result")) << c.Command << ": the room stays open";
        EXPECT_NE("<missing>", Chat_Value(*notice, "reason")) << c.Command;
    }
    Sync(carol.get(), "carol");
    for (const char* command : {"userexit", "changeroominfo", "hostreserve", "deleteroom"})
        EXPECT_FALSE(carol->Holds(command)) << command << " reached the room";
    // The host is still the host, and the guest still talks.
    bob->Send("changeroominfo", RoomItems("bob", room, {{"roomtitle", "kept"}, {"maxmembers", "9"},
                                                        {"roomtype", "public"}, {"wwfset", "wbfree"}}));
    EXPECT_NE(nullptr, carol->Expect("changeroominfo"));
    alice->Send("message", RoomItems("alice", room, {{"nick", "aliceNick"}, {"data", "still here"}}));
    EXPECT_NE(nullptr, carol->Expect("message"));
}

TEST_F(CChatFixture, MessageOverTheCapEndsOnlyItsConnection)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    const std::string data(m_Setup.Limits.MessageMax + 1, 'x');
    alice->Send("message", RoomItems("alice", room, {{"nick", "aliceNick"}, {"data", data}}));
    EXPECT_TRUE(alice->WaitClosed());
    std::unique_ptr<CPPCPParser> exit = bob->Expect("userexit");
    ASSERT_NE(nullptr, exit);
    EXPECT_EQ("alice", Chat_Value(*exit, "userid"));
    EXPECT_EQ("disconnected", Chat_Value(*exit, "kind"));
    Sync(bob.get(), "bob");
    EXPECT_FALSE(bob->Holds("message"));

    // A line without its end, growing past the cap, goes the same way.
    Client carol = JoinRoom("carol", room);
    carol->SendBytes("ppcp:///message?kavoid:5=QP_10&data:999999=" + std::string(m_Setup.Limits.MessageMax, 'y'));
    EXPECT_TRUE(carol->WaitClosed());
    Client dave = JoinRoom("dave", room);
    EXPECT_NE(nullptr, bob->Expect("userenter")) << "the server still serves";
}

TEST_F(CChatFixture, RecordKeepsIdsFromTheNetworkOnTheirOwnLine)
{
    Client eve = Lobby("eve\r\nGET /Login 200 bob");
    Sync(eve.get(), "eve\r\nGET /Login 200 bob");
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("CHAT standby eve??GET /Login 200 bob QP_10\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("\nGET")) << log;
}

class CChatQueueFixture : public CChatSendFixture {
protected:
    void Adjust(CChatHostSetup* setup) override
    {
        CChatSendFixture::Adjust(setup);
        setup->Limits.QueueMax = 64 * 1024;
    }
};

INSTANTIATE_TEST_SUITE_P(SendModes, CChatQueueFixture, ::testing::Bool(), CChatSendFixture::ModeName);

// A member that stops reading is dropped at its queue's bound instead of
// holding the server's memory.
TEST_P(CChatQueueFixture, MemberThatStopsReadingIsDroppedAtItsQueueBound)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client sleeper(new CRawChatClient(m_Port, 4096));
    ChatItems join = Profile("sleeper", kLounge);
    join.insert(join.begin() + 1, {"roomid", room});
    sleeper->Send("joinroom", join);
    ASSERT_NE(nullptr, sleeper->Expect("joinroom"));
    ASSERT_NE(nullptr, bob->Expect("userenter"));

    Client alice = JoinRoom("alice", room);
    const std::string data(8 * 1024, 'z');
    bool dropped = false;
    for (int i = 0; i < 1000 && !dropped; ++i) {
        alice->Send("messageto", RoomItems("alice", room, {{"nick", "aliceNick"}, {"touserid", "sleeper"},
                                                           {"nickto", "s"}, {"data", data}}));
        if (i % 50 == 49)
            dropped = bob->Expect("userexit", 200) != nullptr;
    }
    if (!dropped)
        dropped = bob->Expect("userexit") != nullptr;
    EXPECT_TRUE(dropped) << "the sleeper is still in the room";
    EXPECT_NE(std::string::npos, Log().find("send queue over")) << Log();
}
