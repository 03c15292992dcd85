#include "MainState.h"

#include <stdlib.h>

#include "HeapText.h"
#include "MainMessages.h"

namespace {

HINSTANCE g_Instance;
HWND g_MainWindow;
HWND g_OwnerDialog;
int g_ShowCommand = SW_SHOWNORMAL;
HCURSOR g_HandCursor;
UINT g_TaskbarCreated;
UINT g_MacroChanged;
char g_Title[41];
char* g_PendingLink;
char* g_PostedLink;
char* g_ServerNotice;
char* g_StatusText;

void ReplaceText(char** slot, const char* text)
{
    free(*slot);
    *slot = NULL;
    if (text)
        Util_SetString(slot, text);
}

char* TakeText(char** slot)
{
    char* text = *slot;
    *slot = NULL;
    return text;
}

}

HINSTANCE Main_GetInstance(void) { return g_Instance; }
void Main_SetInstance(HINSTANCE instance) { g_Instance = instance; }
HWND Main_GetWindow(void) { return g_MainWindow; }
void Main_SetWindow(HWND window) { g_MainWindow = window; }
HWND Main_GetOwnerDialog(void) { return g_OwnerDialog; }
void Main_SetOwnerDialog(HWND dialog) { g_OwnerDialog = dialog; }
int Main_GetShowCommand(void) { return g_ShowCommand; }
void Main_SetShowCommand(int show) { g_ShowCommand = show; }
HCURSOR Main_GetHandCursor(void) { return g_HandCursor; }
void Main_SetHandCursor(HCURSOR cursor) { g_HandCursor = cursor; }

void Main_RegisterMessages(void)
{
    g_TaskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    g_MacroChanged = RegisterWindowMessageA("MacroChanged");
}

UINT Main_GetTaskbarCreatedMessage(void) { return g_TaskbarCreated; }
UINT Main_GetMacroChangedMessage(void) { return g_MacroChanged; }

const char* Main_GetTitle(void) { return g_Title; }

void Main_SetTitle(const char* title)
{
    lstrcpynA(g_Title, title ? title : "", sizeof(g_Title));
}

void Main_SetPendingLink(const char* command) { ReplaceText(&g_PendingLink, command); }

int Main_PostPendingLink(HWND window)
{
    if (!g_PendingLink)
        return 0;
    free(g_PostedLink);
    g_PostedLink = TakeText(&g_PendingLink);
    return PostMessageA(window, WM_URLCOMMAND, URLCOMMAND_RUN, reinterpret_cast<LPARAM>(g_PostedLink)) ? 1 : 0;
}

void Main_SetServerNotice(const char* text) { ReplaceText(&g_ServerNotice, text); }

void Main_SetStatusText(const char* text)
{
    ReplaceText(&g_StatusText, text && *text ? text : nullptr);
    if (g_MainWindow)
        InvalidateRect(g_MainWindow, nullptr, TRUE);
}

const char* Main_GetStatusText(void) { return g_StatusText ? g_StatusText : ""; }
char* Main_TakeServerNotice(void) { return TakeText(&g_ServerNotice); }
int Main_HasServerNotice(void) { return g_ServerNotice ? 1 : 0; }
