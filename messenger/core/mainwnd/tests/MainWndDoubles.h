// Stand-ins for the handlers of the other main-program modules, which the
// program links beside this library: each records that it was called and
// with what.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DoubleCall {
    std::string Name;
    long long First;
    long long Second;
};

std::vector<DoubleCall>& Double_Calls(void);
void Double_Reset(void);
// Calls of that name, in order.
std::vector<DoubleCall> Double_CallsOf(const std::string& name);

// What the login and logout dialog doubles report as open.
void Double_SetLoginDialog(HWND dialog);
void Double_SetLogoutDialog(HWND dialog);
// The window that counts as an edit box the user types in.
void Double_SetEditableFocus(HWND window);
// What the new-message flash double reports.
void Double_SetFlashing(int flashing);
// The bar mode's docked flag, and whether the news Ticker is offered and
// its window.
void Double_SetDocked(int docked);
void Double_SetTicker(int offered, HWND window);
