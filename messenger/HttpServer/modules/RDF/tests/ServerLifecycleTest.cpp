// Starting, restarting and stopping the server, and what a failed start
// leaves behind.
#include "PeerServerFixture.h"

#include "HttpSvr.h"
#include "SharedFileSet.h"

#include <fstream>

namespace {

using ServerLifecycleTest = PeerServerTest;

// Thread timers of the server that fire within the time given.
int PollTimersWithin(DWORD ms)
{
    int count = 0;
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            // Wine hands a handle of the procedure, not its address, in
            // lParam; the server's is the only thread timer here.
            if (!msg.hwnd)
                ++count;
        }
        Sleep(10);
    } while (GetTickCount() - start < ms);
    return count;
}

TEST_F(ServerLifecycleTest, StartWhileRunningReplacesTheServer)
{
    const int first = Port();
    const int second = HttpSvr_Start(0, Folder().c_str());
    ASSERT_NE(0, second);
    EXPECT_EQ(200, SendPeer("GET", "/Dummy", TOKEN_FRESH).Status) << "the new server answers";
    ASSERT_NE(first, second);
    EXPECT_EQ(0, Peer_Exchange(first, {"GET /Dummy HTTP/1.0\r\n\r\n"}).Status) << "the old port " << first << " is closed";
    EXPECT_GT(PollTimersWithin(350), 0) << "the new server is stepped";
}

TEST_F(ServerLifecycleTest, FailedStartLeavesNoTimer)
{
    // A port that is taken.
    SOCKET taken = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    BOOL exclusive = TRUE;
    setsockopt(taken, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof(exclusive));
    ASSERT_EQ(0, bind(taken, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)));
    listen(taken, 1);
    int length = sizeof(addr);
    getsockname(taken, reinterpret_cast<sockaddr*>(&addr), &length);
    const int port = ntohs(addr.sin_port);

    EXPECT_EQ(0, HttpSvr_Start(port, Folder().c_str())) << "port " << port << " is taken";
    EXPECT_EQ(0, HttpSvr_GetPort());
    EXPECT_EQ(0, PollTimersWithin(350)) << "no timer runs after a failed start";
    closesocket(taken);
}

TEST_F(ServerLifecycleTest, OffersEndWhenTheServerStops)
{
    std::string path = Folder() + "\\offer.txt";
    std::ofstream(path) << "offered";
    g_SharedFileSet.Add(path.c_str(), kBuddyId);
    EXPECT_EQ(200, SendPeer("GET", "/File/" + Peer_Base64(path), TOKEN_FRESH).Status);
    EXPECT_EQ(1, HttpSvr_Stop());
    EXPECT_EQ(0, HttpSvr_GetPort());
    EXPECT_EQ(0, PollTimersWithin(250)) << "a stopped server is not stepped";
    ASSERT_NE(0, HttpSvr_Start(0, Folder().c_str()));
    EXPECT_EQ(675, SendPeer("GET", "/File/" + Peer_Base64(path), TOKEN_FRESH).Status) << "the offer ended with logout";
}

TEST_F(ServerLifecycleTest, ConfigurationWithAPathHoldingBlanks)
{
    std::string folder = Folder() + "\\user with blanks";
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_NE(0, HttpSvr_Start(0, folder.c_str()));
    EXPECT_EQ(200, SendPeer("GET", "/Dummy", TOKEN_FRESH).Status);
    DWORD attributes = GetFileAttributesA((folder + "\\pmdocs").c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        << "the RDF root is made";
    HttpSvr_Stop();
}

}  // namespace
