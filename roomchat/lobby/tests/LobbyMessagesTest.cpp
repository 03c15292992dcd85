// The waiting room's commands byte for byte, and the list decoder.
#include "LobbyList.h"
#include "LobbyMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

LobbyValues Lobby(const char* servId = "CH")
{
    LobbyValues lobby;
    lobby.ServId = servId;
    lobby.CatId = "12";
    lobby.UserId = "alice";
    lobby.Name = "Alice Kim";
    lobby.Nick = "a=b&c";
    lobby.Birth = "19900102";
    lobby.Gender = "F";
    lobby.Zone = "Seoul";
    lobby.Job = "dev";
    lobby.Host = "127.0.0.1";
    lobby.Port = 7001;
    lobby.Comment = "hello";
    lobby.Channel = "Lounge";
    return lobby;
}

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

using Builder = std::function<std::unique_ptr<CPPCPParser>()>;

struct Golden {
    const char* Name;
    const char* Wire;
};

const Golden kGolden[] = {
    {"kavocheck",
     "ppcp:///kavocheck:14?kavoid:5=KV_12\r\n"},
    {"createstandby",
     "ppcp:///createstandby:146?kavoid:5=KV_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy\r\n"},
    {"joinstandby",
     "ppcp:///joinstandby:210?kavoid:5=CH_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy&ipaddr:9=127.0.0.1&port:4=7001&comment:5=hello&channel:6=Lounge\r\n"},
    {"joinstandby KV",
     "ppcp:///joinstandby:146?kavoid:5=KV_12&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&zone:5=Seoul&job:3=dev&version:6=010424&clientinfo:5=buddy\r\n"},
    {"roomlist",
     "ppcp:///roomlist:42?kavoid:5=CH_12&userid:5=alice&nick:5=a=b&c\r\n"},
    {"whichchat",
     "ppcp:///whichchat:29?kavoid:5=CH_12&userid:5=alice\r\n"},
    {"standbyexit",
     "ppcp:///standbyexit:42?kavoid:5=CH_12&userid:5=alice&nick:5=a=b&c\r\n"},
    {"lobby memo",
     "ppcp:///memo:220?kavoid:5=CH_12&roomid:7=novalue&userid:5=alice&name:9=Alice Kim&nick:5=a=b&c&birth:8=19900102&gender:1=F&job:3=dev&tokavoid:5=CH_34&touserid:5=carol&tonick:3=Caz&fname:5=Gulim&fsize:1=9&fcolor:2=-1&fstyle:1=0&data:4=note\r\n"},
};

TEST(LobbyMessages, EveryCommandMatchesItsGoldenBytes)
{
    std::map<std::string, Builder> builders = {
        {"kavocheck", [] { return LBY_KavoCheck(Lobby("KV")); }},
        {"createstandby", [] { return LBY_CreateStandby(Lobby("KV")); }},
        {"joinstandby", [] { return LBY_JoinStandby(Lobby()); }},
        {"joinstandby KV", [] { return LBY_JoinStandby(Lobby("KV")); }},
        {"roomlist", [] { return LBY_RoomList(Lobby()); }},
        {"whichchat", [] { return LBY_WhichChat(Lobby()); }},
        {"standbyexit", [] { return LBY_StandbyExit(Lobby()); }},
        // Unlike a room's memo it names no room and carries no zone.
        {"lobby memo", [] { return LBY_Memo(Lobby(), Memo()); }},
    };
    ASSERT_EQ(builders.size(), sizeof kGolden / sizeof kGolden[0]);
    for (const Golden& golden : kGolden) {
        ASSERT_EQ(1u, builders.count(golden.Name)) << golden.Name;
        std::unique_ptr<CPPCPParser> message = builders[golden.Name]();
        ASSERT_TRUE(message) << golden.Name;
        EXPECT_EQ(golden.Wire, SRM_Wire(*message)) << golden.Name;
    }
}

TEST(LobbyMessages, NothingIsBuiltWithoutTheChannelKey)
{
    LobbyValues lobby = Lobby();
    lobby.CatId.clear();
    EXPECT_FALSE(LBY_KavoCheck(lobby));
    EXPECT_FALSE(LBY_CreateStandby(lobby));
    EXPECT_FALSE(LBY_JoinStandby(lobby));
    EXPECT_FALSE(LBY_RoomList(lobby));
    EXPECT_FALSE(LBY_WhichChat(lobby));
    EXPECT_FALSE(LBY_StandbyExit(lobby));
    EXPECT_FALSE(LBY_Memo(lobby, Memo()));
    ChatMemo memo = Memo();
    memo.ServId.clear();
    EXPECT_FALSE(LBY_Memo(Lobby(), memo));
}

// -- The list decoder -------------------------------------------------------

using Items = std::vector<std::pair<std::string, std::string>>;

// A list of one room with two members and one waiting user.
Items OneRoom(bool kv)
{
    Items items = {{"cm", "3"}, {"cc", "1"}, {"sc", "1"},
                   {"d0", "R1"}, {"t0", "Tea"}, {"y0", "private"}, {"m0", "2"}, {"l0", "8"}, {"mc0", "2"}};
    if (!kv) {
        items.push_back({"a0", "10.0.0.5"});
        items.push_back({"p0", "7100"});
    }
    for (int j = 0; j < 2; ++j) {
        std::string p = "m0";
        const char* letters = kv ? "iknbgzjvfa" : "iknbgzjvfac";
        for (const char* l = letters; *l; ++l) {
            std::string value = std::string(1, *l) + std::to_string(j);
            if (*l == 'v')
                value = std::to_string(4 + j);
            if (*l == 'a')
                value = j == 0 ? "host" : "guest";
            items.push_back({p + *l + std::to_string(j), value});
        }
    }
    const char* letters = kv ? "iknbgzjf" : "iknbgzjfc";
    for (const char* l = letters; *l; ++l)
        items.push_back({std::string(1, *l) + "0", std::string("w") + *l});
    return items;
}

void Fill(CPPCPParser* message, const Items& items)
{
    for (const auto& item : items)
        message->AddValue(item.first.c_str(), item.second.c_str(), static_cast<int>(item.second.size()));
}

TEST(LobbyList, ReadsRoomsMembersAndWaitingUsers)
{
    for (bool kv : {false, true}) {
        CPPCPParser message("roomlistres", nullptr, 0);
        Fill(&message, OneRoom(kv));
        LobbyLists lists;
        ASSERT_TRUE(LBY_ReadLists(message, kv, &lists)) << "kv " << kv;
        EXPECT_EQ(3, lists.LobbyCount);
        ASSERT_EQ(1u, lists.Rooms.size());
        const LobbyRoom& room = lists.Rooms[0];
        EXPECT_EQ("R1", room.RoomId);
        EXPECT_EQ("Tea", room.Title);
        EXPECT_EQ("private", room.RoomType);
        EXPECT_EQ(2, room.MemberCount);
        EXPECT_EQ(8, room.MemberLimit);
        EXPECT_EQ(kv ? "" : "10.0.0.5", room.Host);
        EXPECT_EQ(kv ? 0 : 7100, room.Port);
        ASSERT_EQ(2u, room.Members.size());
        EXPECT_EQ("i1", room.Members[1].UserId);
        EXPECT_EQ("k1", room.Members[1].Nick);
        EXPECT_EQ(5, room.Members[1].Avatar);
        EXPECT_TRUE(room.Members[0].Host);
        EXPECT_FALSE(room.Members[1].Host);
        EXPECT_EQ(kv ? "novalue" : "c0", room.Members[0].Comment);
        ASSERT_EQ(1u, lists.Waiting.size());
        EXPECT_EQ("wi", lists.Waiting[0].UserId);
        EXPECT_EQ("wf", lists.Waiting[0].ClientInfo);
        EXPECT_EQ(kv ? "novalue" : "wc", lists.Waiting[0].Comment);
    }
}

// Each key left out in turn: the reading stops there, cleanly, and keeps
// what came before it.
TEST(LobbyList, StopsAtTheFirstMissingKey)
{
    const Items full = OneRoom(false);
    for (size_t drop = 0; drop < full.size(); ++drop) {
        Items items = full;
        std::string key = items[drop].first;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(drop));
        CPPCPParser message("roomlistres", nullptr, 0);
        Fill(&message, items);
        LobbyLists lists;
        EXPECT_FALSE(LBY_ReadLists(message, false, &lists)) << "without " << key;
        bool roomKey = key[0] == 'd' || key[0] == 't' || key[0] == 'y' || key == "m0" || key == "l0" ||
                       key == "mc0" || key == "a0" || key == "p0";
        bool memberKey = key.size() == 4 && key[0] == 'm' && key != "mc0";
        if (roomKey) {
            EXPECT_TRUE(lists.Rooms.empty()) << "without " << key;
        }
        if (memberKey) {
            ASSERT_EQ(1u, lists.Rooms.size()) << "without " << key;
            EXPECT_EQ(static_cast<size_t>(key[3] - '0'), lists.Rooms[0].Members.size()) << "without " << key;
        }
        if (!roomKey && !memberKey && key != "cm" && key != "cc" && key != "sc") {
            // A waiting user's key: the room came through whole.
            ASSERT_EQ(1u, lists.Rooms.size()) << "without " << key;
            EXPECT_EQ(2u, lists.Rooms[0].Members.size()) << "without " << key;
            EXPECT_TRUE(lists.Waiting.empty()) << "without " << key;
        }
    }
}

// Everything a reading leaves in the lists, as one text.
std::string Describe(const LobbyLists& lists)
{
    auto member = [](const LobbyMember& m) {
        std::string text;
        for (const LobbyText* field : {&m.UserId, &m.Nick, &m.Name, &m.Birth, &m.Gender, &m.Zone, &m.Job,
                                       &m.ClientInfo, &m.Comment})
            text += field->str() + ",";
        return text + std::to_string(m.Avatar) + "," + (m.Host ? "H" : "g");
    };
    std::string text = std::to_string(lists.LobbyCount);
    for (const LobbyRoom& room : lists.Rooms) {
        text += "\nroom " + room.RoomId.str() + "," + room.Title.str() + "," + room.RoomType.str() + "," +
                std::to_string(room.MemberCount) + "," + std::to_string(room.MemberLimit) + "," + room.Host.str() +
                "," + std::to_string(room.Port);
        for (const LobbyMember& m : room.Members)
            text += "\n  " + member(m);
    }
    for (const LobbyMember& m : lists.Waiting)
        text += "\nwaiting " + member(m);
    return text;
}

// The waiting room reads each list into the lists it keeps: whatever the
// list before held, a reading leaves what it leaves in empty lists, whole,
// cut short at any missing key, or of the other kind of channel.
TEST(LobbyList, ListsReadAgainHoldNothingOfTheListBefore)
{
    Items bigger = OneRoom(false);
    for (auto& item : bigger) {
        if (item.first == "cc")
            item.second = "2";
    }
    Items second = OneRoom(false);
    for (auto& item : second) {
        if (item.first[0] != 'c' && item.first != "sc") {
            std::string key = item.first;
            const size_t digit = key.find_first_of("0123456789");
            // Room 0's keys as room 1's: "d0" -> "d1", "m0i1" -> "m1i1".
            key[digit] = '1';
            bigger.push_back({key, item.second + "b"});
        }
    }
    bigger.erase(std::remove_if(bigger.begin(), bigger.end(),
                                [](const std::pair<std::string, std::string>& item) {
                                    return item.first.size() == 2 && item.first[1] == '1' &&
                                           std::string("iknbgzjfc").find(item.first[0]) != std::string::npos;
                                }),
                 bigger.end());
    CPPCPParser before("roomlistres", nullptr, 0);
    Fill(&before, bigger);
    for (bool kv : {false, true}) {
        const Items full = OneRoom(kv);
        for (size_t drop = 0; drop <= full.size(); ++drop) {
            Items items = full;
            std::string key = drop < full.size() ? items[drop].first : "nothing";
            if (drop < full.size())
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(drop));
            CPPCPParser message("roomlistres", nullptr, 0);
            Fill(&message, items);
            LobbyLists fresh, kept;
            ASSERT_TRUE(LBY_ReadLists(before, false, &kept));
            ASSERT_EQ(2u, kept.Rooms.size());
            const bool read = LBY_ReadLists(message, kv, &fresh);
            EXPECT_EQ(read, LBY_ReadLists(message, kv, &kept)) << "kv " << kv << " without " << key;
            EXPECT_EQ(Describe(fresh), Describe(kept)) << "kv " << kv << " without " << key;
        }
    }
}

// A list read in place keeps its texts in the received line: the lists
// hold the line after the message is gone, read the same as a copy, and
// give the line back once a later list replaces it.
TEST(LobbyList, ListsReadInPlaceHoldTheirLineUntilTheNext)
{
    for (bool kv : {false, true}) {
        CPPCPParser built("roomlistres", nullptr, 0);
        Fill(&built, OneRoom(false));
        const std::string wire = SRM_Wire(built);
        LobbyLists copied, inPlace;
        ASSERT_TRUE(LBY_ReadLists(built, kv, &copied));
        std::string line = wire;
        const char* first = line.data();
        {
            CPPCPParser message;
            ASSERT_TRUE(message.TakeURL(&line));
            ASSERT_TRUE(LBY_ReadLists(message, kv, &inPlace));
            message.ReturnText(&line);
        }
        EXPECT_TRUE(line.empty()) << "the lists keep it";
        const char* title = inPlace.Rooms.at(0).Title.c_str();
        EXPECT_TRUE(title > first && title < first + wire.size());
        EXPECT_EQ(Describe(copied), Describe(inPlace)) << "kv " << kv;

        std::string next = wire;
        CPPCPParser again;
        ASSERT_TRUE(again.TakeURL(&next));
        ASSERT_TRUE(LBY_ReadLists(again, kv, &inPlace));
        again.ReturnText(&next);
        std::string spare;
        inPlace.Store.TakeSpare(&spare);
        EXPECT_EQ(first, spare.data());
        EXPECT_EQ(Describe(copied), Describe(inPlace)) << "kv " << kv;
    }
}

// Counts come from the network: a huge one reads what is there and stops,
// a negative one reads nothing.
TEST(LobbyList, CountsOnlyBoundTheReading)
{
    const struct {
        const char* Rooms;
        const char* Entries;
        const char* Waiting;
        bool Read;
        size_t RoomsRead;
    } cases[] = {
        {"2147483647", "2", "1", false, 1},
        {"1", "2147483647", "1", false, 1},
        {"1", "2", "999999999999", false, 1},
        {"-5", "2", "-1", true, 0},
        {"1", "-3", "1", true, 1},
    };
    for (const auto& c : cases) {
        Items items = OneRoom(false);
        for (auto& item : items) {
            if (item.first == "cc")
                item.second = c.Rooms;
            if (item.first == "mc0")
                item.second = c.Entries;
            if (item.first == "sc")
                item.second = c.Waiting;
        }
        CPPCPParser message("roomlistres", nullptr, 0);
        Fill(&message, items);
        LobbyLists lists;
        EXPECT_EQ(c.Read, LBY_ReadLists(message, false, &lists)) << c.Rooms << " " << c.Entries << " " << c.Waiting;
        EXPECT_EQ(c.RoomsRead, lists.Rooms.size()) << c.Rooms << " " << c.Entries << " " << c.Waiting;
    }
}

TEST(LobbyList, KeysCompareWithoutCaseAndTheFirstWins)
{
    Items items = OneRoom(true);
    items.insert(items.begin(), {"T0", "First"});
    CPPCPParser message("roomlistres", nullptr, 0);
    Fill(&message, items);
    LobbyLists lists;
    ASSERT_TRUE(LBY_ReadLists(message, true, &lists));
    EXPECT_EQ("First", lists.Rooms[0].Title);
}

// The reader takes the items in the order the server sends them; any other
// order, items it never asks for and later copies of a key read the same.
TEST(LobbyList, AnyItemOrderReadsTheSameLists)
{
    const Items inOrder = OneRoom(false);
    Items reversed(inOrder.rbegin(), inOrder.rend());
    Items rotated = inOrder;
    std::rotate(rotated.begin(), rotated.begin() + 7, rotated.end());
    Items shuffled = inOrder;
    for (size_t i = 0; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[(i * 7 + 3) % shuffled.size()]);
    Items extras = inOrder;
    extras.insert(extras.begin() + 4, {"x9", "unasked"});
    extras.push_back({"t0", "Late"});
    extras.push_back({"M0K1", "late nick"});
    const struct {
        const char* Name;
        const Items* List;
    } orders[] = {{"reversed", &reversed}, {"rotated", &rotated}, {"shuffled", &shuffled}, {"extras", &extras}};
    for (const auto& order : orders) {
        CPPCPParser message("roomlistres", nullptr, 0);
        Fill(&message, *order.List);
        LobbyLists lists;
        ASSERT_TRUE(LBY_ReadLists(message, false, &lists)) << order.Name;
        ASSERT_EQ(1u, lists.Rooms.size()) << order.Name;
        const LobbyRoom& room = lists.Rooms[0];
        EXPECT_EQ("Tea", room.Title) << order.Name;
        EXPECT_EQ(7100, room.Port) << order.Name;
        ASSERT_EQ(2u, room.Members.size()) << order.Name;
        EXPECT_EQ("k1", room.Members[1].Nick) << order.Name;
        EXPECT_EQ("c0", room.Members[0].Comment) << order.Name;
        EXPECT_TRUE(room.Members[0].Host) << order.Name;
        ASSERT_EQ(1u, lists.Waiting.size()) << order.Name;
        EXPECT_EQ("wc", lists.Waiting[0].Comment) << order.Name;
    }
    // A KV list passes over the keys it does not read.
    Items kv = OneRoom(false);
    CPPCPParser message("roomlistres", nullptr, 0);
    Fill(&message, kv);
    LobbyLists lists;
    ASSERT_TRUE(LBY_ReadLists(message, true, &lists));
    ASSERT_EQ(2u, lists.Rooms.at(0).Members.size());
    EXPECT_EQ("novalue", lists.Waiting.at(0).Comment);
    EXPECT_EQ("wi", lists.Waiting.at(0).UserId);
}

}  // namespace

namespace {

TEST(LobbyRows, AgeColumn)
{
    const struct {
        const char* Birth;
        bool Korean;
        const char* Shown;
    } cases[] = {
        {"1990061500", true, "37"},   // 2026 - 1990 + 1
        {"1990061500", false, "35"},  // the birthday in June is still to come on 17 March
        {"1990031700", false, "36"},  // on the birthday itself
        {"25", true, "25"},          {"", false, ""},  {"19900615", true, ""},
        {"novalue", true, ""},       {"19x0061500", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, LBY_AgeText(c.Birth, c.Korean, 2026, 3, 17)) << c.Birth << " korean " << c.Korean;
}

TEST(LobbyRows, GenderImage)
{
    EXPECT_EQ(2, LBY_GenderImage("novalue", "F"));
    EXPECT_EQ(0, LBY_GenderImage("F", "F"));
    EXPECT_EQ(1, LBY_GenderImage("M", "F"));
}

}  // namespace
