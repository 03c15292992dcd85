// The after-login step machine (WM_LOGINCOMMAND), logout (WM_LOGOUTCOMMAND)
// and the buddy-list file.
#ifndef LOGIN_STEPS_H
#define LOGIN_STEPS_H

#include <windows.h>

#include "rdf.h"

class CNetRequest;

int Main_OnLoginCommand(UINT step, LPARAM lParam);
void Main_AfterLogin(void);
// Sends children 40519 and 40523 of the window, when it has them, their
// stock-banner addresses ([URL] StockBanner and StockBanner2 of config.ini).
void Main_SendStockBanners(HWND parent);
int Login_GetUserClass(void);
void Login_RunZDockMigration(void);

int Main_OnLogoutCommand(int command, LPARAM lParam);
void Main_BeginLogout(int mode);
INT_PTR CALLBACK Main_LogoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The logout dialog while it runs, else NULL.
HWND Main_GetLogoutDialog(void);

int SaveBuddyList(int upload);
void Main_UploadBuddyList(void);
CNetRequest* Main_MakeBuddyListUpload(void);

// The channel tabs of the main window from the channel reply (null when it
// failed), the user's own channel list and the local channel list.
void Main_FillChannelTabs(RDF_Resource reply, RDF_Resource ownChannels, RDF_Resource localChannels);

// "HomeURL" of the last channel reply, or "".
const char* Main_GetHomeUrl(void);

#endif
