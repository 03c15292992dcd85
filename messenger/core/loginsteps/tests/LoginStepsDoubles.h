// What the steps asked of start-up, the main window and presence.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DoubleCalls {
    int AskAuth = 0;
    std::vector<int> AnswerAuth;
    std::vector<UINT> PollIntervals;
    int StatusRefreshStarts = 0;
    std::vector<HWND> TrayDeletes;
    // Reply, own and local channel lists handed to the tab host.
    struct ChannelFill {
        void* Reply;
        void* Own;
        void* Local;
    };
    std::vector<ChannelFill> ChannelFills;
    // Each Ticker_Show's argument; the bar mode's docked flag to report.
    std::vector<int> TickerShows;
    int Docked = 0;
};

extern DoubleCalls g_Doubles;
