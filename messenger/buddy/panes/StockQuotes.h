// The quote rows' price alarms and the request texts of the stock pane.
// Pure computation.
#pragma once

#include "rdf.h"

#include <string>

enum { kStockNoAlarm = 0, kStockUpperAlarm = 1, kStockLowerAlarm = 2 };

struct CStockAlarm {
    int Kind;       // kStockNoAlarm, kStockUpperAlarm or kStockLowerAlarm
    int Price;
    int Limit;      // the limit that was crossed
    int KeptLimit;  // the other limit, which the server keeps
};

// A price cell as a whole number: 0 for a cell that does not start with a
// digit; digits beyond an int's range stop at its largest value.
int Stock_ParsePrice(const char* cell);
// The alarm of one quote row from its price and its upper and lower limit
// cells: a limit of 0 is no limit; the upper one is tested first.
CStockAlarm Stock_TestAlarm(const char* price, const char* upper, const char* lower);
// The request that clears the crossed limit on the server, keeping the
// other: "<sync>id=..&Command=5&Code=..&AlarmHigh=..&AlarmLow=..&Group=..",
// each value form-encoded. "" for no alarm.
std::string Stock_BuildAlarmSyncUrl(const char* syncUrl, const char* authId, const char* code,
                                    const CStockAlarm& alarm, const char* group);
// The portfolio's holdings as query items: BuyCode01=..&BuyPrice01=..&
// BuyAmount01=..&BuyCode02=.., counting only the entries with a "Code",
// each price and amount only when present; values form-encoded. "" for a
// missing or empty portfolio.
std::string Stock_BuildPortfolioQuery(RDF_Resource portfolio);
