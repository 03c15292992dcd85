// The main window as the presence module reaches it: fixed status names,
// no icons, and the own-status display recorded.
#include "MainWindow.h"

#include <string>
#include <vector>

std::vector<int> g_ShownOwnStatus;

const char* Main_GetStatusName(int statusIndex)
{
    static const char* const kNames[] = {"off", "on", "busy", "sad", "absent", "waiting"};
    return statusIndex >= 0 && statusIndex < 6 ? kNames[statusIndex] : "";
}

HICON Main_GetStatusIcon(int)
{
    return nullptr;
}

int Main_ShowOwnStatus(int statusIndex)
{
    g_ShownOwnStatus.push_back(statusIndex);
    return 1;
}
