// The chat server's fan-out on loopback: a room of 10 and of 50 members,
// every 200-byte line going to every member; side by side with the minimal
// relay of plain Winsock under the same Wine, with the same members for
// both (run_relay_bench.sh runs them as a native program). Two loads: flat
// out, each member with a few lines in flight, for the rate; and a busy
// room of a fixed number of lines a second, for the latency of a line. Flat
// out, a line waits behind every line in flight (lines in flight / lines a
// second), so that latency tells the rate again.
// Prints messages per second, latency p50 and p99, and the ratios.
#include "ChatHost.h"
#include "MemberLoad.h"

#include <cstdio>

namespace {

const char Kavoid[] = "QP_10";

CLoadResult ChatServerLoad(int members, DWORD paceMs)
{
    CChatHostSetup setup;
    setup.Channels = {{"QP", "10", "Bench"}};
    setup.TickMs = 0;
    setup.Settings.PingPeriodMs = 0;
    int port = 0;
    std::string error;
    if (!ChatHost_Open(setup, &port, &error)) {
        printf("chat_fanout_bench: %s\n", error.c_str());
        return CLoadResult();
    }
    CLoadResult result = LoadMembers_Run(static_cast<u_short>(port), members, LOAD_CHAT, Kavoid, paceMs);
    ChatHost_Close();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    int exitCode = 0;
    if (LoadMembers_Main(argc, argv, &exitCode))
        return exitCode;
    // The chat server's thread owns this process's socket event window; the
    // members' processes have their own.
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    const std::string load = LoadMembers_Configure(argc, argv);
    printf("chat_fanout_bench: %zu-byte lines, %lu ms per run; %s\n", LoadMessageSize,
           static_cast<unsigned long>(LoadRunMs), load.c_str());
    for (int members : {10, 50})
        LoadMembers_Compare("chat server", members, ChatServerLoad);
    return 0;
}
