// The waiting room, driven by raw clients: standby, lists, where rooms are
// made, leaving, and memos.
#include "ChatFixture.h"

TEST_F(CChatFixture, JoinStandbyListsTheWaitingUsersAndTheListedRooms)
{
    Client alice = Lobby("alice");
    std::string publicRoom, privateRoom, secretRoom;
    Client bobRoom = CreateRoom("bob", "public", "", &publicRoom);
    Client carolRoom = CreateRoom("carol", "private", "pw", &privateRoom);
    Client daveRoom = CreateRoom("dave", "secret", "", &secretRoom);

    Client erin = Connect();
    erin->Send("joinstandby", Profile("erin", kLounge));
    std::unique_ptr<CPPCPParser> lists = erin->Expect("joinstandby");
    ASSERT_NE(nullptr, lists);
    EXPECT_EQ("success", Chat_Value(*lists, "result"));
    EXPECT_EQ("erin", Chat_Value(*lists, "userid")) << "the own entry is in the list";
    // Two waiting, and the secret room is not listed.
    const struct {
        const char* Key;
        std::string Value;
    } expected[] = {
        {"cm", "2"}, {"cc", "2"}, {"sc", "2"},
        {"d0", publicRoom}, {"t0", "bob's room"}, {"y0", "public"}, {"m0", "1"}, {"l0", "5"}, {"mc0", "1"},
        {"a0", "127.0.0.1"}, {"p0", std::to_string(m_Port)},
        {"m0i0", "bob"}, {"m0k0", "bobNick"}, {"m0v0", "3"}, {"m0f0", "buddy"}, {"m0a0", "host"}, {"m0c0", ""},
        {"d1", privateRoom}, {"y1", "private"}, {"m1i0", "carol"},
        {"i0", "alice"}, {"k0", "aliceNick"}, {"n0", "alice Name"}, {"z0", "Seoul"}, {"f0", "buddy"},
        {"i1", "erin"}, {"c1", ""},
    };
    for (const auto& key : expected)
        EXPECT_EQ(key.Value, Chat_Value(*lists, key.Key)) << "key " << key.Key;
    EXPECT_EQ("<missing>", Chat_Value(*lists, "d2"));
    // Alice, waiting already, was told at once.
    std::unique_ptr<CPPCPParser> told = alice->Expect("roomlistres");
    ASSERT_NE(nullptr, told);
    EXPECT_EQ("2", Chat_Value(*told, "cm"));
    EXPECT_EQ("erin", Chat_Value(*told, "i1"));

    // The refresh sees the room go when its last member leaves.
    bobRoom->Send("userexit", RoomItems("bob", publicRoom, {{"nick", "bobNick"}, {"kind", "userclose"}}));
    Sync(bobRoom.get(), "bob");
    alice->Send("roomlist", {{"kavoid", kLounge}, {"userid", "alice"}, {"nick", "aliceNick"}});
    std::unique_ptr<CPPCPParser> refreshed = alice->Expect("roomlistres");
    ASSERT_NE(nullptr, refreshed);
    EXPECT_EQ("1", Chat_Value(*refreshed, "cc"));
    EXPECT_EQ(privateRoom, Chat_Value(*refreshed, "d0"));
}

TEST_F(CChatFixture, CommunityChannelOpensWithCreateStandbyAndListsNoAddresses)
{
    Client first = Connect();
    first->Send("kavocheck", {{"kavoid", kClub}, {"userid", "alice"}});
    std::unique_ptr<CPPCPParser> check = first->Expect("kavocheck");
    ASSERT_NE(nullptr, check);
    EXPECT_EQ("none", Chat_Value(*check, "result")) << "nobody is in the community yet";
    first->Send("createstandby", Profile("alice", kClub));
    std::unique_ptr<CPPCPParser> created = first->Expect("createstandby");
    ASSERT_NE(nullptr, created);
    EXPECT_EQ("success", Chat_Value(*created, "result"));

    std::string room;
    Client host = CreateRoom("bob", "public", "", &room, kClub);
    Client second = Connect();
    second->Send("kavocheck", {{"kavoid", kClub}, {"userid", "carol"}});
    check = second->Expect("kavocheck");
    ASSERT_NE(nullptr, check);
    EXPECT_EQ("success", Chat_Value(*check, "result"));
    second->Send("joinstandby", Profile("carol", kClub));
    std::unique_ptr<CPPCPParser> lists = second->Expect("joinstandby");
    ASSERT_NE(nullptr, lists);
    EXPECT_EQ("2", Chat_Value(*lists, "sc"));
    EXPECT_EQ("bob", Chat_Value(*lists, "m0i0"));
    for (const char* key : {"a0", "p0", "m0c0", "c0", "c1"})
        EXPECT_EQ("<missing>", Chat_Value(*lists, key)) << key << " in a community channel";
}

TEST_F(CChatFixture, StandbyFailuresCarryTheirCodes)
{
    Client alice = Lobby("alice");
    const struct {
        const char* Case;
        std::string Kavoid;
        std::string User;
        const char* Code;
    } cases[] = {
        {"an unknown channel", "QP_99", "bob", "2008"},
        {"the same id waiting on another connection", kLounge, "alice", "2005"},
    };
    for (const auto& c : cases) {
        Client client = Connect();
        client->Send("joinstandby", Profile(c.User, c.Kavoid));
        std::unique_ptr<CPPCPParser> reply = client->Expect("joinstandby");
        ASSERT_NE(nullptr, reply) << c.Case;
        EXPECT_EQ("fail", Chat_Value(*reply, "result")) << c.Case;
        EXPECT_EQ(c.Code, Chat_Value(*reply, "code")) << c.Case;
    }
}

TEST_F(CChatFixture, WhichChatNamesThisServerAndStandbyExitLeavesTheList)
{
    Client alice = Lobby("alice");
    Client bob = Lobby("bob");
    alice->Send("whichchat", {{"kavoid", kLounge}, {"userid", "alice"}});
    std::unique_ptr<CPPCPParser> where = alice->Expect("whichchatres");
    ASSERT_NE(nullptr, where);
    EXPECT_EQ("127.0.0.1", Chat_Value(*where, "ipaddr"));
    EXPECT_EQ(std::to_string(m_Port), Chat_Value(*where, "port"));
    EXPECT_EQ("<missing>", Chat_Value(*where, "reason")) << "not a server notice";

    alice->Send("standbyexit", {{"kavoid", kLounge}, {"userid", "alice"}, {"nick", "aliceNick"}});
    Sync(alice.get(), "alice");
    bob->Send("roomlist", {{"kavoid", kLounge}, {"userid", "bob"}, {"nick", "bobNick"}});
    std::unique_ptr<CPPCPParser> lists = bob->Expect("roomlistres");
    ASSERT_NE(nullptr, lists);
    EXPECT_EQ("1", Chat_Value(*lists, "sc"));
    EXPECT_EQ("bob", Chat_Value(*lists, "i0"));
}

// The lobby count is live: whoever waits hears of each arrival and
// departure, by the user's goodbye or a lost connection; the one who came
// or went hears nothing more.
TEST_F(CChatFixture, TheOthersWaitingHearWhoComesAndGoes)
{
    Client alice = Lobby("alice");
    Client bob = Lobby("bob");
    Client carol = Lobby("carol");
    const struct {
        const char* Event;
        std::vector<CRawChatClient*> Told;
        const char* Count;
    } steps[] = {
        {"bob came", {alice.get()}, "2"},
        {"carol came", {alice.get(), bob.get()}, "3"},
    };
    for (const auto& step : steps) {
        for (CRawChatClient* client : step.Told) {
            std::unique_ptr<CPPCPParser> lists = client->Expect("roomlistres");
            ASSERT_NE(nullptr, lists) << step.Event;
            EXPECT_EQ(step.Count, Chat_Value(*lists, "cm")) << step.Event;
            EXPECT_EQ(step.Count, Chat_Value(*lists, "sc")) << step.Event;
        }
    }
    bob->Send("standbyexit", {{"kavoid", kLounge}, {"userid", "bob"}, {"nick", "bobNick"}});
    for (CRawChatClient* client : {alice.get(), carol.get()}) {
        std::unique_ptr<CPPCPParser> lists = client->Expect("roomlistres");
        ASSERT_NE(nullptr, lists) << "bob went";
        EXPECT_EQ("2", Chat_Value(*lists, "cm"));
        EXPECT_EQ("<missing>", Chat_Value(*lists, "i2"));
    }
    carol.reset();
    std::unique_ptr<CPPCPParser> lost = alice->Expect("roomlistres");
    ASSERT_NE(nullptr, lost) << "carol's connection went";
    EXPECT_EQ("1", Chat_Value(*lost, "cm"));
    EXPECT_EQ("alice", Chat_Value(*lost, "i0"));
    Sync(bob.get(), "bob");
    EXPECT_FALSE(bob->Holds("roomlistres")) << "bob left before";
}

TEST_F(CChatFixture, MemoFromTheWaitingRoomReachesTheMemberInARoom)
{
    Client alice = Lobby("alice");
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client bobWaiting = Lobby("bob");
    ChatItems memo = {{"kavoid", kLounge}, {"roomid", "novalue"}, {"userid", "alice"}, {"name", "A"},
                      {"nick", "aliceNick"}, {"birth", "1990"}, {"gender", "F"}, {"job", "none"},
                      {"tokavoid", kLounge}, {"touserid", "bob"}, {"tonick", "bobNick"}, {"fname", "Gulim"},
                      {"fsize", "10"}, {"fcolor", "255"}, {"fstyle", "1"}, {"data", "see you & bye"}};
    alice->Send("memo", memo);
    std::unique_ptr<CPPCPParser> got = bob->Expect("memo");
    ASSERT_NE(nullptr, got) << "the room's connection holds the memo";
    EXPECT_EQ("alice", Chat_Value(*got, "userid"));
    EXPECT_EQ("see you & bye", Chat_Value(*got, "data"));
    EXPECT_EQ(kLounge, Chat_Value(*got, "kavoid"));
    Sync(bobWaiting.get(), "bob");
    EXPECT_FALSE(bobWaiting->Holds("memo")) << "delivered once";

    memo[9].second = "nobody";
    alice->Send("memo", memo);
    std::unique_ptr<CPPCPParser> failed = alice->Expect("memo");
    ASSERT_NE(nullptr, failed);
    EXPECT_EQ("fail", Chat_Value(*failed, "result"));
    EXPECT_EQ("nobody", Chat_Value(*failed, "userid"));
    EXPECT_EQ("2012", Chat_Value(*failed, "code"));
}
