// Whole windows in the skin's look: dialogs with the dialog skin, resizable
// top-level windows with the frame skin. A skinned window paints its own
// non-client area, is rounded, drags by its top 30 pixels and carries
// caption buttons.
#pragma once

#include <windows.h>

// Ids of the window look in the language-resource module.
enum {
    LOOK_TEXT_CLOSE = 192,
    LOOK_TEXT_MINIMISE = 6134,
    LOOK_BITMAP_GRIP = 3018,
    LOOK_BITMAP_MINIMISE = 3143,
    LOOK_BITMAP_CLOSE = 3147
};

// The top band that drags the window like a caption.
const int kLookCaptionBand = 30;
// The command id that asks a skinned window (WM_USER, low word of wParam)
// to minimise itself.
const int kLookMinimiseCommand = 40377;

// Called from the window's initialisation. 1, or 0 when the window is
// already skinned (nothing changes then).
int Look_SkinDialog(HWND dialog);
int Look_SkinFrameWindow(HWND window);

LRESULT CALLBACK Look_DialogWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK Look_FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The common tail of skinned dialog procedures: owner-drawn push buttons.
// Returns 0.
INT_PTR Look_DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// One child of a window being skinned: an old rich edit becomes a 2.0 one,
// and the own edition's word goes into the text. Returns 1.
BOOL CALLBACK Look_FixDlgChild(HWND child, LPARAM unused);
