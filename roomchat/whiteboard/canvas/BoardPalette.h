// The room window's five whiteboard buttons (tool, width or font, style or
// colour, pen colour, fill colour): how many show for a tool, their faces,
// and the palettes and dialogs they open.
#pragma once

#include <windows.h>

extern const char WB_PALETTE_CLASS[];  // "WBToolWindowClass"
const int WB_PALETTE_FIRST_ENTRY = 6095;

// The bitmap a button (0-4) shows for the tool; 0 for none.
int WBP_ButtonFace(int tool, int button);
// Shows the buttons the tool uses and hides the others.
void WBP_ShowButtons(HWND room, int tool);
// What the button offers for the canvas's tool: a palette that picks the
// tool, width or style at the next click, or the colour or font dialog.
void WBP_Open(HWND room, int button);
