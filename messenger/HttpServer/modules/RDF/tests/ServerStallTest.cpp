// Idle connections and a client that reads a large file very slowly must
// not hold up the user-interface thread the server is stepped on.
#include "PeerServerFixture.h"

#include "GapMeter.h"
#include "SharedFileSet.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace {

using ServerStallTest = PeerServerTest;

TEST_F(ServerStallTest, IdleAndSlowClientsLeaveTheMessageLoopFree)
{
    const std::string path = Folder() + "\\large offer.bin";
    {
        std::ofstream file(path, std::ios::binary);
        const std::string block(1024 * 1024, 'q');
        for (int i = 0; i < 16; ++i)
            file << block;
    }
    g_SharedFileSet.Add(path.c_str(), kBuddyId);
    const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path), BuddyHeaders(TOKEN_FRESH), "");

    std::vector<SOCKET> idle;
    for (int i = 0; i < 20; ++i)
        idle.push_back(Peer_Connect(Port()));
    // One that stops halfway through its request head.
    send(idle.back(), "GET /Dummy HTTP/1.1\r\nHost: x\r\n", 30, 0);

    std::atomic<bool> done(false);
    std::atomic<size_t> slowBytes(0);
    const int port = Port();
    std::thread slowReader([&] {
        SOCKET s = Peer_Connect(port, 2048);
        send(s, request.data(), static_cast<int>(request.size()), 0);
        char buffer[512];
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 3000) {
            int got = recv(s, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            slowBytes += static_cast<size_t>(got);
            Sleep(50);
        }
        closesocket(s);
        done = true;
    });

    HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    GapMeter_Start(window, 20);
    while (!done)
        Peer_Pump(20);
    slowReader.join();
    // Another buddy is still served while the idle ones hang on.
    const int dummy = SendPeer("GET", "/Dummy", TOKEN_FRESH).Status;
    const DWORD gap = GapMeter_Stop(window);
    DestroyWindow(window);
    for (SOCKET s : idle)
        closesocket(s);
    g_SharedFileSet.Clear();
    DeleteFileA(path.c_str());

    EXPECT_TRUE(std::none_of(idle.begin(), idle.end(), [](SOCKET s) { return s == INVALID_SOCKET; }))
        << "every idle connection was accepted";
    EXPECT_GT(slowBytes.load(), 0u) << "the slow reader was served";
    EXPECT_LT(slowBytes.load(), 16u * 1024 * 1024) << "the reader was slow enough to hold the file back";
    EXPECT_EQ(200, dummy) << "a request beside the idle and slow connections";
    EXPECT_GT(gap, 0u) << "the window timer ticked";
    EXPECT_LT(gap, 500u) << "longest gap between two ticks of the UI thread, in ms";
}

}  // namespace
