// The main window's stock commands: the portfolio and interest-list
// windows, and the stock-code search and lookup that chat rooms ask for.
// None runs before the buddy list has arrived at login.
#include <winsock2.h>

#include "ProgramCommands.h"

#include "MainMessages.h"
#include "Session.h"
#include "SkinRes.h"
#include "StockCodeSearch.h"
#include "StockWindows.h"

namespace {

const UINT kPortfolio = 40407;
const UINT kInterestList = 40411;

}  // namespace

int Main_RunStockCommand(HWND window, UINT id, LPARAM lParam)
{
    if (id != kPortfolio && id != kInterestList && id != CHAT_COMMAND_STOCKSEARCH && id != CHAT_COMMAND_STOCKLOOKUP)
        return 0;
    if (!g_Session.GetBuddyListReceived())
        return 1;
    switch (id) {
    case kPortfolio:
        Stock_ShowPortfolio(GetResourceHandle(), window);
        break;
    case kInterestList:
        Stock_ShowInterestList(GetResourceHandle(), window);
        break;
    case CHAT_COMMAND_STOCKSEARCH:
        Stock_ShowCodeSearch(GetResourceHandle(), window, Main_RecordParam<Stock_SearchStruct*>(lParam));
        break;
    default:
        Stock_StartCodeLookup(GetResourceHandle(), window, Main_RecordParam<Stock_SearchStruct*>(lParam));
        break;
    }
    return 1;
}
