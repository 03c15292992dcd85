// The main window's commands of the news Ticker: opening and closing it,
// and the news of its banner, refreshed by 40333 and merged as they come.
#include "ProgramCommands.h"

#include "AniGifWnd.h"
#include "CommandsInternal.h"
#include "MainMessages.h"
#include "OptionStore.h"
#include "RdfRequest.h"
#include "ServiceUrl.h"
#include "Ticker.h"
#include "rdflib.h"

#include <new>

namespace {

const UINT kTickerOn = 40329;
const UINT kTickerOnOff = 40398;
const UINT kTickerRefresh = 40333;
const UINT kTickerList = 40334;
const UINT kTickerNewsReply = 40401;
const int kTickerNewsService = 0x1201;

void RequestTickerNews(HWND window)
{
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, kTickerNewsService, "", nullptr) || !url[0])
        return;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(window, WM_COMMAND, kTickerNewsReply);
    request->SetMode(kNetModeSilent);
    request->SetRunReplyCommands(1);
    request->Send();
}

}  // namespace

int Main_RunTickerCommand(HWND window, UINT id, LPARAM lParam)
{
    CAniGifWnd* banner = Ticker_GetBanner();
    switch (id) {
    case kTickerOn:
    case kTickerOnOff: {
        // The choice is kept before the window shows it.
        const int on = Ticker_GetWindow() ? 0 : 1;
        Opt_SetEnableNewsTicker(on);
        Ticker_Show(on);
        return 1;
    }
    case kTickerRefresh:
        if (banner)
            banner->StopSlideshow();
        PostMessageA(window, WM_COMMAND, kTickerList, 0);
        return 1;
    case kTickerList:
        if (RDF_Resource list = Main_ReplyResultList(lParam))
            if (banner)
                banner->StartSlideshow(list, kTickerRefresh);
        RequestTickerNews(window);
        return 1;
    case kTickerNewsReply:
        if (banner)
            banner->TakeNews(Main_ReplyResultList(lParam), kTickerRefresh);
        return 1;
    default:
        return 0;
    }
}
