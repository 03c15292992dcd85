// Rooms driven by raw clients: entering, talk, whispers, the password round
// trip, the host's commands, votes, "ping" and the whiteboard.
#include "ChatFixture.h"

#include <map>
#include <utility>
#include <vector>

namespace {

ChatItems Line(const std::string& user, const std::string& text)
{
    return {{"nick", user + "Nick"}, {"fname", "Gulim"}, {"fsize", "10"}, {"fcolor", "0"}, {"fstyle", "0"},
            {"data", text}};
}

}  // namespace

TEST_F(CChatFixture, EnteringListsTheMembersAndAnnouncesTheNewcomer)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    std::unique_ptr<CPPCPParser> enter = bob->Expect("userenter");
    ASSERT_NE(nullptr, enter);
    EXPECT_EQ("alice", Chat_Value(*enter, "userid"));
    EXPECT_EQ("guest", Chat_Value(*enter, "authority"));
    EXPECT_EQ("1", Chat_Value(*enter, "ava"));

    Client carol = Connect();
    ChatItems items = Profile("carol", kLounge);
    items.insert(items.begin() + 1, {"roomid", room});
    items.insert(items.end(), {{"roomtitle", "t"}, {"authority", "guest"}, {"ava", "2"}});
    carol->Send("joinroom", items);
    std::unique_ptr<CPPCPParser> reply = carol->Expect("joinroom");
    ASSERT_NE(nullptr, reply);
    const struct {
        const char* Key;
        const char* Value;
    } expected[] = {
        {"result", "success"}, {"roomtype", "public"}, {"count", "2"}, {"userid0", "bob"},
        {"authority0", "host"}, {"ava0", "3"}, {"clientinfo0", "buddy"}, {"status0", "0"},
        {"birth0", "19900101"}, {"gender0", "F"}, {"userid1", "alice"}, {"nick1", "aliceNick"},
        {"authority1", "guest"}, {"userid", "carol"}, {"nick", "carolNick"}, {"authority", "guest"},
        {"wwfset", "wbfree"}, {"wbpage", "0"},
    };
    for (const auto& key : expected)
        EXPECT_EQ(key.Value, Chat_Value(*reply, key.Key)) << "key " << key.Key;
    EXPECT_EQ(room, Chat_Value(*reply, "roomid"));
    Sync(carol.get(), "carol");
    EXPECT_FALSE(carol->Holds("userenter")) << "the newcomer is not announced to itself";
}

TEST_F(CChatFixture, JoinFailuresCarryTheirCodes)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    const struct {
        const char* Case;
        std::string RoomId;
        std::string User;
        const char* Code;
    } cases[] = {
        {"no such room", "9999", "alice", "2002"},
        {"the same id in the room", room, "bob", "2005"},
    };
    for (const auto& c : cases) {
        Client client = Connect();
        ChatItems items = Profile(c.User, kLounge);
        items.insert(items.begin() + 1, {"roomid", c.RoomId});
        client->Send("joinroom", items);
        std::unique_ptr<CPPCPParser> reply = client->Expect("joinroom");
        ASSERT_NE(nullptr, reply) << c.Case;
        EXPECT_EQ("fail", Chat_Value(*reply, "result")) << c.Case;
        EXPECT_EQ(c.Code, Chat_Value(*reply, "code")) << c.Case;
    }

    // A room of two is full with two.
    Client maker = Connect();
    ChatItems items = Profile("carol", kLounge);
    items.insert(items.end(), {{"roomtitle", "pair"}, {"roomtype", "public"}, {"maxmembers", "2"},
                               {"authority", "host"}, {"ava", "0"}, {"wwfset", "wbfree"}});
    maker->Send("createjoin", items);
    std::unique_ptr<CPPCPParser> made = maker->Expect("createjoin");
    ASSERT_NE(nullptr, made);
    Client second = JoinRoom("dave", Chat_Value(*made, "roomid"));
    Client third = Connect();
    ChatItems join = Profile("erin", kLounge);
    join.insert(join.begin() + 1, {"roomid", Chat_Value(*made, "roomid")});
    third->Send("joinroom", join);
    std::unique_ptr<CPPCPParser> full = third->Expect("joinroom");
    ASSERT_NE(nullptr, full);
    EXPECT_EQ("2003", Chat_Value(*full, "code"));
}

INSTANTIATE_TEST_SUITE_P(SendModes, CChatSendFixture, ::testing::Bool(), CChatSendFixture::ModeName);

TEST_P(CChatSendFixture, LinesReachEveryMemberAndWhispersOnlyTheirTarget)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    Client carol = JoinRoom("carol", room);

    alice->Send("message", RoomItems("alice", room, Line("alice", "hello & =:\r\n all")));
    for (CRawChatClient* member : {bob.get(), carol.get(), alice.get()}) {
        std::unique_ptr<CPPCPParser> line = member->Expect("message");
        ASSERT_NE(nullptr, line);
        EXPECT_EQ("hello & =:\r\n all", Chat_Value(*line, "data"));
        EXPECT_EQ("aliceNick", Chat_Value(*line, "nick"));
    }

    ChatItems whisper = Line("bob", "just you");
    whisper.insert(whisper.begin() + 1, {{"touserid", "alice"}, {"nickto", "aliceNick"}});
    bob->Send("messageto", RoomItems("bob", room, whisper));
    std::unique_ptr<CPPCPParser> heard = alice->Expect("messageto");
    ASSERT_NE(nullptr, heard);
    EXPECT_EQ("just you", Chat_Value(*heard, "data"));
    Sync(bob.get(), "bob");
    Sync(carol.get(), "carol");
    EXPECT_FALSE(carol->Holds("messageto")) << carol->Pending();
    EXPECT_FALSE(bob->Holds("messageto")) << "the sender shows its own whisper";

    // A line under another nick shows the nick the server knows.
    alice->Send("message", RoomItems("alice", room, Line("boss", "I am the boss")));
    std::unique_ptr<CPPCPParser> line = carol->Expect("message");
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("aliceNick", Chat_Value(*line, "nick"));
    EXPECT_EQ("I am the boss", Chat_Value(*line, "data"));
}

// Lines that come together wait for each other and go out in shared sends:
// each member still gets every line, each sender's in its order, and all
// members the same order.
TEST_P(CChatSendFixture, LinesSentTogetherReachEveryoneInOneOrder)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    Client carol = JoinRoom("carol", room);
    const std::pair<const char*, CRawChatClient*> senders[] = {{"alice", alice.get()}, {"bob", bob.get()},
                                                               {"carol", carol.get()}};
    const int perSender = 30;
    for (int n = 0; n < perSender; ++n) {
        for (const auto& sender : senders)
            sender.second->Send("message", RoomItems(sender.first, room, Line(sender.first, std::to_string(n))));
    }
    std::vector<std::vector<std::string>> heard;
    for (const auto& member : senders) {
        heard.emplace_back();
        std::map<std::string, int> next;
        for (int i = 0; i < 3 * perSender; ++i) {
            std::unique_ptr<CPPCPParser> line = member.second->Expect("message");
            ASSERT_NE(nullptr, line) << member.first << " line " << i;
            const std::string nick = Chat_Value(*line, "nick");
            EXPECT_EQ(std::to_string(next[nick]++), Chat_Value(*line, "data")) << member.first << " from " << nick;
            heard.back().push_back(nick + " " + Chat_Value(*line, "data"));
        }
    }
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[0], heard[2]);
}

TEST_F(CChatFixture, ProfileAndStatusChangesReachTheRoom)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    alice->Send("config", RoomItems("alice", room, {{"ava", "7"}, {"nick", "Ally"}, {"comment", "hi"}}));
    std::unique_ptr<CPPCPParser> config = bob->Expect("config");
    ASSERT_NE(nullptr, config);
    EXPECT_EQ("alice", Chat_Value(*config, "userid"));
    EXPECT_EQ("7", Chat_Value(*config, "ava"));
    EXPECT_EQ("Ally", Chat_Value(*config, "nick"));
    alice->Send("userstatus", RoomItems("alice", room, {{"nick", "Ally"}, {"status", "1"}}));
    std::unique_ptr<CPPCPParser> status = bob->Expect("userstatus");
    ASSERT_NE(nullptr, status);
    EXPECT_EQ("1", Chat_Value(*status, "status"));
    // The new nick is the one lines now carry.
    alice->Send("message", RoomItems("alice", room, Line("alice", "renamed")));
    std::unique_ptr<CPPCPParser> line = bob->Expect("message");
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("Ally", Chat_Value(*line, "nick"));
}

TEST_F(CChatFixture, PrivateRoomAsksForThePasswordUntilItIsRight)
{
    Client failed = Connect();
    ChatItems items = Profile("bob", kLounge);
    items.insert(items.end(), {{"roomtitle", "closed"}, {"roomtype", "private"}, {"maxmembers", "5"},
                               {"authority", "host"}, {"ava", "0"}, {"wwfset", "wbfree"}});
    failed->Send("createjoin", items);
    std::unique_ptr<CPPCPParser> refused = failed->Expect("createjoin");
    ASSERT_NE(nullptr, refused);
    EXPECT_EQ("2007", Chat_Value(*refused, "code")) << "a private room needs a password";

    std::string room;
    Client bob = CreateRoom("bob", "private", "s3cret-pw", &room);
    Client alice = Connect();
    ChatItems join = Profile("alice", kLounge);
    join.insert(join.begin() + 1, {"roomid", room});
    alice->Send("joinroom", join);
    std::unique_ptr<CPPCPParser> asked = alice->Expect("joinroom");
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ("passwd", Chat_Value(*asked, "result"));

    auto sendPassword = [&](const std::string& password) {
        ChatItems items = {{"kavoid", kLounge}, {"roomid", room}, {"userid", "alice"}, {"passwd", password}};
        ChatItems rest = Profile("alice", kLounge);
        items.insert(items.end(), rest.begin() + 2, rest.end());
        alice->Send("sendpasswd", items);
        return alice->Expect("joinroom");
    };
    std::unique_ptr<CPPCPParser> wrong = sendPassword("guess");
    ASSERT_NE(nullptr, wrong);
    EXPECT_EQ("passwd", Chat_Value(*wrong, "result")) << "asked again";
    Sync(bob.get(), "bob");
    EXPECT_FALSE(bob->Holds("userenter"));
    std::unique_ptr<CPPCPParser> right = sendPassword("s3cret-pw");
    ASSERT_NE(nullptr, right);
    EXPECT_EQ("success", Chat_Value(*right, "result"));
    EXPECT_NE(nullptr, bob->Expect("userenter"));
    EXPECT_EQ(std::string::npos, Log().find("s3cret")) << Log();
    EXPECT_EQ(std::string::npos, Log().find("guess")) << Log();

    // Guessing ends after a few tries.
    Client carol = Connect();
    ChatItems guess = {{"kavoid", kLounge}, {"roomid", room}, {"userid", "carol"}, {"passwd", "x"}, {"nick", "c"}};
    std::unique_ptr<CPPCPParser> last;
    for (int i = 0; i < m_Setup.Settings.PasswordTries; ++i) {
        carol->Send("sendpasswd", guess);
        last = carol->Expect("joinroom");
        ASSERT_NE(nullptr, last) << "try " << i;
    }
    EXPECT_EQ("fail", Chat_Value(*last, "result"));
    EXPECT_EQ("2004", Chat_Value(*last, "code"));
}

TEST_F(CChatFixture, ReservedHostTakesOverWhenTheHostLeaves)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client carol = JoinRoom("carol", room);
    Client alice = JoinRoom("alice", room);
    bob->Send("hostreserve",
              RoomItems("bob", room, {{"nick", "bobNick"}, {"hostid", "alice"}, {"hostnick", "aliceNick"}}));
    std::unique_ptr<CPPCPParser> reserved = carol->Expect("hostreserve");
    ASSERT_NE(nullptr, reserved);
    EXPECT_EQ("alice", Chat_Value(*reserved, "hostid"));

    bob->Send("userexit", RoomItems("bob", room, {{"nick", "bobNick"}, {"kind", "userclose"}}));
    std::unique_ptr<CPPCPParser> exit = carol->Expect("userexit");
    ASSERT_NE(nullptr, exit);
    EXPECT_EQ("bob", Chat_Value(*exit, "userid"));
    EXPECT_EQ("userclose", Chat_Value(*exit, "kind"));
    std::unique_ptr<CPPCPParser> changed = carol->Expect("hostchanged");
    ASSERT_NE(nullptr, changed);
    EXPECT_EQ("alice", Chat_Value(*changed, "userid")) << "the reserved host, not the earlier guest";

    // The new host's commands now count; a connection lost counts as leaving.
    alice->Send("expel", RoomItems("alice", room, {{"expelid", "carol"}, {"expelnick", "carolNick"}}));
    std::unique_ptr<CPPCPParser> expelled = carol->Expect("userexit");
    ASSERT_NE(nullptr, expelled);
    EXPECT_EQ("expel", Chat_Value(*expelled, "kind"));
    EXPECT_EQ("carol", Chat_Value(*expelled, "userid"));
    EXPECT_NE(nullptr, alice->Expect("userexit"));
    Client again = Connect();
    ChatItems join = Profile("carol", kLounge);
    join.insert(join.begin() + 1, {"roomid", room});
    again->Send("joinroom", join);
    std::unique_ptr<CPPCPParser> barred = again->Expect("joinroom");
    ASSERT_NE(nullptr, barred);
    EXPECT_EQ("2006", Chat_Value(*barred, "code")) << "an expelled member stays out";
}

TEST_F(CChatFixture, RoomSettingsAndDeletionComeFromTheHost)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    bob->Send("changeroominfo", RoomItems("bob", room, {{"roomtitle", "new title"}, {"maxmembers", "8"},
                                                        {"roomtype", "private"}, {"wwfset", "wbforce"},
                                                        {"passwd", "pw2"}}));
    std::unique_ptr<CPPCPParser> info = alice->Expect("changeroominfo");
    ASSERT_NE(nullptr, info);
    EXPECT_EQ("new title", Chat_Value(*info, "roomtitle"));
    EXPECT_EQ("8", Chat_Value(*info, "maxmembers"));
    EXPECT_EQ("private", Chat_Value(*info, "roomtype"));
    EXPECT_EQ("wbforce", Chat_Value(*info, "wwfset"));
    EXPECT_EQ("pw2", Chat_Value(*info, "passwd"));

    // Shared pages of a "wbforce" room come from the host only.
    alice->Send("wwfmsg", RoomItems("alice", room, {{"nick", "aliceNick"}, {"wwfurl", "http://a.test/"}}));
    std::unique_ptr<CPPCPParser> notice = alice->Expect("svrmsg");
    ASSERT_NE(nullptr, notice);
    bob->Send("wwfmsg", RoomItems("bob", room, {{"nick", "bobNick"}, {"wwfurl", "http://b.test/"}}));
    std::unique_ptr<CPPCPParser> page = alice->Expect("wwfmsg");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("http://b.test/", Chat_Value(*page, "wwfurl"));

    bob->Send("deleteroom", RoomItems("bob", room, {}));
    for (CRawChatClient* member : {alice.get(), bob.get()})
        EXPECT_NE(nullptr, member->Expect("deleteroom"));
    Client lobby = Lobby("carol");
    lobby->Send("roomlist", {{"kavoid", kLounge}, {"userid", "carol"}, {"nick", "c"}});
    std::unique_ptr<CPPCPParser> lists = lobby->Expect("roomlistres");
    ASSERT_NE(nullptr, lists);
    EXPECT_EQ("0", Chat_Value(*lists, "cc"));
}

TEST_F(CChatFixture, VoteExpelsWithMoreThanHalfAndEndsWhenTimeIsUp)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    Client carol = JoinRoom("carol", room);
    auto request = [&](CRawChatClient* from, const std::string& user, const std::string& target) {
        from->Send("votereq", RoomItems(user, room, {{"nick", user + "Nick"}, {"expelid", target},
                                                     {"expelnick", target + "Nick"}, {"reason", "spam"}}));
    };
    auto answer = [&](CRawChatClient* from, const std::string& user, const std::string& target,
                      const std::string& opinion) {
        from->Send("voteopinion", RoomItems(user, room, {{"expelid", target}, {"opinion", opinion}}));
    };

    request(alice.get(), "alice", "carol");
    for (CRawChatClient* member : {alice.get(), bob.get(), carol.get()})
        ASSERT_NE(nullptr, member->Expect("votereq"));
    answer(alice.get(), "alice", "carol", "agree");
    answer(carol.get(), "carol", "carol", "abstention");
    answer(bob.get(), "bob", "carol", "agree");
    std::unique_ptr<CPPCPParser> result = bob->Expect("voteresult");
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("expell", Chat_Value(*result, "voteresult"));
    EXPECT_EQ("3", Chat_Value(*result, "votemembers"));
    EXPECT_EQ("2", Chat_Value(*result, "yescount"));
    for (CRawChatClient* member : {alice.get(), carol.get()})
        EXPECT_NE(nullptr, member->Expect("voteresult"));

    // One vote of two is not more than half; the clock ends the vote.
    Tick(10000);
    request(bob.get(), "bob", "alice");
    ASSERT_NE(nullptr, alice->Expect("votereq"));
    answer(bob.get(), "bob", "alice", "agree");
    Sync(bob.get(), "bob");
    EXPECT_FALSE(bob->Holds("voteresult"));
    Tick(10000 + m_Setup.Settings.VoteTimeoutMs);
    result = alice->Expect("voteresult");
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("reject", Chat_Value(*result, "voteresult"));
    EXPECT_EQ("1", Chat_Value(*result, "yescount"));
}

class CChatPingFixture : public CChatFixture {
protected:
    void Adjust(CChatHostSetup* setup) override { setup->Settings.PingPeriodMs = 1000; }
};

TEST_F(CChatPingFixture, PingDropsAMemberThatDoesNotAnswer)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    Tick(1);
    for (CRawChatClient* member : {bob.get(), alice.get()}) {
        std::unique_ptr<CPPCPParser> ping = member->Expect("ping");
        ASSERT_NE(nullptr, ping);
        EXPECT_EQ(room, Chat_Value(*ping, "roomid"));
    }
    bob->Send("ping", RoomItems("bob", room, {{"nick", "bobNick"}}));
    Sync(bob.get(), "bob");
    Tick(1 + m_Setup.Settings.PingPeriodMs);
    std::unique_ptr<CPPCPParser> gone = bob->Expect("userexit");
    ASSERT_NE(nullptr, gone);
    EXPECT_EQ("alice", Chat_Value(*gone, "userid"));
    EXPECT_EQ("disconnected", Chat_Value(*gone, "kind"));
    EXPECT_TRUE(alice->WaitClosed());
    EXPECT_NE(nullptr, bob->Expect("ping")) << "the member that answered is asked again";
}

TEST_F(CChatFixture, WhiteboardGoesToTheOthersOrToTheNamedMember)
{
    std::string room;
    Client bob = CreateRoom("bob", "public", "", &room);
    Client alice = JoinRoom("alice", room);
    bob->Send("wbmsg", RoomItems("bob", room, {{"wbwork", "createpage"}, {"wbtitle", "2"}}));
    ASSERT_NE(nullptr, alice->Expect("wbmsg"));
    Sync(bob.get(), "bob");
    EXPECT_FALSE(bob->Holds("wbmsg"));

    Client carol = Connect();
    ChatItems join = Profile("carol", kLounge);
    join.insert(join.begin() + 1, {"roomid", room});
    carol->Send("joinroom", join);
    std::unique_ptr<CPPCPParser> reply = carol->Expect("joinroom");
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ("1", Chat_Value(*reply, "wbpage")) << "the page made before";

    bob->Send("wbmsg", RoomItems("bob", room, {{"wbwork", "setpage"}, {"wbpage", "1"}, {"wbtitle", "2"},
                                               {"idto", "carol"}}));
    std::unique_ptr<CPPCPParser> page = carol->Expect("wbmsg");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("setpage", Chat_Value(*page, "wbwork"));
    alice->Send("wbmsg", RoomItems("alice", room, {{"wbwork", "wbimgdown"}, {"wbpage", "1"},
                                                   {"url", "http://img.test/back.jpg"}}));
    for (CRawChatClient* member : {alice.get(), bob.get(), carol.get()}) {
        std::unique_ptr<CPPCPParser> image = member->Expect("wbmsg");
        ASSERT_NE(nullptr, image);
        EXPECT_EQ("wbimgdown", Chat_Value(*image, "wbwork")) << "the sender loads it too";
    }
    Sync(alice.get(), "alice");
    EXPECT_FALSE(alice->Holds("wbmsg")) << "the page for carol went to carol alone";
}
