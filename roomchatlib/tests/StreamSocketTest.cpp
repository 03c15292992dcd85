#include "StreamSocket.h"
#include "TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Event {
    CStreamCallback::STREAMEVENT Kind;
    int Error;
    char* Data;
};

class CEventLog : public CStreamCallback {
public:
    void StreamCallback(int, STREAMEVENT event, int error, char* data) override
    {
        Events.push_back(Event{event, error, data});
        if (event == SE_WRITE && OnWrite)
            OnWrite();
    }
    int Count(STREAMEVENT kind) const
    {
        int n = 0;
        for (const Event& e : Events)
            n += e.Kind == kind;
        return n;
    }
    std::vector<char*> Written() const
    {
        std::vector<char*> starts;
        for (const Event& e : Events) {
            if (e.Kind == SE_WRITE)
                starts.push_back(e.Data);
        }
        return starts;
    }
    std::vector<Event> Events;
    std::function<void()> OnWrite;
};

// A client socket connected to a peer, with a small send buffer so that
// sends block as soon as the peer stops reading.
void ConnectSmall(CStreamSocket* socket, CEventLog* log, CTestPeer* peer)
{
    socket->SetCallback(log, 0);
    int size = 4096;
    socket->SetSockOpt(SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&size), sizeof size);
    int result = socket->Connect(CSockAddr(peer->Port(), INADDR_LOOPBACK));
    ASSERT_TRUE(result == 0 || result == WSAEWOULDBLOCK) << "connect gave " << result;
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return log->Count(CStreamCallback::SE_CONNECT) > 0 &&
                                                peer->Connected(); }, 5000));
    ASSERT_EQ(0, log->Events.front().Error);
    ASSERT_EQ(CStreamSocket::STATE_CONNECTED, socket->GetState());
}

u_short ClosedPort()
{
    CStreamSocket probe;
    probe.Bind(CSockAddr(0, INADDR_LOOPBACK));
    CSockAddr local;
    probe.GetSockName(&local);
    return local.Port();
}

TEST(StreamSocket, SendWithoutConnectionIsAnError)
{
    TestLoop_Start();
    CStreamSocket socket;
    char byte = 'x';
    EXPECT_EQ(WSAENOTCONN, socket.Send(&byte, 1, 0));
    EXPECT_EQ(WSAENOTCONN, socket.LastError());
    socket.Open();
    EXPECT_EQ(WSAENOTCONN, socket.Send(&byte, 1, 0));
    EXPECT_TRUE(socket.IsEmpty());
}

TEST(StreamSocket, ConnectsAndRefuses)
{
    CTestPeer peer;
    CStreamSocket socket;
    CEventLog log;
    ConnectSmall(&socket, &log, &peer);
    char text[16] = "x";
    EXPECT_EQ(0, socket.GetRemoteIPAddress(text));
    EXPECT_STREQ("127.0.0.1", text);

    CStreamSocket refused;
    CEventLog refusedLog;
    refused.SetCallback(&refusedLog, 0);
    int result = refused.Connect(CSockAddr(ClosedPort(), INADDR_LOOPBACK));
    if (result == WSAEWOULDBLOCK) {
        ASSERT_TRUE(TestLoop_PumpUntil([&] { return !refusedLog.Events.empty(); }, 5000));
        EXPECT_EQ(CStreamCallback::SE_CONNECT, refusedLog.Events[0].Kind);
        EXPECT_EQ(WSAECONNREFUSED, refusedLog.Events[0].Error);
        EXPECT_EQ(CStreamSocket::STATE_CONNECTING, refused.GetState());
    } else {
        EXPECT_EQ(WSAECONNREFUSED, result);
    }
    char byte = 'x';
    EXPECT_EQ(WSAENOTCONN, refused.Send(&byte, 1, 0));
}

TEST(StreamSocket, QueueDrainsInOrderToAStalledReader)
{
    CTestPeer peer(4096);
    peer.Stalled = true;
    CStreamSocket socket;
    CEventLog log;
    ConnectSmall(&socket, &log, &peer);

    // The first buffer blocks part way; the others queue behind it, even the
    // empty one, and come back in order with their own start pointers.
    std::string first(8 << 20, 'a'), second(1000, 'b'), empty, third(3000, 'c');
    for (size_t i = 0; i < first.size(); i += 4099)
        first[i] = static_cast<char>('0' + i % 10);
    EXPECT_EQ(WSAEWOULDBLOCK, socket.Send(&first[0], first.size(), 0));
    EXPECT_EQ(WSAEWOULDBLOCK, socket.Send(&second[0], second.size(), 0));
    EXPECT_EQ(WSAEWOULDBLOCK, socket.Send(&empty[0], 0, 0));
    EXPECT_EQ(WSAEWOULDBLOCK, socket.Send(&third[0], third.size(), 0));
    EXPECT_FALSE(socket.IsEmpty());
    TestLoop_Pump(200);
    EXPECT_TRUE(log.Written().empty()) << "nothing can finish while the reader stalls";

    peer.Stalled = false;
    const std::string expected = first + second + third;
    // Bounded by a standstill, not by the whole transfer's time: under load
    // the small buffers move the 8 MB slowly, yet they move.
    ASSERT_TRUE(TestLoop_PumpWhileMoving([&] {
        peer.ReadNow();
        return peer.Received.size() == expected.size() && log.Written().size() == 4;
    }, [&] { return peer.Received.size() + log.Written().size(); }, 10000))
        << "received " << peer.Received.size() << " of " << expected.size();
    EXPECT_TRUE(peer.Received == expected);
    std::vector<char*> starts = {&first[0], &second[0], &empty[0], &third[0]};
    EXPECT_EQ(starts, log.Written());
    for (const Event& e : log.Events)
        EXPECT_EQ(0, e.Error);
    EXPECT_TRUE(socket.IsEmpty());
}

TEST(StreamSocket, CloseDropsQueueWithoutEvents)
{
    CTestPeer peer(4096);
    peer.Stalled = true;
    CStreamSocket socket;
    CEventLog log;
    ConnectSmall(&socket, &log, &peer);
    std::string big(8 << 20, 'z');
    ASSERT_EQ(WSAEWOULDBLOCK, socket.Send(&big[0], big.size(), 0));
    EXPECT_EQ(0, socket.Close());
    peer.Stalled = false;
    TestLoop_Pump(300);
    EXPECT_EQ(0, log.Count(CStreamCallback::SE_WRITE));
    EXPECT_EQ(CStreamSocket::STATE_CLOSED, socket.GetState());
}

TEST(StreamSocket, ReceiverMayDestroyTheSocketDuringWriteDone)
{
    CTestPeer peer(4096);
    peer.Stalled = true;
    CStreamSocket* socket = new CStreamSocket;
    CEventLog log;
    ConnectSmall(socket, &log, &peer);
    std::string big(8 << 20, 'q'), next(100, 'r');
    ASSERT_EQ(WSAEWOULDBLOCK, socket->Send(&big[0], big.size(), 0));
    ASSERT_EQ(WSAEWOULDBLOCK, socket->Send(&next[0], next.size(), 0));
    log.OnWrite = [&] {
        delete socket;
        socket = nullptr;
    };
    peer.Stalled = false;
    ASSERT_TRUE(TestLoop_PumpWhileMoving([&] {
        peer.ReadNow();
        return socket == nullptr;
    }, [&] { return peer.Received.size(); }, 10000));
    TestLoop_Pump(100);
    EXPECT_EQ(1, log.Count(CStreamCallback::SE_WRITE));
}

// Winsock hands a closed socket's number to the next one while events of the
// old connection may still wait in the queue; they must not reach the new one.
TEST(StreamSocket, IgnoresEventsThatDoNotFitItsState)
{
    CTestPeer peer;
    peer.Stalled = true;
    CStreamSocket socket;
    CEventLog log;
    socket.SetCallback(&log, 0);
    HWND window = WSCGetEventWindow();
    auto deliver = [&](int event) {
        SendMessageA(window, WSC_MSG_SOCKET, socket.GetSocket(), WSAMAKESELECTREPLY(event, 0));
    };

    int result = socket.Connect(CSockAddr(peer.Port(), INADDR_LOOPBACK));
    ASSERT_TRUE(result == 0 || result == WSAEWOULDBLOCK) << result;
    if (socket.GetState() == CStreamSocket::STATE_CONNECTING) {
        for (int event : {FD_READ, FD_WRITE, FD_CLOSE, FD_ACCEPT})
            deliver(event);
        EXPECT_TRUE(log.Events.empty()) << log.Events.size() << " events while connecting";
    }
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return log.Count(CStreamCallback::SE_CONNECT) == 1 &&
                                                peer.Connected(); }, 5000));
    log.Events.clear();
    // Connected, with nothing to read: a close or a connect cannot be real.
    for (int event : {FD_CLOSE, FD_CONNECT, FD_ACCEPT})
        deliver(event);
    EXPECT_TRUE(log.Events.empty()) << log.Events.size() << " events for stale messages";

    peer.CloseConnection();
    ASSERT_TRUE(TestLoop_PumpUntil([&] { return log.Count(CStreamCallback::SE_CLOSE) == 1; }, 5000));
}

}  // namespace
