// What the login and auth-check windows share: the skinned look (layout,
// region, painting), dragging by the top band, the logo and id label, the
// bar buttons and the recent-ids menu.
#pragma once

#include "LoginRecentIds.h"
#include "SkinLayout.h"

#include <windows.h>

#include <cstddef>

// What the windows read of the id and password fields, terminator
// included.
const size_t kLoginIdSize = 100;
const size_t kLoginPasswordSize = 36;

struct LoginLook {
    SkinWindow Skin;
    // The painted client area; controls that show the window through take
    // it as their brush.
    HBITMAP Face;
    HBRUSH FaceBrush;
};

// Subclasses the window with Login_FrameWndProc, sets the title, loads the
// skin with `loadSkin`, creates its controls and gives the window the skin's
// region and size. Returns the number of skin items.
int LoginLook_Apply(HWND dialog, LoginLook* look, int (*loadSkin)(SkinWindow*), const char* title);
// Frees the skin and the face; the window keeps its region.
void LoginLook_Release(LoginLook* look);
// The login logo and the id label of the edition.
void LoginLook_ShowBrand(HWND dialog);

// Painting and control colours; true when the message was handled, with
// the dialog procedure's return value in *result.
bool LoginLook_OnMessage(HWND dialog, LoginLook* look, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

LRESULT CALLBACK Login_FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Every child with one of the ids: the skin lays its own buttons over the
// template's under the same ids, and both must follow.
void LoginLook_EnableButtons(HWND dialog, const int* ids, size_t count, BOOL enable);

// The recent-ids menu: one item per non-empty slot (commands 40194 on, in
// slot order), a separator after them, and the new-account item (1008).
HMENU LoginLook_BuildRecentMenu(const RecentIds* ids);
// Opens it right-aligned under the bottom-right corner of control 1088;
// the choice comes to the dialog as WM_COMMAND.
void LoginLook_TrackRecentMenu(HWND dialog, const RecentIds* ids);

// Text of the control, at most size - 1 characters. The length in the
// control, which may be more than fits.
size_t LoginLook_GetText(HWND dialog, int id, char* buffer, size_t size);
