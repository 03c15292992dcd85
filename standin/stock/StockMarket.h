// The market the stand-in's stock server quotes, and what its services
// share: query items and the caller check.
#pragma once

#include "Services.h"

#include <string>

struct CMarketQuote {
    const char* Code;
    const char* Name;  // code page 949
    int Price;
    int Change;
    const char* Initial;  // the search's initial: "sa" for a name in 사, "en" for a Latin one
    int Place;            // the market: 0 exchange, 1 KOSDAQ, 2 third market
};

extern const CMarketQuote kMarket[];
extern const size_t kMarketSize;

const CMarketQuote* FindQuote(const std::string& code);
std::string QueryItem(const CServiceRequest& request, const char* name);
// The caller's own record when "id" names the caller, else null.
CUser* Caller(CStandinState* state, const CServiceRequest& request);
// The group asked for, else the user's first group of that kind.
std::string ChosenGroup(const CUser& user, bool interest, const CServiceRequest& request);
