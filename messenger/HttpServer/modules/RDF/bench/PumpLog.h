// The benchmark's message pump for the UI thread. Beside the gap meter's
// longest gap it tells what that gap was made of: the messages dispatched
// in it, by name, and how the time in them and between them split into
// the thread's own work, its wait for a processor and the time it was
// blocked (under Wine: on the Wine server, and on messages to come).
#pragma once

#include <windows.h>

#include <map>
#include <string>

struct CTimeSplit {
    double Ms = 0;
    double RunMs = 0;   // on a processor
    double QueueMs = 0; // waiting for one
};

struct CMessageTally {
    int Count = 0;
    double Ms = 0;
    double RunMs = 0;
};

struct CGapParts {
    double Ms = 0;
    CTimeSplit InMessages;
    CTimeSplit Between; // in the queue calls and the waits for a message
    std::map<std::string, CMessageTally> Messages;
};

struct CPumpFigures {
    DWORD GapMs = 0; // the gap meter's longest gap
    CGapParts Longest;
    CTimeSplit AllMessages;
    double MostRunMs = 0; // the most processor time one message took
};

// Starts the gap meter on the window and a fresh count.
void PumpLog_Start(HWND meterWindow);
// Dispatches what waits, then waits up to 5 ms for more or for wake.
void PumpLog_Once(HANDLE wake);
CPumpFigures PumpLog_Stop();
// One line: the gap, its split and its messages.
std::string PumpLog_Describe(const CGapParts& gap);
