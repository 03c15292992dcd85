// The whiteboard canvas: the child window of a room window on which the
// members draw. It holds the drawing state (tool, width, style, colours,
// font, the shape in progress, the selection) and paints the current page.
#pragma once

#include "BoardHost.h"

#include <windows.h>

extern const char WB_CANVAS_CLASS[];  // "WBCanvasWindowClass"

bool WBCanvas_Register(HINSTANCE instance);
// The canvas of the room as control id; null when it cannot be made.
HWND WBCanvas_Create(HWND room, int id, CBoardHost* host);

// The drawing values the room's palette sets.
struct WbDrawing {
    int Thick = 1;
    int Style = 0;
    COLORREF Color = 0;
    COLORREF Fill = 0;
    LOGFONTA Font{};
};
WbDrawing* WBCanvas_Drawing(HWND canvas);
// The board's current tool; -1 without a canvas.
int WBCanvas_Tool(HWND canvas);
// The background of a page (0-based); null when none is loaded.
HBITMAP WBCanvas_Background(HWND canvas, int page);
// The room's command to add a page: asks the title; true when added.
bool WBCanvas_AddPage(HWND canvas);
// Tells the room that the current page takes the picture at the URL as its
// background ("wbimgdown"); every member, this one too, then fetches it.
void WBCanvas_ShareBackground(HWND canvas, const char* url);
// The room window's whiteboard commands (its page box, page buttons, edit
// and picture menus, pages added, backgrounds downloaded); false for any
// other command.
bool WBCanvas_RoomCommand(HWND room, int id, int code, LPARAM lParam);
