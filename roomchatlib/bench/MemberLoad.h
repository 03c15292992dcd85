// Members of a chat room as load for a relay or a chat server: 200-byte
// messages with a few in flight per member, spread over several processes
// of the bench program itself, each driving its members' sockets with one
// select loop, a common start, and every message checked to come in its
// sender's order.
#pragma once

#include <winsock2.h>

#include <string>

// How the members speak.
enum LOADMODE {
    LOAD_RELAY,  // a relay: greeted "success", raw "message" lines
    LOAD_CHAT    // a chat server: the first member makes the room, the
                 // others enter it, and lines are room "message"s
};

struct CLoadResult {
    double PerSecond = 0;  // messages relayed per second
    double MedianUs = 0;
    double P99Us = 0;
    long long Lost = 0;
    long long Reordered = 0;
    // Processor time of the busiest members' process over the run's time:
    // near 1 the members, not the relay, may be what was measured.
    double MemberBusy = 0;
    bool Ran = false;
};

// Runs count members against 127.0.0.1:port in up to processes processes
// for runMs, while this thread pumps its messages (which is what moves a
// relay that lives on it). kavoid names the room's channel in LOAD_CHAT.
// With paceMs 0 each member sends its next line when one of its own comes
// back, a few in flight: the relay runs flat out and the figure is its
// rate (a line then waits behind every line in flight, so its latency is
// in flight x members / rate). Otherwise each member sends a line every
// paceMs whatever comes back: the latency of a line in a room that is
// busy but not flooded.
CLoadResult LoadMembers_Run(u_short port, int count, int processes, LOADMODE mode, const std::string& kavoid,
                            DWORD runMs, DWORD paceMs = 0);

// The members' process: true when argv asked for one (and it has run).
bool LoadMembers_Main(int argc, char** argv, int* exitCode);

void LoadMembers_Print(const char* name, int members, const CLoadResult& result);
