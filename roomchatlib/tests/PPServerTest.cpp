#include "FanOut.h"
#include "PPClient.h"
#include "PPServer.h"
#include "TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A member that reads every line, as a room's client link does.
struct CMember {
    CTestOwner Owner;
    std::unique_ptr<CPPClient> Client;
    std::vector<std::string> Lines;
    std::deque<std::string> Outgoing;

    explicit CMember(u_short port)
    {
        Owner.OnNotice = [this](const TestNotice& notice) {
            if (notice.Code != PPN_LINE || !Client)
                return;
            std::vector<char> buffer(static_cast<size_t>(notice.Value) + 1);
            if (Client->ReadData(buffer.data(), buffer.size()) && buffer[0])
                Lines.push_back(buffer.data());
        };
        Client.reset(new CPPClient("127.0.0.1", port, 0, Owner.Window(), TEST_CLIENT_MESSAGE,
                                   GetModuleHandleA(nullptr), 1, nullptr));
    }
    // 0 sent, WSAEWOULDBLOCK queued, or the error.
    int Say(const std::string& line)
    {
        Outgoing.push_back(line + "\r\n");
        int result = Client->SendData(&Outgoing.back()[0], Outgoing.back().size());
        return result == WSAEWOULDBLOCK ? 0 : result;
    }
};

// A member on a plain non-blocking socket, for exact control of what is sent
// and of not reading at all.
struct CRawMember {
    SOCKET Socket;

    CRawMember(u_short port, int receiveBuffer)
    {
        Socket = socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) {
            setsockopt(Socket, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer),
                       sizeof receiveBuffer);
        }
        sockaddr_in address = CSockAddr(port, INADDR_LOOPBACK);
        connect(Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        u_long nonBlocking = 1;
        ioctlsocket(Socket, FIONBIO, &nonBlocking);
    }
    ~CRawMember() { closesocket(Socket); }
    // Everything the relay sends until it closes the connection.
    bool ReadToEnd(std::string* received, DWORD ms)
    {
        return TestLoop_PumpUntil([&] {
            char chunk[1024];
            int got = recv(Socket, chunk, sizeof chunk, 0);
            if (got > 0)
                received->append(chunk, static_cast<size_t>(got));
            return got == 0;
        }, ms);
    }
    // Sends everything, running the message loop while the socket is full;
    // false when the connection failed or the time ran out.
    bool SendAll(const std::string& bytes, DWORD ms = 10000)
    {
        size_t at = 0;
        bool failed = false;
        bool done = TestLoop_PumpUntil([&] {
            while (at < bytes.size()) {
                int sent = send(Socket, bytes.data() + at, static_cast<int>(bytes.size() - at), 0);
                if (sent == SOCKET_ERROR) {
                    failed = WSAGetLastError() != WSAEWOULDBLOCK;
                    return failed;
                }
                at += static_cast<size_t>(sent);
            }
            return true;
        }, ms);
        return done && !failed;
    }
};

// Where two runs of messages first differ, for a short failure message.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& got)
{
    for (size_t i = 0; i < expected.size() && i < got.size(); ++i) {
        if (expected[i] != got[i])
            return "message " + std::to_string(i) + " differs: " + got[i].substr(0, 60);
    }
    if (expected.size() != got.size())
        return std::to_string(got.size()) + " messages instead of " + std::to_string(expected.size());
    return "";
}

std::string Message(const std::string& sender, int number, size_t size)
{
    std::string head = "ppcp:///message?from:" + std::to_string(sender.size()) + "=" + sender +
                       "&n:" + std::to_string(std::to_string(number).size()) + "=" +
                       std::to_string(number) + "&data:";
    size_t room = size > head.size() + 8 ? size - head.size() - 8 : 1;
    std::string data(room, static_cast<char>('a' + number % 26));
    data[0] = '\r';  // values may hold line ends
    data[1] = '\n';
    return head + std::to_string(data.size()) + "=" + data;
}

// The relay sends from its own thread alone, or with helper threads (made
// to help from one member on, so that these small rooms use them).
struct CSendMode {
    const char* Name;
    int Helpers;
    size_t From;
};
const CSendMode SendModes[] = {{"sent from one thread", 0, 0}, {"sent with helpers", 3, 1}};

// Runs a test's body once in each send mode, up to a fatal failure.
void ForEachSendMode(void (*body)(const CSendMode&))
{
    for (const CSendMode& mode : SendModes) {
        SCOPED_TRACE(mode.Name);
        body(mode);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

struct CRelay {
    CTestOwner Owner;
    std::unique_ptr<CPPServer> Server;
    u_short Port = 0;

    explicit CRelay(int maxMember, const CSendMode& mode = SendModes[0])
    {
        Server.reset(new CPPServer(Owner.Window(), TEST_SERVER_MESSAGE, maxMember));
        Server->SetSendHelpers(mode.Helpers, mode.From);
        char address[21];
        Server->GetIPAddressAndPort(address, sizeof address, &Port);
    }
    bool WaitMembers(int count)
    {
        return TestLoop_PumpUntil([&] { return Server->GetMemberCount() == count; }, 5000);
    }
};

TEST(PPServer, HostAndThreeMembersExchangeLinesAndAFourthIsRefused)
{
    CRelay relay(4);
    ASSERT_NE(0, relay.Port);
    // The host greets each newcomer from inside the notice, as the room does.
    std::deque<std::string> greetings;
    relay.Owner.OnNotice = [&](const TestNotice& notice) {
        if (notice.Code != PPN_MEMBER_JOINED && notice.Code != PPN_MEMBER_FIRST)
            return;
        greetings.push_back("ppcp:///userinfo?count:1=" + std::to_string(notice.Value) + "\r\n");
        int result = relay.Server->SendData(static_cast<int>(notice.Value), &greetings.back()[0],
                                            greetings.back().size());
        EXPECT_TRUE(result == 0 || result == WSAEWOULDBLOCK) << "SendData gave " << result;
    };

    std::vector<std::unique_ptr<CMember>> members;
    for (int i = 0; i < 4; ++i) {
        members.emplace_back(new CMember(relay.Port));
        ASSERT_TRUE(relay.WaitMembers(i + 1)) << "member " << i;
        ASSERT_TRUE(TestLoop_PumpUntil([&] { return members.back()->Owner.Has(PPN_CONNECTED); }, 5000));
    }
    std::vector<WPARAM> joins;
    for (const TestNotice& notice : relay.Owner.Notices)
        joins.push_back(notice.Code);
    EXPECT_EQ((std::vector<WPARAM>{PPN_MEMBER_FIRST, PPN_MEMBER_JOINED, PPN_MEMBER_JOINED,
                                   PPN_MEMBER_JOINED}), joins);

    CMember refused(relay.Port);
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return refused.Owner.Has(PPN_REFUSED); }, 5000));
    EXPECT_EQ(4, relay.Server->GetMemberCount());
    EXPECT_EQ(4u, relay.Owner.Notices.size()) << "the refused connection is not announced";
    // It hears the greeting and then the end of the connection.
    CRawMember late(relay.Port, 0);
    std::string heard;
    EXPECT_TRUE(late.ReadToEnd(&heard, 5000)) << "still open after " << heard.size() << " bytes";
    EXPECT_EQ("failure\r\n", heard);
    EXPECT_EQ(4, relay.Server->GetMemberCount());

    for (size_t i = 0; i < members.size(); ++i)
        ASSERT_EQ(0, members[i]->Say(Message("m" + std::to_string(i), static_cast<int>(i), 120)));
    ASSERT_TRUE(TestLoop_PumpUntil([&] {
        for (const auto& member : members) {
            if (member->Lines.size() < 5)
                return false;
        }
        return true;
    }, 5000));
    for (size_t i = 0; i < members.size(); ++i) {
        const std::vector<std::string>& lines = members[i]->Lines;
        EXPECT_EQ("ppcp:///userinfo?count:1=" + std::to_string(i + 1), lines.front()) << "member " << i;
        std::vector<std::string> chat(lines.begin() + 1, lines.end());
        std::sort(chat.begin(), chat.end());
        std::vector<std::string> expected;
        for (size_t j = 0; j < members.size(); ++j)
            expected.push_back(Message("m" + std::to_string(j), static_cast<int>(j), 120));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ("", Difference(expected, chat)) << "member " << i;
    }
    TestLoop_Pump(100);
    EXPECT_TRUE(refused.Lines.empty()) << refused.Lines.size() << " lines reached the refused one";
    EXPECT_FALSE(refused.Owner.Has(PPN_CONNECTED));
}

TEST(PPServer, ReportsEachDepartureByItsConnection)
{
    CRelay relay(5);
    CMember first(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(1));
    CMember second(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(2));
    CPPServerChild* firstChild = relay.Server->GetServerChild(1);
    CPPServerChild* secondChild = relay.Server->GetServerChild(2);
    char firstIP[16], secondIP[16];
    firstChild->GetRemoteIPAddress(firstIP);
    secondChild->GetRemoteIPAddress(secondIP);
    EXPECT_STREQ(firstIP, secondIP) << "both come from the same address";

    std::vector<std::pair<WPARAM, LPARAM>> departures;
    relay.Owner.OnNotice = [&](const TestNotice& notice) {
        if (notice.Code == PPN_MEMBER_CLOSED || notice.Code == PPN_MEMBER_LEFT)
            departures.push_back(std::make_pair(notice.Code, notice.Value));
    };
    second.Client.reset();
    ASSERT_TRUE(relay.WaitMembers(1));
    first.Client.reset();
    ASSERT_TRUE(relay.WaitMembers(0));
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{
                  {PPN_MEMBER_CLOSED, reinterpret_cast<LPARAM>(secondChild)}, {PPN_MEMBER_LEFT, 1},
                  {PPN_MEMBER_CLOSED, reinterpret_cast<LPARAM>(firstChild)}, {PPN_MEMBER_LEFT, 0}}),
              departures);
}

TEST(PPServer, ALeaversLastLinesComeBeforeTheOwnersAnswerToItsLeaving)
{
    CRelay relay(5);
    CMember observer(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(1));
    std::unique_ptr<CRawMember> leaver(new CRawMember(relay.Port, 0));
    ASSERT_TRUE(relay.WaitMembers(2));
    // The owner answers the departure at once, as a room announces it.
    char left[] = "ppcp:///left\r\n";
    relay.Owner.OnNotice = [&](const TestNotice& notice) {
        if (notice.Code == PPN_MEMBER_CLOSED)
            relay.Server->SendData(1, left, sizeof left - 1);
    };
    // Its last lines and its leaving reach the relay together.
    std::vector<std::string> expected;
    std::string wire;
    for (int n = 0; n < 3; ++n) {
        expected.push_back(Message("x", n, 300));
        wire += expected.back() + "\r\n";
    }
    ASSERT_TRUE(leaver->SendAll(wire));
    leaver.reset();
    expected.push_back("ppcp:///left");
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return observer.Lines.size() >= expected.size(); }, 5000))
        << observer.Lines.size() << " of " << expected.size();
    EXPECT_EQ("", Difference(expected, observer.Lines));
}

void StalledMemberIsDroppedOnlyAtItsQueueBound(const CSendMode& mode)
{
    const size_t limit = 64 * 1024;
    const size_t size = 1000;
    CRelay relay(5, mode);
    relay.Server->SetQueueLimit(limit);
    CMember sender(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(1));
    CMember observer(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(2));
    CRawMember stalled(relay.Port, 4096);
    ASSERT_TRUE(relay.WaitMembers(3));
    CPPServerChild* stalledChild = relay.Server->GetServerChild(3);

    size_t mostQueued = 0;
    size_t queuedAtDrop = 0;
    LPARAM dropped = 0;
    relay.Owner.OnNotice = [&](const TestNotice& notice) {
        if (notice.Code == PPN_SENDFAILED) {
            dropped = notice.Value;
            queuedAtDrop = stalledChild->GetQueuedBytes();
        }
    };
    char owners[] = "ppcp:///userinfo?count:1=3\r\n";
    bool ownerQueued = false;
    // Under load the relay is slow, not stuck: waits end at a standstill.
    const auto arrived = [&] { return observer.Lines.size() + sender.Lines.size(); };
    // Much more than the system's buffers take, so the queue must fill.
    const int count = 3000;
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) {
        expected.push_back(Message("s", i, size));
        ASSERT_EQ(0, sender.Say(expected.back())) << "message " << i;
        // The members that read keep up; only the stalled one falls behind.
        if (i % 20 == 19) {
            size_t sent = expected.size();
            ASSERT_TRUE(TestLoop_PumpWhileMoving([&] {
                return observer.Lines.size() == sent && sender.Lines.size() == sent;
            }, arrived, 10000)) << "message " << i;
            if (!dropped)
                mostQueued = std::max(mostQueued, stalledChild->GetQueuedBytes());
            // The owner's own buffer queued behind the relayed ones comes
            // back when the member goes.
            if (!ownerQueued && !dropped && stalledChild->GetQueuedBytes() > 0) {
                EXPECT_EQ(WSAEWOULDBLOCK, relay.Server->SendData(3, owners, sizeof owners - 1));
                ownerQueued = true;
            }
        }
    }
    ASSERT_TRUE(TestLoop_PumpWhileMoving([&] {
        return observer.Lines.size() == expected.size() && sender.Lines.size() == expected.size();
    }, arrived, 10000)) << observer.Lines.size() << " and " << sender.Lines.size() << " of " << expected.size();
    EXPECT_EQ("", Difference(expected, observer.Lines));
    EXPECT_EQ("", Difference(expected, sender.Lines));

    ASSERT_EQ(reinterpret_cast<LPARAM>(stalledChild), dropped);
    EXPECT_GT(mostQueued, 0u) << "it was kept while its queue was filling";
    EXPECT_LE(mostQueued, limit);
    EXPECT_GT(queuedAtDrop + size, limit) << "dropped with " << queuedAtDrop << " queued";
    EXPECT_EQ(2, relay.Server->GetMemberCount());
    ASSERT_TRUE(ownerQueued);
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return relay.Owner.Has(PPN_MEMBER_WRITTEN); }, 2000));
    EXPECT_EQ(1, relay.Owner.Count(PPN_MEMBER_WRITTEN));
    for (const TestNotice& notice : relay.Owner.Notices) {
        if (notice.Code == PPN_MEMBER_WRITTEN) {
            EXPECT_EQ(reinterpret_cast<LPARAM>(owners), notice.Value);
        }
    }
}

TEST(PPServer, StalledMemberIsDroppedOnlyAtItsQueueBound)
{
    ForEachSendMode(StalledMemberIsDroppedOnlyAtItsQueueBound);
}

TEST(PPServer, MessagesFromTwoSendersArriveUnbroken)
{
    CRelay relay(5);
    CMember observer(relay.Port);
    ASSERT_TRUE(relay.WaitMembers(1));
    CRawMember a(relay.Port, 0), b(relay.Port, 0);
    ASSERT_TRUE(relay.WaitMembers(3));

    // Halves of messages from the two senders alternate on the wire, so the
    // relay reads halves of both before either is whole.
    std::vector<std::string> expected;
    const size_t sizes[] = {500, 511, 512, 513, 530, 1030, 1600};
    int n = 0;
    for (size_t size : sizes) {
        std::string fromA = Message("a", n, size), fromB = Message("b", n + 1, size + 3);
        n += 2;
        expected.push_back(fromA);
        expected.push_back(fromB);
        std::string wireA = fromA + "\r\n", wireB = fromB + "\r\n";
        size_t halfA = wireA.size() / 2, halfB = wireB.size() / 2;
        ASSERT_TRUE(a.SendAll(wireA.substr(0, halfA)));
        ASSERT_TRUE(b.SendAll(wireB.substr(0, halfB)));
        TestLoop_Pump(20);
        ASSERT_TRUE(a.SendAll(wireA.substr(halfA)));
        ASSERT_TRUE(b.SendAll(wireB.substr(halfB)));
        TestLoop_Pump(20);
    }
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return observer.Lines.size() >= expected.size(); }, 5000))
        << observer.Lines.size() << " of " << expected.size();
    std::vector<std::string> got = observer.Lines;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ("", Difference(expected, got));
}

void BurstsFromSeveralSendersReachEveryoneWholeAndInOrder(const CSendMode& mode)
{
    CRelay relay(10, mode);
    std::vector<std::unique_ptr<CMember>> members;
    for (int i = 0; i < 4; ++i) {
        members.emplace_back(new CMember(relay.Port));
        ASSERT_TRUE(relay.WaitMembers(i + 1));
    }
    // Three of them send a burst each, all at once, of sizes around the
    // relay's read slice; the fourth only listens.
    const char* senders[] = {"a", "bb", "c"};
    const int perSender = 150;
    const size_t sizes[] = {60, 200, 511, 512, 513, 900};
    for (int n = 0; n < perSender; ++n) {
        for (int s = 0; s < 3; ++s)
            ASSERT_EQ(0, members[static_cast<size_t>(s)]->Say(Message(senders[s], n, sizes[(n + s) % 6])))
                << senders[s] << " message " << n;
    }
    const size_t total = 3 * perSender;
    ASSERT_TRUE(TestLoop_PumpUntil([&] {
        for (const auto& member : members) {
            if (member->Lines.size() < total)
                return false;
        }
        return true;
    }, 20000)) << "every member got every message";
    for (size_t m = 0; m < members.size(); ++m) {
        const std::vector<std::string>& lines = members[m]->Lines;
        EXPECT_EQ(total, lines.size()) << "member " << m;
        // Each sender's messages come whole and in the order sent...
        for (int s = 0; s < 3; ++s) {
            std::vector<std::string> expected, got;
            for (int n = 0; n < perSender; ++n)
                expected.push_back(Message(senders[s], n, sizes[(n + s) % 6]));
            const std::string prefix = "ppcp:///message?from:" + std::to_string(strlen(senders[s])) + "=" + senders[s] + "&";
            for (const std::string& line : lines) {
                if (line.compare(0, prefix.size(), prefix) == 0)
                    got.push_back(line);
            }
            EXPECT_EQ("", Difference(expected, got)) << "member " << m << ", sender " << senders[s];
        }
        // ...and every member sees one and the same order of the senders.
        EXPECT_EQ("", Difference(members[0]->Lines, lines)) << "member " << m << " against member 0";
    }
}

TEST(PPServer, BurstsFromSeveralSendersReachEveryoneWholeAndInOrder)
{
    ForEachSendMode(BurstsFromSeveralSendersReachEveryoneWholeAndInOrder);
}

// Keeps what the relay reports of its rounds.
struct CRoundLog : CRelayWatch {
    struct Round {
        RELAY_ROUND Times;
        std::vector<FANOUT_TARGET> Helped;
    };
    std::vector<Round> Rounds;

    void OnRound(const RELAY_ROUND& round) override
    {
        Rounds.push_back(Round{round, std::vector<FANOUT_TARGET>(round.Helped, round.Helped + round.HelpedCount)});
    }
};

void EachRoundAReadBeganIsTimedInOrder(const CSendMode& mode)
{
    CRelay relay(5, mode);
    CRoundLog log;
    relay.Server->SetRelayWatch(&log);
    std::vector<std::unique_ptr<CMember>> members;
    for (int i = 0; i < 3; ++i) {
        members.emplace_back(new CMember(relay.Port));
        ASSERT_TRUE(relay.WaitMembers(i + 1));
    }
    CRawMember sender(relay.Port, 0);
    ASSERT_TRUE(relay.WaitMembers(4));
    // Half a line begins no round; the read that completes it does.
    const std::string wire = Message("s", 0, 300) + "\r\n";
    ASSERT_TRUE(sender.SendAll(wire.substr(0, 100)));
    TestLoop_Pump(100);
    EXPECT_TRUE(log.Rounds.empty());
    LARGE_INTEGER between;
    QueryPerformanceCounter(&between);
    ASSERT_TRUE(sender.SendAll(wire.substr(100)));
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return members[0]->Lines.size() == 1; }, 5000));
    TestLoop_Pump(50);
    ASSERT_EQ(1u, log.Rounds.size());
    const CRoundLog::Round& round = log.Rounds[0];
    EXPECT_GE(round.Times.NoticeAt, between.QuadPart) << "timed from the read that began it";
    EXPECT_LE(round.Times.NoticeAt, round.Times.ReadAt);
    EXPECT_LE(round.Times.ReadAt, round.Times.SendAt);
    if (mode.Helpers == 0) {
        EXPECT_EQ(nullptr, round.Times.Helped);
        return;
    }
    // Every member, the sender too, once; each by one of the threads.
    ASSERT_EQ(4u, round.Helped.size());
    std::vector<SOCKET> sockets;
    for (const FANOUT_TARGET& target : round.Helped) {
        sockets.push_back(target.Socket);
        EXPECT_EQ(wire.size(), target.Sent);
        EXPECT_EQ(0, target.Error);
        EXPECT_GE(target.DoneAt, round.Times.SendAt);
        EXPECT_TRUE(target.Sender >= 0 && target.Sender <= mode.Helpers) << target.Sender;
    }
    std::sort(sockets.begin(), sockets.end());
    EXPECT_EQ(sockets.end(), std::unique(sockets.begin(), sockets.end()));
}

TEST(PPServer, EachRoundAReadBeganIsTimedInOrder)
{
    ForEachSendMode(EachRoundAReadBeganIsTimedInOrder);
}

void SenderDroppedDuringItsOwnRelay(const CSendMode& mode)
{
    struct Case {
        const char* Name;
        bool DestroyServerInNotice;
    } cases[] = {{"server stays", false}, {"owner destroys the server", true}};
    for (const Case& c : cases) {
        CRelay relay(5, mode);
        relay.Server->SetQueueLimit(16 * 1024);
        CMember observer(relay.Port);
        ASSERT_TRUE(relay.WaitMembers(1)) << c.Name;
        // It sends much more than it ever reads back, so its own echoes fill
        // its queue while it is being relayed.
        CRawMember flood(relay.Port, 4096);
        ASSERT_TRUE(relay.WaitMembers(2)) << c.Name;
        CPPServerChild* floodChild = relay.Server->GetServerChild(2);
        int drops = 0;
        relay.Owner.OnNotice = [&](const TestNotice& notice) {
            if (notice.Code != PPN_SENDFAILED)
                return;
            EXPECT_EQ(reinterpret_cast<LPARAM>(floodChild), notice.Value) << c.Name;
            ++drops;
            if (c.DestroyServerInNotice)
                relay.Server.reset();
        };
        std::string burst;
        for (int i = 0; i < 3000; ++i)
            burst += Message("f", i, 700) + "\r\n";
        flood.SendAll(burst, 20000);
        ASSERT_TRUE(TestLoop_PumpUntil([&] { return drops > 0; }, 20000)) << c.Name;
        TestLoop_Pump(100);
        EXPECT_EQ(1, drops) << c.Name;
        for (const std::string& line : observer.Lines)
            EXPECT_EQ(0u, line.find("ppcp:///message?from:1=f&")) << c.Name;
        if (!c.DestroyServerInNotice) {
            EXPECT_EQ(1, relay.Server->GetMemberCount()) << c.Name;
            // Flood lines relayed before the drop may still be on their way;
            // the observer's own line comes after all of them.
            const std::string after = "ppcp:///message?after:1=x";
            EXPECT_EQ(0, observer.Say(after)) << c.Name;
            EXPECT_TRUE(TestLoop_PumpUntil([&] { return !observer.Lines.empty() && observer.Lines.back() == after; },
                                           5000))
                << c.Name;
            TestLoop_Pump(100);
            EXPECT_EQ(after, observer.Lines.back()) << c.Name << ": nothing of the dropped member after it";
        }
    }
}

TEST(PPServer, SenderDroppedDuringItsOwnRelay)
{
    ForEachSendMode(SenderDroppedDuringItsOwnRelay);
}

}  // namespace
