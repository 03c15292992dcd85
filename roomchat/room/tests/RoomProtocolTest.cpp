// Rooms of real members talking over their relay servers: entering,
// talking, whispers, nick changes, votes, a full room and a host that goes.
#include "RoomFixture.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "ScriptedMember.h"
#include "TestLoop.h"

#include <algorithm>
#include <cstdlib>

namespace {

using RoomProtocol = RoomFixture;

TEST_F(RoomProtocol, MembersEnterAndSeeEachOthersLines)
{
    HWND amy = Create("amy@x", "amy");
    ASSERT_NE(nullptr, amy);
    EXPECT_TRUE(Room(amy)->GetMember(0)->IsHost());
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_NE(nullptr, bo);
    ASSERT_TRUE(WaitMembers(amy, 2));
    ASSERT_TRUE(WaitMembers(bo, 2));
    EXPECT_EQ("amy", Room(bo)->GetMember(0)->Nick);
    EXPECT_TRUE(Room(bo)->GetMember(0)->IsHost());
    EXPECT_EQ("bo", Room(bo)->GetMember(1)->Nick);
    EXPECT_FALSE(Room(bo)->GetMember(1)->IsHost());

    ASSERT_EQ(1, Room(bo)->SendChat("hello all", kTestFont));
    // The sender's own line comes back through the host like anyone's.
    ASSERT_TRUE(Pump([&] { return View(amy)->HasLine("hello all") && View(bo)->HasLine("hello all"); }));
    EXPECT_EQ("bo", View(amy)->Lines.back().Nick);
}

// Each side of a one-to-one room names the other member, with the members
// on the networks a one-to-one chat pairs them on.
TEST_F(RoomProtocol, AOneToOneRoomNamesTheOtherMemberOnBothSides)
{
    const struct {
        int hostIPType;
        int guestIPType;
    } cases[] = {{0, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        HWND amy = Create("amy@x", "amy", 2, "onetoone", nullptr, c.hostIPType);
        ASSERT_NE(nullptr, amy);
        HWND bo = Join(amy, "bo@x", "bo", nullptr, "onetoone", c.guestIPType);
        ASSERT_NE(nullptr, bo);
        ASSERT_TRUE(WaitMembers(amy, 2)) << "host " << c.hostIPType << ", guest " << c.guestIPType;
        ASSERT_TRUE(WaitMembers(bo, 2)) << "host " << c.hostIPType << ", guest " << c.guestIPType;
        for (const auto& side : {std::make_pair(amy, "bo [bo@x]"), std::make_pair(bo, "amy [amy@x]")}) {
            std::string first, second, caption;
            Room(side.first)->GetTitleTexts(&first, &second, &caption);
            EXPECT_EQ(side.second, second) << "host " << c.hostIPType << ", guest " << c.guestIPType;
            EXPECT_EQ("[" + first + "]" + side.second, caption);
        }
        // Both go before either hears of the other's leaving, which would
        // stop the run on the partner-gone box.
        DestroyWindow(amy);
        DestroyWindow(bo);
        ASSERT_TRUE(Pump([&] { return Gone(amy) && Gone(bo); }));
    }
}

TEST_F(RoomProtocol, WhispersShowOnlyAtTheTargetAndTheSender)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(bo, 2));
    // The host lists members as their announcements reach it.
    ASSERT_TRUE(WaitMembers(amy, 2));
    HWND cy = Join(amy, "cy@x", "cy");
    ASSERT_TRUE(WaitMembers(cy, 3));
    ASSERT_TRUE(WaitMembers(bo, 3));

    size_t notices = View(bo)->Notices.size();
    Room(bo)->SetWhisperTarget("cy@x", "cy");
    // The sender is told the whisper crosses every member's machine.
    ASSERT_EQ(notices + 1, View(bo)->Notices.size());
    EXPECT_EQ(Chat_LoadText(2171), View(bo)->Notices.back());
    ASSERT_EQ(1, Room(bo)->SendChat("psst", kTestFont));
    Room(bo)->SetWhisperTarget("", "");
    ASSERT_EQ(1, Room(bo)->SendChat("after", kTestFont));
    ASSERT_TRUE(Pump([&] {
        return View(amy)->HasLine("after") && View(cy)->HasLine("after") && View(bo)->HasLine("after");
    }));
    EXPECT_TRUE(View(cy)->HasLine("psst"));
    EXPECT_TRUE(View(bo)->HasLine("psst"));
    EXPECT_FALSE(View(amy)->HasLine("psst")) << "shown to a member it was not for";
}

TEST_F(RoomProtocol, NickChangeReachesEveryMember)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    ASSERT_EQ(1, Room(bo)->SendNickChange("bobo"));
    ASSERT_TRUE(Pump([&] { return Room(amy)->GetMember(1)->Nick == "bobo"; }));
    ASSERT_TRUE(Pump([&] { return Room(bo)->GetNick() == "bobo"; }));
    // The new nick is the member's own now: its lines carry it.
    ASSERT_EQ(1, Room(bo)->SendChat("renamed", kTestFont));
    ASSERT_TRUE(Pump([&] { return View(amy)->HasLine("renamed"); }));
    EXPECT_EQ("bobo", View(amy)->Lines.back().Nick);
}

TEST_F(RoomProtocol, AMajorityVotesAMemberOut)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(bo, 2));
    // The host lists members as their announcements reach it.
    ASSERT_TRUE(WaitMembers(amy, 2));
    HWND cy = Join(amy, "cy@x", "cy");
    ASSERT_TRUE(WaitMembers(amy, 3));
    ASSERT_TRUE(WaitMembers(bo, 3));
    View(amy)->VoteAnswer = 1;

    ASSERT_EQ(1, Room(bo)->SendVoteRequest(Room(bo)->FindMember("cy@x"), "spam"));
    // Three voters, two yes: out.
    ASSERT_TRUE(Pump([&] { return Gone(cy); }));
    ASSERT_TRUE(WaitMembers(amy, 2));
    ASSERT_TRUE(WaitMembers(bo, 2));
    EXPECT_EQ(1, View(amy)->VotesAsked);
    ASSERT_EQ(1u, View(bo)->VoteResults.size());
    EXPECT_EQ(2, View(bo)->VoteResults[0].Yes);
    EXPECT_EQ(1, View(bo)->VoteResults[0].Expelled);
}

TEST_F(RoomProtocol, AVoteEndsOnItsTimerWithSilentMembersCountedNo)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    // A third member that never answers.
    CScriptedMember silent("127.0.0.1", HostPort(amy));
    ASSERT_TRUE(silent.WaitConnected());
    ASSERT_TRUE(silent.WaitFor("userinfo"));
    ASSERT_TRUE(silent.Announce("si@x", "si", "1"));
    ASSERT_TRUE(WaitMembers(bo, 3));
    View(amy)->VoteAnswer = 1;

    ASSERT_EQ(1, Room(bo)->SendVoteRequest(Room(bo)->FindMember("si@x"), "quiet"));
    // Two yes of three voters once the timer counts the silent one: out.
    ASSERT_TRUE(Pump([&] { return !View(bo)->VoteResults.empty(); }));
    EXPECT_EQ(2, View(bo)->VoteResults[0].Yes);
    EXPECT_EQ(1, View(bo)->VoteResults[0].No);
    EXPECT_EQ(1, View(bo)->VoteResults[0].Expelled);
    EXPECT_FALSE(Room(bo)->IsVoting());

    // Next vote: the host says no; one yes of three is not a majority.
    View(amy)->VoteAnswer = 0;
    ASSERT_EQ(1, Room(bo)->SendVoteRequest(Room(bo)->FindMember("si@x"), "again"));
    ASSERT_TRUE(Pump([&] { return View(bo)->VoteResults.size() == 2; }));
    EXPECT_EQ(1, View(bo)->VoteResults[1].Yes);
    EXPECT_EQ(0, View(bo)->VoteResults[1].Expelled);
}

TEST_F(RoomProtocol, TheHostRenamesTheRoomInItsOptions)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    DialogInput()[1000] = "renamed";
    Room(amy)->RunOptionsDialog();
    ASSERT_TRUE(Pump([&] { return Room(bo)->GetTitle() == "renamed"; }));
    EXPECT_EQ("renamed", Room(amy)->GetTitle());
    EXPECT_EQ(1, View(amy)->SkinnedDialogs) << "the options dialog takes the skin's look";
    // The password takes as many characters as a room is created with.
    EXPECT_EQ(CHAT_PASSWORD_MAX, PasswordLimit());
}

TEST_F(RoomProtocol, AFullRoomTellsTheJoinerAndCloses)
{
    HWND amy = Create("amy@x", "amy", 2);
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    HWND cy = Join(amy, "cy@x", "cy");
    ASSERT_NE(nullptr, cy);
    ASSERT_TRUE(Pump([&] { return Gone(cy); }));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Chat_LoadText(2170), Boxes()[0]);
    EXPECT_EQ(2, Room(amy)->GetMemberCount());
    EXPECT_FALSE(Gone(bo));
}

TEST_F(RoomProtocol, AnotherMemberTakesOverWhenTheHostIsKilled)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    HWND cy = Join(amy, "cy@x", "cy");
    ASSERT_TRUE(WaitMembers(cy, 3));
    ASSERT_TRUE(WaitMembers(bo, 3));

    // The host's machine goes without a word.
    DestroyWindow(amy);
    ASSERT_TRUE(Pump([&] { return Room(bo)->IsHost(); }));
    ASSERT_TRUE(WaitMembers(bo, 2));
    ASSERT_TRUE(WaitMembers(cy, 2));
    EXPECT_TRUE(Room(cy)->GetMember(Room(cy)->FindMember("bo@x"))->IsHost());
    EXPECT_EQ(1, View(bo)->HostChanges);

    // The room goes on through the new host.
    ASSERT_EQ(1, Room(cy)->SendChat("still here", kTestFont));
    ASSERT_TRUE(Pump([&] { return View(bo)->HasLine("still here") && View(cy)->HasLine("still here"); }));
}

TEST_F(RoomProtocol, LeavingRemovesTheMemberEverywhere)
{
    HWND amy = Create("amy@x", "amy");
    HWND bo = Join(amy, "bo@x", "bo");
    ASSERT_TRUE(WaitMembers(amy, 2));
    SendMessageA(bo, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Pump([&] { return Gone(bo); }));
    ASSERT_TRUE(WaitMembers(amy, 1));
    // Its connection's end is not announced a second time.
    TestLoop_Pump(100);
    EXPECT_EQ(1, Room(amy)->GetMemberCount());
}

}  // namespace
