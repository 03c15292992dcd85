#include "PPClient.h"
#include "TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the chat room: on every line notice it reads the line, as the room
// does, into a buffer sized from the notice.
struct CRoom {
    CTestOwner Owner;
    std::unique_ptr<CPPClient> Client;
    std::vector<std::string> Lines;

    CRoom(const char* host, u_short port, int expectGreeting)
    {
        Owner.OnNotice = [this](const TestNotice& notice) {
            if (notice.Code != PPN_LINE || !Client)
                return;
            std::vector<char> buffer(static_cast<size_t>(notice.Value) + 1);
            if (Client->ReadData(buffer.data(), buffer.size()) && buffer[0])
                Lines.push_back(buffer.data());
        };
        Client.reset(new CPPClient(host, port, 0, Owner.Window(), TEST_CLIENT_MESSAGE,
                                   GetModuleHandleA(nullptr), expectGreeting, this));
    }
    bool WaitFor(WPARAM code, DWORD ms = 5000)
    {
        return TestLoop_PumpUntil([&] { return Owner.Has(code); }, ms);
    }
};

TEST(PPClient, JudgesTheGreeting)
{
    struct Case {
        const char* Name;
        std::string Greeting;
        WPARAM Notice;
        std::vector<std::string> Lines;
    } cases[] = {
        {"success", "success\r\n", PPN_CONNECTED, {}},
        {"other case", "Success\r\n", PPN_REFUSED, {}},
        {"trailing blank", "success \r\n", PPN_REFUSED, {}},
        {"failure", "failure\r\n", PPN_REFUSED, {}},
        {"line in the same packet", "success\r\nppcp:///userinfo?count:1=0\r\n", PPN_CONNECTED,
         {"ppcp:///userinfo?count:1=0"}},
    };
    for (const Case& c : cases) {
        CTestPeer peer;
        CRoom room("127.0.0.1", peer.Port(), 1);
        ASSERT_TRUE(TestLoop_PumpUntil([&] { return peer.Connected(); }, 5000)) << c.Name;
        TestLoop_Pump(50);
        EXPECT_FALSE(room.Owner.Has(PPN_CONNECTED)) << c.Name << ": no 103 before the greeting";
        peer.Send(c.Greeting);
        ASSERT_TRUE(room.WaitFor(c.Notice)) << c.Name;
        TestLoop_PumpUntil([&] { return room.Lines.size() >= c.Lines.size(); }, 2000);
        EXPECT_EQ(c.Lines, room.Lines) << c.Name;
        EXPECT_EQ(0, room.Owner.Count(c.Notice == PPN_CONNECTED ? PPN_REFUSED : PPN_CONNECTED))
            << c.Name;
    }
}

TEST(PPClient, ReportsConnectionsThatCannotBeMade)
{
    u_short closed;
    {
        CStreamSocket probe;
        probe.Bind(CSockAddr(0, INADDR_LOOPBACK));
        CSockAddr local;
        probe.GetSockName(&local);
        closed = local.Port();
    }
    CRoom room("127.0.0.1", closed, 0);
    ASSERT_TRUE(room.WaitFor(PPN_NOCONNECTION));
    EXPECT_EQ(reinterpret_cast<LPARAM>(room.Client.get()), room.Owner.Notices.back().Value);
    EXPECT_FALSE(room.Owner.Has(PPN_CONNECTED));
    EXPECT_FALSE(room.Client->IsConnected());
    char byte = 'x';
    EXPECT_EQ(WSAENOTCONN, room.Client->SendData(&byte, 1));
}

TEST(PPClient, LooksUpHostNames)
{
    CTestPeer peer;
    CRoom room("localhost", peer.Port(), 0);
    ASSERT_TRUE(room.WaitFor(PPN_CONNECTED)) << "last error " << room.Client->LastError();
    char hello[] = "ppcp:///ping?a:1=x\r\n";
    EXPECT_EQ(0, room.Client->SendData(hello, sizeof hello - 1));
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return peer.Received.size() == sizeof hello - 1; }, 5000));
    EXPECT_EQ(hello, peer.Received);
}

TEST(PPClient, AssemblesMessagesAcrossReadsAndCloses)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Sends;  // sent with pauses between them
        bool CloseAfter;
        std::vector<std::string> Lines;
    } cases[] = {
        {"value with CR LF in two sends",
         {"ppcp:///message?data:7=one\r\n", "two&n:1=z\r\n"}, false,
         {"ppcp:///message?data:7=one\r\ntwo&n:1=z"}},
        {"CR and LF apart", {"line one\r", "\nline two\r\n"}, false, {"line one", "line two"}},
        {"closed mid-message", {"ppcp:///m?a:1=x\r\nppcp:///message?data:10=abc"}, true,
         {"ppcp:///m?a:1=x"}},
        {"last message before close", {"ppcp:///m?a:1=x\r\nppcp:///m?b:1=y\r\n"}, true,
         {"ppcp:///m?a:1=x", "ppcp:///m?b:1=y"}},
    };
    for (const Case& c : cases) {
        CTestPeer peer;
        CRoom room("127.0.0.1", peer.Port(), 0);
        ASSERT_TRUE(room.WaitFor(PPN_CONNECTED)) << c.Name;
        ASSERT_TRUE(TestLoop_PumpUntil([&] { return peer.Connected(); }, 5000)) << c.Name;
        for (const std::string& bytes : c.Sends) {
            peer.Send(bytes);
            TestLoop_Pump(60);
        }
        if (c.CloseAfter) {
            peer.CloseConnection();
            ASSERT_TRUE(room.WaitFor(PPN_CLOSED)) << c.Name;
        }
        TestLoop_PumpUntil([&] { return room.Lines.size() >= c.Lines.size(); }, 2000);
        TestLoop_Pump(50);
        EXPECT_EQ(c.Lines, room.Lines) << c.Name;
    }
}

TEST(PPClient, ReadDataStaysInsideTheBuffer)
{
    CTestPeer peer;
    CTestOwner owner;
    CPPClient client("127.0.0.1", peer.Port(), 0, owner.Window(), TEST_CLIENT_MESSAGE,
                     GetModuleHandleA(nullptr), 0, nullptr);
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return owner.Has(PPN_CONNECTED) && peer.Connected(); }, 5000));
    peer.Send("short\r\na much longer line\r\n");
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return owner.Has(PPN_LINE); }, 5000));
    EXPECT_EQ(5, owner.Notices.back().Value);
    TestLoop_Pump(50);

    char buffer[12];
    memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(1, client.ReadData(buffer, 6));
    EXPECT_STREQ("short", buffer);
    // The next line does not fit: it stays, and its real length is announced.
    owner.Notices.clear();
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(0, client.ReadData(buffer, 6));
    EXPECT_EQ(std::string(12, '#'), std::string(buffer, sizeof buffer));
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return owner.Has(PPN_LINE); }, 2000));
    EXPECT_EQ(18, owner.Notices.back().Value);
    char line[19];
    ASSERT_EQ(1, client.ReadData(line, sizeof line));
    EXPECT_STREQ("a much longer line", line);
    // An empty queue gives the empty text.
    ASSERT_EQ(1, client.ReadData(line, sizeof line));
    EXPECT_STREQ("", line);
    EXPECT_EQ(0, client.ReadData(nullptr, 10));
}

TEST(PPClient, MessageOverTheCapClosesTheConnection)
{
    CTestPeer peer;
    CRoom room("127.0.0.1", peer.Port(), 0);
    room.Client->SetMaxMessage(100);
    ASSERT_TRUE(room.WaitFor(PPN_CONNECTED));
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return peer.Connected(); }, 5000));
    peer.Send("ppcp:///m?a:1=x\r\nppcp:///m?data:5000=");
    ASSERT_TRUE(room.WaitFor(PPN_SENDFAILED));
    EXPECT_EQ(std::vector<std::string>{"ppcp:///m?a:1=x"}, room.Lines);
    EXPECT_TRUE(TestLoop_PumpUntil([&] { return peer.Closed; }, 5000));
}

TEST(PPClient, QueuedBuffersComeBackOnClose)
{
    CTestPeer peer(4096);
    peer.Stalled = true;
    CRoom room("127.0.0.1", peer.Port(), 0);
    ASSERT_TRUE(room.WaitFor(PPN_CONNECTED));
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return peer.Connected(); }, 5000));
    std::string big(32 << 20, 'x');
    ASSERT_EQ(WSAEWOULDBLOCK, room.Client->SendData(&big[0], big.size()));
    room.Client->Close();
    ASSERT_TRUE(room.WaitFor(PPN_WRITTEN));
    EXPECT_EQ(reinterpret_cast<LPARAM>(&big[0]), room.Owner.Notices.back().Value);
    EXPECT_EQ(1, room.Owner.Count(PPN_WRITTEN));
}

}  // namespace
