// Which items of the main window's menus are enabled and checked, from what
// is selected and which options are on. Pure computation.
#pragma once

struct CMenuContext {
    bool BuddyPane = false;   // the current pane is the buddy list
    bool Selected = false;    // a tree item is selected
    int Kind = 0;             // its kind (0 when none)
    bool IsBuddy = false;     // it shows a user
    bool CanConnect = false;  // that user's contact can be talked to
    bool CanReachMe = false;  // and can fetch files from here
    bool MailableId = false;  // that user's id is a mail address
    bool MailUrl = false;     // a mail-write page is configured
    int Ancestors = 0;        // folders above the selected item
};

struct CMenuChecks {
    bool PaneShown = false;
    bool OnlyOnline = false;
    bool PopupMsgMan = false;
    bool MenuBar = false;
    bool TopWindow = false;
    bool Ticker = false;
    bool BootStartUp = false;
    bool StateText = false;
};

// 1 enabled, 0 grey, -1 for an item these rules leave alone.
int Main_MenuItemEnabled(unsigned id, const CMenuContext& context);
// 1 checked, 0 not, -1 for an item these rules leave alone.
int Main_MenuItemChecked(unsigned id, const CMenuChecks& checks);
// An id mail can go to: it has an '@', and it is no id of the numeric-id
// domain (whose ids are numbers, not mailboxes).
bool Main_IsMailableId(const char* id, const char* numericDomain);
