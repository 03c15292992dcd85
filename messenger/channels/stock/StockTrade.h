// A portfolio row's figures after a purchase or a sale, and the trade date
// as the server keeps it ("YYYYMMDD").
#pragma once

#include <string>

struct CStockHolding {
    long long Average;  // average buy price
    long long Amount;   // amount held
    long long Total;    // total buy amount
};

// Whole numbers as typed; anything else counts as 0.
long long Stock_ParseNumber(const char* text);
// A purchase of `amount` at `price` added to a held row.
CStockHolding Stock_Buy(const CStockHolding& held, long long price, long long amount);
// A sale of `amount` at `price` from a held row; the average becomes the
// sale price, and amount and total may go below zero.
CStockHolding Stock_Sell(const CStockHolding& held, long long price, long long amount);

struct CStockDate {
    int Year;
    int Month;
    int Day;
};
// An 8-character "YYYYMMDD"; false for anything else.
bool Stock_ParseDate(const char* text, CStockDate* date);
std::string Stock_DateText(const CStockDate& date);
// A solar date the calendar knows.
bool Stock_IsTradeDate(const CStockDate& date);
