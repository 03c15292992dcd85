// Members of a chat room as load for a relay or a chat server: 200-byte
// messages, a few in flight per member or one every so often, all of a
// crowd's sockets driven by one poll loop, every message checked to come in
// its sender's order. Built for Windows (the members' processes under Wine)
// and for Linux (the native load, whose socket calls cost the relay's Wine
// server nothing).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// How the members speak.
enum LOADMODE {
    LOAD_RELAY,  // a relay: greeted "success", raw "message" lines
    LOAD_CHAT    // a chat server: the first member makes the room, the
                 // others enter it, and lines are room "message"s
};

const size_t LoadMessageSize = 200;
const int LoadInFlight = 4;
const unsigned LoadJoinMs = 30000;

struct CCrowdSetup {
    unsigned short Port = 0;
    int First = 0;  // the first member's number across the whole load
    int Count = 0;
    LOADMODE Mode = LOAD_RELAY;
    std::string Kavoid;  // the room's channel in LOAD_CHAT
    std::string RoomId;  // empty: the first member makes the room
    unsigned RunMs = 0;
    // 0: each member sends its next line when one of its own comes back.
    // Otherwise each member sends a line every PaceMs.
    unsigned PaceMs = 0;
};

// Reads the setup from the eight arguments a member process is given: port,
// first, count, mode ("chat" or other), kavoid and room id ("-" for none),
// run and pace in milliseconds.
CCrowdSetup Crowd_SetupFromArgs(char** args);

// What one crowd measured.
struct CCrowdFigures {
    bool Ran = false;
    long long Sent = 0;
    long long Received = 0;
    long long Delivered = 0;  // received during the run, with a latency
    long long Reordered = 0;
    double Seconds = 0;
    double Busy = 0;  // processor time over the run's time
    std::vector<double> LatenciesUs;
};

// The figures as text, and back: how a crowd reports to the bench.
std::string CrowdFigures_Write(const CCrowdFigures& figures);
bool CrowdFigures_Read(const std::string& text, CCrowdFigures* figures);

struct CCrowd;

class CMemberCrowd {
public:
    explicit CMemberCrowd(const CCrowdSetup& setup);
    ~CMemberCrowd();
    CMemberCrowd(const CMemberCrowd&) = delete;
    CMemberCrowd& operator=(const CMemberCrowd&) = delete;

    // Connects every member and waits until all have joined.
    bool Join();
    // The room the members are in (LOAD_CHAT).
    const std::string& RoomId() const;
    // Keeps the members reading until go() holds; false when it timed out.
    bool WaitFor(const std::function<bool()>& go, unsigned timeoutMs);
    // Sends for the run's time, then lets what is on its way arrive.
    void Run();
    CCrowdFigures Figures() const;

private:
    std::unique_ptr<CCrowd> m_Crowd;
};
