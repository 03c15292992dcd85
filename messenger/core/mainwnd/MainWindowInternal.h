// What the main window's window procedure and command handler
// share inside this library.
#pragma once

#include <windows.h>

#include <string>

// Control ids of the main window's own controls and buttons.
enum {
    MAINCTL_SEND_MESSAGE = 40007,
    MAINCTL_CHAT = 40008,
    MAINCTL_FIND_USERS = 40033,
    MAINCTL_BUTTON_40095 = 40095,
    MAINCTL_BUTTON_40099 = 40099,
    MAINCTL_CHANNEL_EDITOR = 40207,
    MAINCTL_BUTTON_40338 = 40338,
    MAINCTL_BANNER = 40102,
    MAINCTL_SEARCH_INDEX = 40371,
    MAINCTL_SEARCH_BUTTON = 40372,
    MAINCTL_SEARCH_EDIT = 40370,
    MAINCTL_CHANNEL_TABS = 40368,
    MAINCTL_SECOND_TABS = 40369
};

// Hit-test code of a point (screen coordinates) of a window whose rectangle
// is given: one of the HT codes, or HTNOWHERE when the default window
// procedure is to answer.
LRESULT Main_HitTest(const RECT* windowRect, POINT point, int hasSkinRegion);

// Background cache of WM_ERASEBKGND, per activation state.
void Main_EraseBackground(HWND window, HDC dc);
void Main_DropBackgrounds(void);
// For tests and leak checks: the cached bitmap of a state (1 active), or null.
HBITMAP Main_GetCachedBackground(int active);

void Main_DrawItem(HWND window, const DRAWITEMSTRUCT* item);
LRESULT Main_OnCtlColor(HDC dc, HWND control);
void Main_PaintWindow(HWND window);
// Window region after a size change.
void Main_ApplyRegion(HWND window);

// The search box of the skin item, subclassed and holding its record.
HWND Main_CreateSearchEdit(HWND owner, char* caption, size_t captionSize);
// Command 40372: search with the box's text.
void Main_RunSearch(HWND owner);
// The box's search address; "" without one.
std::string Main_GetSearchEngine(HWND owner);
// A chosen search index: its title becomes the hint (also of the search
// button), its address the box's, and `internal` chooses the browser.
// 0 when the box has no address of its own to replace.
int Main_SetSearchIndex(HWND owner, const char* title, const char* engine, int internal);
// A search chosen from the search menu: its guide text becomes the hint
// and its address the box's (each may be empty). 0 without a search box.
int Main_SetSearchGuide(HWND owner, const char* hint, const char* url);
// Command 40371: the search menu below its button; the chosen search goes
// into the box, which takes the focus.
void Main_ChooseSearchMenu(HWND owner);
// Commands 40476 and 40478: the search-index menu, its list fetched first
// when the store does not hold it.
void Main_ChooseSearchIndex(HWND owner, UINT id, LPARAM lParam);

// Ends the tooltip hook; the tooltip window goes with its owner.
void Main_EndToolTips(void);
// The icons and texts the tray needs again after TaskbarCreated.
void Main_ReAddTrayIcon(HWND window);

HINSTANCE Main_GetInstanceOf(HWND window);
// The controls die with the window; the skin items must not keep them.
void Main_ForgetControls(void);

struct tagNMTTDISPINFOA;
void Main_GetToolTipText(tagNMTTDISPINFOA* info);

// The presence items of the tray and status menus and the code each sets.
struct PresenceCommand {
    UINT CommandId;
    int Code;
};
extern const PresenceCommand kPresenceCommands[];
extern const size_t kPresenceCommandCount;
// Checks the presence item of the own state in a tray or state menu.
void Main_CheckPresenceItems(HMENU menu);

// The state button (40111), the state and character pictures (40480,
// 40481) and the status-text command (40489); 0 for any other id.
int Main_OnStateCommand(HWND window, UINT id);
// Puts the skin's state menu in place of the tray menu's item at the
// position; returns the next free running id (1 when there is none).
int Main_InsertTrayStateMenu(HMENU trayMenu, int position);
// A running id of that menu chosen: its link opens, or its state is taken.
void Main_OnTrayStatePick(HMENU trayMenu, int chosen);
