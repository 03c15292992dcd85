// The chat server's fan-out on loopback: a room of 10 and of 50 members,
// each sending 200-byte lines with a few in flight, every line going to
// every member; side by side with the minimal relay of plain Winsock under
// the same Wine, with the members spread over several processes for both.
// Prints messages per second, latency p50 and p99, and the ratios.
#include "ChatHost.h"
#include "MemberLoad.h"
#include "PlainRelay.h"

#include <algorithm>
#include <cstdio>

namespace {

const DWORD RunMs = 3000;
const int MemberProcesses = 5;
const char Kavoid[] = "QP_10";

CLoadResult ChatServerLoad(int members)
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
    CLoadResult result = LoadMembers_Run(static_cast<u_short>(port), members, std::min(members, MemberProcesses),
                                         LOAD_CHAT, Kavoid, RunMs);
    ChatHost_Close();
    return result;
}

void Compare(int members)
{
    CLoadResult plain;
    {
        CPlainRelay relay;
        plain = LoadMembers_Run(relay.Port(), members, std::min(members, MemberProcesses), LOAD_RELAY, "", RunMs);
    }
    CLoadResult chat = ChatServerLoad(members);
    LoadMembers_Print("minimal relay", members, plain);
    LoadMembers_Print("chat server", members, chat);
    if (plain.Ran && chat.Ran && plain.PerSecond > 0 && plain.MedianUs > 0) {
        printf("%3d members: chat server at %.2fx the minimal relay's rate (goal at least 0.5x); latency p50 %.2fx, "
               "p99 %.2fx of it\n",
               members, chat.PerSecond / plain.PerSecond, chat.MedianUs / plain.MedianUs,
               plain.P99Us > 0 ? chat.P99Us / plain.P99Us : 0.0);
    }
    if (chat.Ran)
        printf("%3d members: chat server p50 %.2f ms, x%.2f of the 5 ms goal\n", members, chat.MedianUs / 1000.0,
               chat.MedianUs / 5000.0);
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
    printf("chat_fanout_bench: 200-byte lines, 4 in flight per member, %lu ms per run, members spread over up to "
           "%d processes\n",
           static_cast<unsigned long>(RunMs), MemberProcesses);
    for (int members : {10, 50})
        Compare(members);
    return 0;
}
