#include "LoginStepsDoubles.h"

#include "MainWindow.h"
#include "PresenceSync.h"
#include "StartUp.h"
#include "LoginSteps.h"
#include "Ticker.h"

DoubleCalls g_Doubles;

int Main_AskAuthRequest(void)
{
    ++g_Doubles.AskAuth;
    return 1;
}

int Main_AnswerAuthRequest(int accept)
{
    g_Doubles.AnswerAuth.push_back(accept);
    return 1;
}

void Main_StartServerMessagePoll(UINT interval)
{
    g_Doubles.PollIntervals.push_back(interval);
}

int Main_StartStatusRefreshTimer(void)
{
    ++g_Doubles.StatusRefreshStarts;
    return 1;
}

int Main_TrayDelete(HWND window)
{
    g_Doubles.TrayDeletes.push_back(window);
    return 1;
}

void Main_FillChannelTabs(RDF_Resource reply, RDF_Resource ownChannels, RDF_Resource localChannels)
{
    g_Doubles.ChannelFills.push_back({reply, ownChannels, localChannels});
}

HWND Ticker_Show(int on)
{
    g_Doubles.TickerShows.push_back(on);
    return nullptr;
}

int Ticker_DockedFlag(void)
{
    return g_Doubles.Docked;
}
