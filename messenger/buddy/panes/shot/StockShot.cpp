// The quote tab of the stock channel with a few watched stocks, as a PNG
// beside the program (or in the folder given), to check the look by eye.
#include "ChannelTabs.h"
#include "PaneShot.h"
#include "StockPane.h"

#include "rdflib.h"

#include <string>

namespace {

const char kDesktop[] = "stock_shot";

// Code page 949: name, code, price, change, three blanks, the alarms.
const char kHeader[] =
    "<child><Topic id=\"QP:ShotHead\">\n"
    "<child href=\"QP:ShotHead#0\" name=\"\xC1\xBE\xB8\xF1\xB8\xED\" Length=\"10\"/>\n"
    "<child href=\"QP:ShotHead#1\" name=\"\xC4\xDA\xB5\xE5\" Length=\"6\" Align=\"Center\"/>\n"
    "<child href=\"QP:ShotHead#2\" name=\"\xC7\xF6\xC0\xE7\xB0\xA1\" Length=\"7\" Align=\"Right\"/>\n"
    "<child href=\"QP:ShotHead#3\" name=\"\xC0\xFC\xC0\xCF\xB4\xEB\xBA\xF1\" Length=\"7\" Align=\"Right\"/>\n"
    "<child href=\"QP:ShotHead#4\" name=\"\" Length=\"0\"/>\n<child href=\"QP:ShotHead#5\" name=\"\" Length=\"0\"/>\n"
    "<child href=\"QP:ShotHead#6\" name=\"\" Length=\"0\"/>\n"
    "<child href=\"QP:ShotHead#7\" name=\"\xB0\xED\xB0\xA1\xBE\xCB\xB8\xB2\" Length=\"7\" Align=\"Right\"/>\n"
    "<child href=\"QP:ShotHead#8\" name=\"\xC0\xFA\xB0\xA1\xBE\xCB\xB8\xB2\" Length=\"7\" Align=\"Right\"/>\n"
    "</Topic></child>\n";

std::string Row(const std::string& id, const char* name, const char* code, const char* price, const char* change,
                const char* high, const char* low)
{
    const char* cells[] = {name, code, price, change, "", "", "", high, low};
    std::string row = "<child><Topic id=\"" + id + "\">\n";
    for (int i = 0; i < 9; ++i) {
        row += "<child href=\"" + id + "#" + std::to_string(i) + "\" name=\"" + cells[i] + "\"";
        if (i == 0)
            row += std::string(" code=\"") + code + "\"";
        row += "/>\n";
    }
    return row + "</Topic></child>\n";
}

} // namespace

int main(int argc, char** argv)
{
    PaneShot shot;
    if (!PaneShot_Start(kDesktop, argc, argv, &shot))
        return 1;
    // The buddy tab and the quote tab, which is shown.
    PaneShot_ShowChannels(&shot, 300, 360,
                          "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                          "<child href=\"Channel:BuddyList\" name=\"\xC4\xA3\xB1\xB8\"/>\n"
                          "<child href=\"Channel:MyQuote\" name=\"\xB0\xFC\xBD\xC9\xC1\xBE\xB8\xF1\" "
                          "type=\"LViewQuote\"/>\n"
                          "</Topic>\n</RDF:RDF>\n");
    CStockPane* pane = Stock_GetQuotePane();
    if (!pane)
        return 1;
    shot.Tabs->SelectTab(shot.Tabs->GetTabCount() - 1);
    // Prices between the alarms: a picture raises no alarm box.
    const std::string quotes =
        std::string("<RDF:RDF>\n<Topic id=\"ResultList\" Group=\"1\">\n") + kHeader +
        Row("QP:Shot1", "\xBB\xEF\xBC\xBA\xC0\xFC\xC0\xDA", "005930", "71000", "+500", "80000", "60000") +
        Row("QP:Shot2", "SK\xC7\xCF\xC0\xCC\xB4\xD0\xBD\xBA", "000660", "128000", "-1500", "0", "120000") +
        Row("QP:Shot3", "\xB3\xD7\xC0\xCC\xB9\xF6", "035420", "210000", "+3000", "250000", "0") +
        Row("QP:Shot4", "\xC7\xF6\xB4\xEB\xC2\xF7", "005380", "185000", "0", "0", "0") + "</Topic>\n</RDF:RDF>\n";
    pane->Open(RDF_MakeResource("http://127.0.0.1/MyQuote?id=shot", quotes.c_str(),
                                static_cast<ptrdiff_t>(quotes.size())));
    return PaneShot_Save(&shot, shot.Frame, "stock.png");
}
