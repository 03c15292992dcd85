// The font colour popup of a room (button 52026): fifteen colours, a
// button that opens the colour dialog, and Cancel. It closes at the next
// click, wherever it lands.
#pragma once

#include <windows.h>

class CChatSettings;

// Opens the popup under the button; the chosen colour goes into the
// settings' FontColor, which are saved, and the room's button 52026 is
// redrawn. Null when it cannot be made.
HWND ColourPalette_Open(HWND room, HWND button, CChatSettings* settings);
