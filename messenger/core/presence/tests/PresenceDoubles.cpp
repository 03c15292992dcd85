#include "PresenceDoubles.h"

#include "loginsteps/LoginSteps.h"
#include "mainwnd/MainSearch.h"
#include "mainwnd/MainWindow.h"
#include "profile/IdleAway.h"
#include "PresenceSync.h"

CPresenceDoubles g_Doubles;

void Main_UploadBuddyList(void)
{
    ++g_Doubles.BuddyListUploads;
}

int Main_IsAutoAway(void)
{
    return g_Doubles.AutoAway;
}

void Main_TrayModify(HWND, UINT, HICON icon, const char*)
{
    g_Doubles.Tray.push_back({icon, -1});
}

int Main_SetTrayTip(int statusIndex)
{
    g_Doubles.Tray.push_back({nullptr, statusIndex});
    return 1;
}

int Presence_OnStatusList(RDF_Resource)
{
    return 1;
}

int Presence_SendNodeList(void)
{
    ++g_Doubles.NodeLists;
    return 1;
}

int Presence_BroadcastStatus(RDF_Resource resource)
{
    g_Doubles.Broadcasts.push_back(resource);
    return 1;
}

int Search_SendOnlineRegistration(HWND window)
{
    g_Doubles.Registrations.push_back(window);
    return 1;
}
