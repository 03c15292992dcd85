// Every command a server-hosted room sends, byte for byte as the chat
// server reads it, and the helpers for what the server sends back.
#include "ServerMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

ServerRoomValues Room(const char* servId = "CH")
{
    ServerRoomValues room;
    room.ServId = servId;
    room.CatId = "12";
    room.RoomId = "R7";
    room.UserId = "alice";
    room.Name = "Alice Kim";
    // Separators inside values travel safely behind their lengths.
    room.Nick = "a=b&c";
    room.Birth = "19900102";
    room.Gender = "F";
    room.Zone = "Seoul";
    room.Job = "dev";
    room.Title = "Tea time";
    room.RoomType = "public";
    room.MaxMembers = 20;
    room.Avatar = 3;
    room.Comment = "hello";
    room.Channel = "Lounge";
    room.Host = "127.0.0.1";
    room.Port = 7001;
    room.Grade = 2;
    room.ChatGrade = 1;
    return room;
}

ServerRoomValues PrivateRoom()
{
    ServerRoomValues room = Room();
    room.RoomType = "private";
    room.Password = "pw1";
    return room;
}

const ServerFont kFont = {"Gulim", 10, 255, 3};

ChatMemo Memo()
{
    ChatMemo memo;
    memo.ServId = "CH";
    memo.CatId = "34";
    memo.UserId = "carol";
    memo.Nick = "Caz";
    memo.Font = {"Gulim", 9, -1, 0};
    memo.Text = "note";
    return memo;
}

ServerRoomSettings Settings(const char* type, const char* password, const char* mode, int grade)
{
    ServerRoomSettings settings;
    settings.Title = "New";
    settings.MaxMembers = 5;
    settings.RoomType = type;
    settings.Password = password;
    settings.BrowseMode = mode;
    settings.ChatGrade = grade;
    return settings;
}

using Builder = std::function<std::unique_ptr<CPPCPParser>()>;

std::map<std::string, Builder> Builders()
{
    return {
        {"createjoin", [] { return SRM_CreateJoin(Room()); }},
        {"createjoin private", [] { return SRM_CreateJoin(PrivateRoom()); }},
        {"createjoin KV", [] { return SRM_CreateJoin(Room("KV")); }},
        {"joinroom", [] { return SRM_JoinRoom(Room()); }},
        {"joinroom KV", [] { return SRM_JoinRoom(Room("KV")); }},
        {"sendpasswd", [] { return SRM_SendPassword(Room(), "secret"); }},
        {"userexit", [] { return SRM_UserExit(Room()); }},
        {"message", [] { return SRM_Message(Room(), kFont, "hi&there"); }},
        {"messageto", [] { return SRM_MessageTo(Room(), "bob", "Bobby", kFont, "psst"); }},
        {"wwfmsg", [] { return SRM_SharedPage(Room(), "http://a.example/?x=1&y=2"); }},
        {"expel", [] { return SRM_Expel(Room(), "bob", "Bobby"); }},
        {"changeroominfo private",
         [] { return SRM_ChangeRoomInfo(Room(), Settings("private", "pw2", "wbforce", 4)); }},
        {"changeroominfo KV", [] { return SRM_ChangeRoomInfo(Room("KV"), Settings("public", "", "wbfree", 4)); }},
        {"config", [] { return SRM_Config(Room(), "Ally", 9, "busy"); }},
        {"config KV", [] { return SRM_Config(Room("KV"), "Ally", 9, "busy"); }},
        {"hostreserve", [] { return SRM_HostReserve(Room(), "bob", "Bobby"); }},
        {"votereq", [] { return SRM_VoteRequest(Room(), "bob", "Bobby", "spam"); }},
        {"voteopinion", [] { return SRM_VoteOpinion(Room(), "bob", "agree"); }},
        {"memo", [] { return SRM_Memo(Room(), Memo()); }},
        {"userstatus", [] { return SRM_UserStatus(Room(), 1); }},
    };
}

struct Golden {
    const char* Name;
    const char* Wire;
};

const Golden kGolden[] = {
    {"createjoin",
     "ppcp:///createjoin:306?kavoid:5=CH_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&roomtype:6=public&maxmembers:2=20&authority:4=host&ava:1=3&wwfset:6=wbfree&comment:5=hello&channel:6=Lounge&ipaddr:9=127.0.0.1&port:4=7001\r\n"},
    {"createjoin private",
     "ppcp:///createjoin:320?kavoid:5=CH_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&roomtype:7=private&maxmembers:2=20&authority:4=host&ava:1=3&wwfset:6=wbfree&comment:5=hello&channel:6=Lounge&ipaddr:9=127.0.0.1&port:4=7001&passwd:3=pw1\r\n"},
    {"createjoin KV",
     "ppcp:///createjoin:266?kavoid:5=KV_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&roomtype:6=public&maxmembers:2=20&authority:4=host&ava:1=3&wwfset:6=wbfree&grade:1=2&chatgrade:1=1\r\n"},
    {"joinroom",
     "ppcp:///joinroom:269?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&authority:5=guest&ava:1=3&comment:5=hello&channel:6=Lounge&ipaddr:9=127.0.0.1&port:4=7001\r\n"},
    {"joinroom KV",
     "ppcp:///joinroom:215?kavoid:5=KV_12&roomid:2=R7&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&authority:5=guest&ava:1=3&grade:1=2\r\n"},
    {"sendpasswd",
     "ppcp:///sendpasswd:285?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&passwd:6=secret&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&roomtitle:8=Tea time&authority:5=guest&ava:1=3&comment:5=hello&channel:6=Lounge&ipaddr:9=127.0.0.1&port:4=7001\r\n"},
    {"userexit",
     "ppcp:///userexit:71?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&kind:9=userclose\r\n"},
    {"message",
     "ppcp:///message:119?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&fname:5=Gulim&fsize:2=10&fcolor:3=255&fstyle:1=3&data:8=hi&there\r\n"},
    {"messageto",
     "ppcp:///messageto:145?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&touserid:3=bob&nickto:5=Bobby&fname:5=Gulim&fsize:2=10&fcolor:3=255&fstyle:1=3&data:4=psst\r\n"},
    {"wwfmsg",
     "ppcp:///wwfmsg:90?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&wwfurl:25=http://a.example/?x=1&y=2\r\n"},
    {"expel",
     "ppcp:///expel:73?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&expelid:3=bob&expelnick:5=Bobby\r\n"},
    {"changeroominfo private",
     "ppcp:///changeroominfo:121?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&roomtitle:3=New&maxmembers:1=5&roomtype:7=private&wwfset:7=wbforce&passwd:3=pw2\r\n"},
    {"changeroominfo KV",
     "ppcp:///changeroominfo:120?kavoid:5=KV_12&roomid:2=R7&userid:5=alice&roomtitle:3=New&maxmembers:1=5&roomtype:6=public&wwfset:6=wbfree&chatgrade:1=4\r\n"},
    {"config",
     "ppcp:///config:76?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&ava:1=9&nick:4=Ally&comment:4=busy\r\n"},
    {"config KV",
     "ppcp:///config:49?kavoid:5=KV_12&roomid:2=R7&userid:5=alice&ava:1=9\r\n"},
    {"hostreserve",
     "ppcp:///hostreserve:84?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&hostid:3=bob&hostnick:5=Bobby\r\n"},
    {"votereq",
     "ppcp:///votereq:100?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&expelid:3=bob&expelnick:5=Bobby&reason:4=spam\r\n"},
    {"voteopinion",
     "ppcp:///voteopinion:71?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&expelid:3=bob&opinion:5=agree\r\n"},
    {"memo",
     "ppcp:///memo:228?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&job:3=dev&zone:5=Seoul&tokavoid:5=CH_34&touserid:5=carol&tonick:3=Caz&fname:5=Gulim&fsize:1=9&fcolor:2=-1&fstyle:1=0&data:4=note\r\n"},
    {"userstatus",
     "ppcp:///userstatus:65?kavoid:5=CH_12&roomid:2=R7&userid:5=alice&nick:5=a=b&c&status:1=1\r\n"},
};

TEST(ServerMessages, EveryCommandMatchesItsGoldenBytes)
{
    std::map<std::string, Builder> builders = Builders();
    ASSERT_EQ(builders.size(), sizeof kGolden / sizeof kGolden[0]);
    for (const Golden& golden : kGolden) {
        ASSERT_EQ(1u, builders.count(golden.Name)) << golden.Name;
        std::unique_ptr<CPPCPParser> message = builders[golden.Name]();
        ASSERT_TRUE(message) << golden.Name;
        EXPECT_EQ(golden.Wire, SRM_Wire(*message)) << golden.Name;
    }
}

TEST(ServerMessages, WireTextReadsBackToTheSameValues)
{
    std::unique_ptr<CPPCPParser> message = SRM_Message(Room(), kFont, "a&b=c");
    CPPCPParser back;
    ASSERT_TRUE(back.SetURL(SRM_Wire(*message).c_str()));
    std::string data, nick;
    EXPECT_TRUE(SRM_Text(back, "data", &data));
    EXPECT_TRUE(SRM_Text(back, "nick", &nick));
    EXPECT_EQ("a&b=c", data);
    EXPECT_EQ("a=b&c", nick);
}

// Without a service or category no message has a key, so none can be sent.
TEST(ServerMessages, NothingIsBuiltWithoutTheRoomKey)
{
    for (int missing = 0; missing < 2; ++missing) {
        ServerRoomValues room = Room();
        (missing == 0 ? room.ServId : room.CatId).clear();
        EXPECT_FALSE(SRM_CreateJoin(room)) << missing;
        EXPECT_FALSE(SRM_JoinRoom(room)) << missing;
        EXPECT_FALSE(SRM_SendPassword(room, "x")) << missing;
        EXPECT_FALSE(SRM_UserExit(room)) << missing;
        EXPECT_FALSE(SRM_Message(room, kFont, "x")) << missing;
        EXPECT_FALSE(SRM_MessageTo(room, "b", "B", kFont, "x")) << missing;
        EXPECT_FALSE(SRM_SharedPage(room, "u")) << missing;
        EXPECT_FALSE(SRM_Expel(room, "b", "B")) << missing;
        EXPECT_FALSE(SRM_ChangeRoomInfo(room, Settings("public", "", "wbfree", 0))) << missing;
        EXPECT_FALSE(SRM_Config(room, "n", 1, "c")) << missing;
        EXPECT_FALSE(SRM_HostReserve(room, "b", "B")) << missing;
        EXPECT_FALSE(SRM_VoteRequest(room, "b", "B", "r")) << missing;
        EXPECT_FALSE(SRM_VoteOpinion(room, "b", "agree")) << missing;
        EXPECT_FALSE(SRM_Memo(room, Memo())) << missing;
        EXPECT_FALSE(SRM_UserStatus(room, 0)) << missing;
    }
}

TEST(ServerMessages, PrivateRoomNeedsAPassword)
{
    ServerRoomValues room = PrivateRoom();
    room.Password.clear();
    EXPECT_FALSE(SRM_CreateJoin(room));
    EXPECT_FALSE(SRM_ChangeRoomInfo(Room(), Settings("private", "", "wbfree", 0)));
}

TEST(ServerMessages, MemoNeedsItsTargetService)
{
    ChatMemo memo = Memo();
    memo.CatId.clear();
    EXPECT_FALSE(SRM_Memo(Room(), memo));
}

TEST(ServerMessages, PingIsAnsweredWithTheSameItemsInOrder)
{
    CPPCPParser ping;
    ASSERT_TRUE(ping.SetURL("ppcp://srv:9/ping?userid:5=alice&nick:1=A&t:2=42\r\n"));
    std::unique_ptr<CPPCPParser> answer = SRM_PingAnswer(ping);
    ASSERT_TRUE(answer);
    EXPECT_EQ("ppcp://srv:9/ping:30?userid:5=alice&nick:1=A&t:2=42\r\n", SRM_Wire(*answer));
}

TEST(ServerReplies, ResultCodesMapToTheirTexts)
{
    const struct {
        int Code;
        int Text;
    } cases[] = {{2001, 6352}, {2007, 6358}, {2013, 6364}, {3001, 6365}, {3002, 6366}, {5006, 6375},
                 {2000, 0},    {2014, 0},    {3003, 0},    {-1, 0},      {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.Text, SRM_CodeText(c.Code)) << "code " << c.Code;
}

TEST(ServerReplies, ANoticeCarriesResultAndReason)
{
    const struct {
        const char* Line;
        bool Notice;
    } cases[] = {
        {"ppcp:///svrmsg?result:4=fail&reason:3=bye\r\n", true},
        {"ppcp:///svrmsg?result:7=success&reason:0=\r\n", true},
        {"ppcp:///roomlistres?result:7=success\r\n", false},
        {"ppcp:///roomlistres?reason:3=bye\r\n", false},
    };
    for (const auto& c : cases) {
        CPPCPParser message;
        ASSERT_TRUE(message.SetURL(c.Line)) << c.Line;
        std::string result, reason;
        EXPECT_EQ(c.Notice, SRM_IsNotice(message, &result, &reason)) << c.Line;
    }
}

TEST(ServerReplies, MemoKindsFollowResultAndKeys)
{
    const struct {
        const char* Line;
        bool Handled;
        int Kind;
    } cases[] = {
        {"ppcp:///memo?kavoid:5=CH_34&userid:3=bob&nick:1=B&fname:1=F&fsize:2=10&fcolor:1=5&fstyle:1=1&data:2=hi\r\n",
         true, 1},
        {"ppcp:///memo?result:4=fail&kavoid:5=CH_34&userid:3=bob&nick:1=B\r\n", true, 4},
        // A delivered memo without its text, and a key without "_".
        {"ppcp:///memo?kavoid:5=CH_34&userid:3=bob&nick:1=B&fname:1=F&fsize:2=10&fcolor:1=5&fstyle:1=1\r\n", true,
         -1},
        {"ppcp:///memo?result:4=fail&kavoid:4=CH34&userid:3=bob&nick:1=B\r\n", true, -1},
        // The own echo and a memo without a sender are not for the owner.
        {"ppcp:///memo?kavoid:5=CH_34&userid:5=alice&nick:1=A\r\n", false, 0},
        {"ppcp:///memo?kavoid:5=CH_34&nick:1=A\r\n", false, 0},
    };
    for (const auto& c : cases) {
        CPPCPParser message;
        ASSERT_TRUE(message.SetURL(c.Line)) << c.Line;
        ChatMemo memo;
        EXPECT_EQ(c.Handled, SRM_ReadMemo(message, "alice", "Ally", &memo)) << c.Line;
        if (!c.Handled)
            continue;
        EXPECT_EQ(c.Kind, memo.Kind) << c.Line;
        EXPECT_EQ("Ally", memo.OwnNick) << c.Line;
        if (c.Kind == 1) {
            EXPECT_EQ("CH", memo.ServId);
            EXPECT_EQ("34", memo.CatId);
            EXPECT_EQ("hi", memo.Text);
            EXPECT_EQ(10, memo.Font.Size);
        }
    }
}

// A memo without one of the keys its kind needs still reaches the owner,
// as kind -1; one without its sender does not.
TEST(ServerReplies, EachMissingMemoKeyMakesItKindMinusOne)
{
    using Items = std::vector<std::pair<const char*, std::string>>;
    const Items delivered = {{"kavoid", "CH_34"}, {"userid", "bob"}, {"nick", "B"},    {"fname", "F"},
                             {"fsize", "10"},     {"fcolor", "5"},   {"fstyle", "1"}, {"data", "hi"}};
    const Items failed = {{"result", "fail"}, {"kavoid", "CH_34"}, {"userid", "bob"}, {"nick", "B"}};
    for (const Items* full : {&delivered, &failed}) {
        for (size_t drop = 0; drop <= full->size(); ++drop) {
            CPPCPParser message("memo", nullptr, 0);
            std::string without = drop < full->size() ? (*full)[drop].first : "nothing";
            for (size_t i = 0; i < full->size(); ++i) {
                if (i != drop)
                    message.AddValue((*full)[i].first, (*full)[i].second.c_str(),
                                     static_cast<int>((*full)[i].second.size()));
            }
            const std::string context = (full == &delivered ? "delivered" : "failed") + std::string(" without ") + without;
            ChatMemo memo;
            const bool handled = SRM_ReadMemo(message, "alice", "Ally", &memo);
            EXPECT_EQ(without != "userid", handled) << context;
            if (!handled)
                continue;
            // A failed memo without its result counts as delivered, and
            // lacks what a delivered one needs.
            EXPECT_EQ(without == "nothing" ? (full == &delivered ? 1 : 4) : -1, memo.Kind) << context;
        }
    }
}

}  // namespace
