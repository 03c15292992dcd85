#include "AdLog.h"
#include "AdLogTable.h"

#include "MainState.h"
#include "NetRequest.h"
#include "ProgramIni.h"
#include "RdfRequest.h"
#include "ServiceUrl.h"
#include "rdflib.h"

#include <new>
#include <stdlib.h>
#include <string.h>

namespace {

const UINT_PTR kAdLogTimer = 40363;
const int kAdLogService = 0xA03;
const int kDefaultIntervalMs = 30 * 60 * 1000;

CAdLogTable g_AdLog;

int Count(RDF_Resource banner, bool clicked)
{
    return banner ? g_AdLog.Count(RDF_GetProperty(banner, "LogID"), clicked) : 0;
}

}  // namespace

int Main_CountAdShown(RDF_Resource banner)
{
    return Count(banner, false);
}

int Main_CountAdClicked(RDF_Resource banner)
{
    return Count(banner, true);
}

char* Main_FormatAdLog(void)
{
    if (g_AdLog.Size() == 0)
        return nullptr;
    const std::string text = g_AdLog.TakeText();
    return _strdup(text.c_str());
}

int Main_StartAdLogTimer(HWND window)
{
    int interval = Util_ReadDefaultInt("AdLogInterval", kDefaultIntervalMs);
    if (interval <= 0)
        interval = kDefaultIntervalMs;
    SetTimer(window, kAdLogTimer, static_cast<UINT>(interval), nullptr);
    return 1;
}

int Main_SendAdLog(void)
{
    char* text = Main_FormatAdLog();
    if (!text)
        return 0;
    char url[kServiceUrlSize];
    if (SvcUrl_GetUrl(url, sizeof url, kAdLogService, nullptr, nullptr)) {
        if (CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0)) {
            request->SetMode(kNetModeSilent);
            request->SetRunReplyCommands(1);
            // The main window takes no WM_USER: the reply only runs its
            // commands.
            request->SetOwner(Main_GetWindow(), WM_USER, 0);
            request->AddHeader("AdLog", text);
            request->Send();
        }
    }
    free(text);
    return 0;
}
