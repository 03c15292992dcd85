// The stock windows with a few rows each (the portfolio, the interest list
// and the code search a room opens), as PNG files beside the program or in
// the folder given, to check their look by eye.
#include <winsock2.h>

#include "StockCodeSearch.h"
#include "StockIds.h"
#include "StockSearch.h"
#include "StockWindow.h"
#include "StockWindows.h"

#include "LookStartup.h"
#include "SkinRes.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <commctrl.h>
#include <stdio.h>

#include <string>

namespace {

const char kDesktop[] = "stockwin_shot";
const char kSamsung[] = "\xBB\xEF\xBC\xBA\xC0\xFC\xC0\xDA";
const char kNaver[] = "\xB3\xD7\xC0\xCC\xB9\xF6";

RDF_Resource Reply(const char* url, const std::string& children)
{
    const std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + children + "</Topic>\n</RDF:RDF>\n";
    return RDF_MakeResource(url, text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

RDF_Resource Found()
{
    return Reply("http://127.0.0.1/StockCode?shot",
                 std::string("<child href=\"QP:ShotS1\" name=\"") + kSamsung + "\" Code=\"005930\"/>\n" +
                     "<child href=\"QP:ShotS2\" name=\"SK\xC7\xCF\xC0\xCC\xB4\xD0\xBD\xBA\" Code=\"000660\"/>\n");
}

// The window with its lists filled and its first own row chosen.
bool Picture(HWND window, RDF_Resource own, const std::string& path)
{
    if (!window)
        return false;
    if (own)
        SendMessageA(window, WM_COMMAND, kStockLoadReply, reinterpret_cast<LPARAM>(own));
    SendMessageA(window, WM_COMMAND, kStockSearchReply, reinterpret_cast<LPARAM>(Found()));
    LVITEMA selected = {};
    selected.stateMask = selected.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageA(window, own ? IDC_STOCK_OWN : IDC_STOCK_FOUND, LVM_SETITEMSTATE, 0,
                        reinterpret_cast<LPARAM>(&selected));
    SetForegroundWindow(window);
    Shot_Pump(300);
    const bool written = Shot_SaveWindow(window, path.c_str()) != 0;
    if (!written)
        fprintf(stderr, "no picture of %s\n", path.c_str());
    DestroyWindow(window);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!Shot_UseOwnDesktop(kDesktop))
        return 1;
    const std::string folder = Shot_OutputFolder(argc, argv);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    RDFLib_Initialize();
    Look_Initialize();

    Stock_ShowPortfolio(GetResourceHandle(), nullptr);
    bool written = Picture(Stock_GetPortfolio(),
                           Reply("http://127.0.0.1/MyStockInfo?shot",
                                 std::string("<child href=\"QP:ShotH1\" name=\"") + kSamsung +
                                     "\" Code=\"005930\" Price=\"65000\" Amount=\"10\" Date=\"20261201\"/>\n"
                                     "<child href=\"QP:ShotH2\" name=\"" + kNaver +
                                     "\" Code=\"035420\" Price=\"200000\" Amount=\"3\" Date=\"20261115\"/>\n"),
                           folder + "\\stock_portfolio.png");
    Stock_ShowInterestList(GetResourceHandle(), nullptr);
    written = Picture(Stock_GetInterestList(),
                      Reply("http://127.0.0.1/MyQuoteInfo?shot",
                            std::string("<child href=\"QP:ShotW1\" name=\"") + kSamsung +
                                "\" Code=\"005930\" NoticeHigh=\"80000\" NoticeLow=\"60000\"/>\n"
                                "<child href=\"QP:ShotW2\" name=\"" + kNaver + "\" Code=\"035420\" NoticeHigh=\"250000\"/>\n"),
                      folder + "\\stock_interest.png") && written;
    Stock_SearchStruct record = {};
    Stock_ShowCodeSearch(GetResourceHandle(), nullptr, &record);
    written = Picture(Stock_GetCodeSearchDialog(), nullptr, folder + "\\stock_search.png") && written;
    RDFLib_Shutdown();
    return written ? 0 : 1;
}
