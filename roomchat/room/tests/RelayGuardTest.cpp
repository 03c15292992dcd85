// A member that forges commands: the host's relay passes host commands only
// from the host's own link and member commands only as their sender
// announced itself; the members themselves take one member list and vote
// results only during a vote.
#include "RoomFixture.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "PPServer.h"
#include "ScriptedMember.h"
#include "TestLoop.h"

namespace {

using RelayGuard = RoomFixture;

TEST_F(RelayGuard, ForgedCommandsAreNotRelayed)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    const CChatMember* host = Room(bo)->GetMember(0);
    std::string hostPort = host->Port;

    CScriptedMember mallory("127.0.0.1", HostPort(amy));
    ASSERT_TRUE(mallory.WaitConnected());
    ASSERT_TRUE(mallory.WaitFor("userinfo"));
    // Before announcing itself a member may say nothing.
    ASSERT_TRUE(mallory.Send(Ppcp("message", {{"nickname", "mal"}, {"data", "unannounced"}})));
    ASSERT_TRUE(mallory.Announce("mal@x", "mal", "9"));
    ASSERT_TRUE(mallory.WaitFor("mal@x"));
    ASSERT_TRUE(WaitMembers(bo, 3));

    const std::string amyId[] = {"amy@x", "amy", "127.0.0.1", hostPort};
    struct Forgery {
        const char* Name;
        std::string Line;
        const char* Mark;  // a text only the forged line holds
    } forgeries[] = {
        {"second announcement",
         Ppcp("userenter", {{"qpn", "mal2@x"}, {"nickname", "mal2"}, {"ipaddress", "127.0.0.1"},
                            {"port", "10"}, {"flag", "C"}, {"iptype", "0"}}),
         "mal2@x"},
        {"vote result outside the host",
         Ppcp("voteresult", {{"expelqpn", "bo@x"}, {"expelnickname", "bo"}, {"expelipaddress", "x"},
                             {"expelport", "1"}, {"votemembers", "3"}, {"yescount", "3"},
                             {"voteresult", "expel"}}),
         "voteresult"},
        {"room change outside the host",
         Ppcp("changeroominfo", {{"title", "hijacked"}, {"maxmembers", "50"}}), "hijacked"},
        {"host change outside the host",
         Ppcp("serverchange", {{"newurl", "ppcp://6.6.6.6:1/roominfo?"}, {"ipaddress", "6.6.6.6"},
                               {"port", "1"}, {"iptype", "0"}}),
         "6.6.6.6"},
        {"a lost member claimed outside the host",
         Ppcp("userexit", {{"qpn", amyId[0]}, {"nickname", amyId[1]}, {"ipaddress", amyId[2]},
                           {"port", amyId[3]}, {"kind", "disconnect"}}),
         "disconnect"},
        {"a line in another member's name",
         Ppcp("message", {{"nickname", "amy"}, {"data", "forged-line"}}), "forged-line"},
        {"another member's nick change",
         Ppcp("changenick", {{"qpn", amyId[0]}, {"nickname", amyId[1]}, {"ipaddress", amyId[2]},
                             {"port", amyId[3]}, {"newnickname", "fool"}}),
         "fool"},
        {"another member's leave",
         Ppcp("userexit", {{"qpn", "bo@x"}, {"nickname", "bo"}, {"ipaddress", "127.0.0.1"},
                           {"port", Room(bo)->GetMember(1)->Port}, {"kind", "self"}}),
         "kind:4=self"},
        {"a vote asked in another member's name",
         Ppcp("votereq", {{"qpn", amyId[0]}, {"nickname", amyId[1]}, {"ipaddress", amyId[2]},
                          {"port", amyId[3]}, {"expelqpn", "bo@x"}, {"expelnickname", "bo"},
                          {"expelipaddress", "127.0.0.1"}, {"expelport", "1"},
                          {"reason", "forged-vote"}, {"votemembers", "3"}}),
         "forged-vote"},
        {"another member's status",
         Ppcp("userstatus", {{"userid", "amy@x"}, {"nick", "amy"}, {"status", "7"}}), "status:1=7"},
        {"a member list through the relay",
         Ppcp("userinfo", {{"maxmembers", "9"}, {"count", "0"}}), "maxmembers:1=9"},
    };
    for (const Forgery& forgery : forgeries)
        ASSERT_TRUE(mallory.Send(forgery.Line)) << forgery.Name;
    // Its own line in its own name passes: once that is back, every forgery
    // before it has been judged.
    ASSERT_TRUE(mallory.Send(Ppcp("message", {{"nickname", "mal"}, {"data", "honest"}})));
    ASSERT_TRUE(mallory.WaitFor("honest"));
    ASSERT_TRUE(Pump([&] { return Gone(bo) || View(bo)->HasLine("honest"); }));
    for (const Forgery& forgery : forgeries)
        EXPECT_FALSE(mallory.Received(forgery.Mark)) << forgery.Name << " was relayed";
    EXPECT_FALSE(mallory.Received("unannounced"));
    ASSERT_FALSE(Gone(bo)) << "a forgery closed a member's room";
    EXPECT_FALSE(View(bo)->HasLine("forged-line"));
    EXPECT_EQ("amy", Room(bo)->GetMember(0)->Nick);
    EXPECT_EQ("test room", Room(bo)->GetTitle());
    EXPECT_EQ(3, Room(bo)->GetMemberCount());
    EXPECT_FALSE(Room(bo)->IsVoting());
    EXPECT_TRUE(Boxes().empty());

    // A member's own nick change passes, and its lines carry the new nick.
    ASSERT_TRUE(mallory.Send(Ppcp("changenick", {{"qpn", "mal@x"}, {"nickname", "mal"},
                                                 {"ipaddress", "127.0.0.1"}, {"port", "9"},
                                                 {"newnickname", "molly"}})));
    ASSERT_TRUE(mallory.Send(Ppcp("message", {{"nickname", "mal"}, {"data", "old-nick"}})));
    ASSERT_TRUE(mallory.Send(Ppcp("message", {{"nickname", "molly"}, {"data", "new-nick"}})));
    ASSERT_TRUE(mallory.WaitFor("new-nick"));
    EXPECT_TRUE(mallory.Received("newnickname:5=molly"));
    EXPECT_FALSE(mallory.Received("old-nick"));
}

TEST_F(RelayGuard, AMemberVotesOncePerVote)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    CScriptedMember mallory("127.0.0.1", HostPort(amy));
    ASSERT_TRUE(mallory.WaitConnected());
    ASSERT_TRUE(mallory.WaitFor("userinfo"));
    ASSERT_TRUE(mallory.Announce("mal@x", "mal", "9"));
    ASSERT_TRUE(WaitMembers(amy, 3));
    View(amy)->VoteAnswer = 0;
    std::string boPort = Room(bo)->GetMember(1)->Port;

    // Mallory asks to expel bo and says yes twice: one yes of three.
    ASSERT_TRUE(mallory.Send(Ppcp("votereq", {{"qpn", "mal@x"}, {"nickname", "mal"},
                                              {"ipaddress", "127.0.0.1"}, {"port", "9"},
                                              {"expelqpn", "bo@x"}, {"expelnickname", "bo"},
                                              {"expelipaddress", "127.0.0.1"}, {"expelport", boPort},
                                              {"reason", "r"}, {"votemembers", "3"}})));
    std::string yes = Ppcp("voteopinion", {{"expelqpn", "bo@x"}, {"expelnickname", "bo"},
                                           {"expelipaddress", "127.0.0.1"}, {"expelport", boPort},
                                           {"votemembers", "3"}, {"opinion", "yes"}});
    ASSERT_TRUE(mallory.Send(yes));
    ASSERT_TRUE(mallory.Send(yes));
    ASSERT_TRUE(mallory.WaitFor("voteresult"));
    EXPECT_TRUE(mallory.Received("voteresult:6=remain"));
    EXPECT_TRUE(mallory.Received("yescount:1=1"));
    TestLoop_Pump(100);
    EXPECT_FALSE(Gone(bo));
}

// A host that misbehaves: the library's relay without a guard, driven by
// the test, hosts one real member.
TEST_F(RelayGuard, AMemberTakesOneMemberListAndVoteResultsOnlyInAVote)
{
    CTestOwner hostWindow;
    CPPServer server(hostWindow.Window(), TEST_SERVER_MESSAGE, 10);
    u_short port = 0;
    char address[32];
    server.SetLocalIPAddress("127.0.0.1");
    server.GetIPAddressAndPort(address, sizeof address, &port);
    std::string url = "ppcp://127.0.0.1:" + std::to_string(port) + "/roominfo?title:1=t&maxmembers:2=10\r\n";
    HWND bo = JoinUrl(url, "bo@x", "bo");
    ASSERT_NE(nullptr, bo);
    ASSERT_TRUE(Pump([&] { return server.GetMemberCount() == 1; }));

    auto send = [&](const std::string& line) {
        static std::vector<std::unique_ptr<std::string>> kept;
        kept.emplace_back(new std::string(line + "\r\n"));
        return server.SendData(1, &(*kept.back())[0], kept.back()->size());
    };
    auto list = [](const char* nick) {
        return Ppcp("userinfo", {{"maxmembers", "10"}, {"count", "1"}, {"qpn0", std::string(nick) + "@x"},
                                 {"nickname0", nick}, {"ipaddress0", "127.0.0.1"}, {"port0", "5"},
                                 {"iptype0", "0"}, {"flag0", "S"}});
    };
    ASSERT_EQ(0, send(list("host")));
    ASSERT_TRUE(WaitMembers(bo, 1));
    EXPECT_EQ("host", Room(bo)->GetMember(0)->Nick);

    std::string result = Ppcp("voteresult", {{"expelqpn", "bo@x"}, {"expelnickname", "bo"},
                                             {"expelipaddress", "127.0.0.1"}, {"expelport", Room(bo)->GetMember(0)->Port},
                                             {"votemembers", "2"}, {"yescount", "2"}, {"voteresult", "expel"}});
    ASSERT_EQ(0, send(list("other")));
    ASSERT_EQ(0, send(result));
    ASSERT_EQ(0, send(Ppcp("message", {{"nickname", "host"}, {"data", "marker"}})));
    ASSERT_TRUE(Pump([&] { return Gone(bo) || View(bo)->HasLine("marker"); }));
    ASSERT_FALSE(Gone(bo)) << "a vote result outside a vote expelled the member";
    EXPECT_EQ(1, Room(bo)->GetMemberCount()) << "a second member list was taken";
    EXPECT_EQ("host", Room(bo)->GetMember(0)->Nick);
    EXPECT_TRUE(View(bo)->VoteResults.empty());
}

}  // namespace

namespace {

// The host's list says the room is full: the joiner hears it and goes,
// instead of waiting for ever.
TEST_F(RelayGuard, AFullMemberListTellsTheJoinerAndCloses)
{
    CTestOwner hostWindow;
    CPPServer server(hostWindow.Window(), TEST_SERVER_MESSAGE, 10);
    u_short port = 0;
    char address[32];
    server.SetLocalIPAddress("127.0.0.1");
    server.GetIPAddressAndPort(address, sizeof address, &port);
    std::string url = "ppcp://127.0.0.1:" + std::to_string(port) + "/roominfo?title:1=t&maxmembers:1=2\r\n";
    HWND bo = JoinUrl(url, "bo@x", "bo");
    ASSERT_NE(nullptr, bo);
    ASSERT_TRUE(Pump([&] { return server.GetMemberCount() == 1; }));
    static std::string full =
        Ppcp("userinfo", {{"maxmembers", "2"}, {"count", "2"}, {"qpn0", "a@x"}, {"nickname0", "a"},
                          {"ipaddress0", "127.0.0.1"}, {"port0", "5"}, {"iptype0", "0"}, {"flag0", "S"},
                          {"qpn1", "c@x"}, {"nickname1", "c"}, {"ipaddress1", "127.0.0.1"},
                          {"port1", "6"}, {"iptype1", "0"}, {"flag1", "C"}}) + "\r\n";
    ASSERT_EQ(0, server.SendData(1, &full[0], full.size()));
    ASSERT_TRUE(Pump([&] { return Gone(bo); }));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Chat_LoadText(2170), Boxes()[0]);
}

}  // namespace
