// The main window: class "Quill", its controls, painting, search box,
// tooltips and tray icon. Its window procedure is the switchboard of the
// program.
#ifndef MAIN_WINDOW_H
#define MAIN_WINDOW_H

#include <windows.h>

struct SkinWindow;

LRESULT CALLBACK Main_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
ATOM Main_RegisterClassEx(WNDCLASSEXA* windowClass);
// The main window's class "Quill" of the module, with the program's icons.
ATOM Main_RegisterMainClass(HINSTANCE instance);
INT_PTR CALLBACK Main_OwnerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The main window's skin for the whole run: start-up fills it with
// Skin_LoadMainSkin before it creates the window.
SkinWindow* Main_GetMainSkin(void);

int Main_CreateControls(HWND window);
int Main_LayoutControls(HWND window, int width, int height);
void Main_ResetSkinControlBackgrounds(void);

int Main_InitTrayIcon(HWND window);
void Main_TrayAdd(HWND window, UINT iconId, HICON icon, const char* tip);
void Main_TrayModify(HWND window, UINT iconId, HICON icon, const char* tip);
int Main_TrayDelete(HWND window);
int Main_SetTrayTip(int statusIndex);
void Main_OnTrayNotify(HWND window, UINT iconId, UINT mouseMessage);

int Main_InitToolTips(HINSTANCE instance, HWND window);
int Main_AddToolTip(HWND child);
HWND Main_CreateToolTipWindow(HWND dialog);

LRESULT CALLBACK Main_SearchEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The six own status names (index 0 offline to 5 waiting).
void Main_LoadStatusNames(void);
const char* Main_GetStatusName(int statusIndex);
// The tray icon of an own status index, loaded on first use; null for an
// index out of range or a missing icon.
HICON Main_GetStatusIcon(int statusIndex);

// WM_COMMAND of the main window.
LRESULT Main_OnCommand(HWND window, WPARAM wParam, LPARAM lParam);
// The own status in the tray and on the main window's status controls.
int Main_ShowOwnStatus(int statusIndex);
// Only for "http://" URLs: the URL and the form-encoded text open in the
// browser dialog (internal) or the user's browser. Returns 1.
int Main_OpenSearchUrl(const char* searchUrl, const char* text, int internal);

#endif
