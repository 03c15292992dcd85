// What the main window takes from the skin and from Skin.ini: its minimum
// size, its place on the screen, the caption icon and the round corners.
#pragma once

// Returns 1.
int Skin_GetMainMinSize(int* width, int* height);
// The saved place ([Default] NX, NY, NW, NH of the program ini), moved back
// onto the screen when it does not fit. Returns 1.
int Skin_GetMainWindowRect(int* x, int* y, int* width, int* height);
int Skin_GetDrawCapIcon(void);
int Skin_GetChannelIconOffset(void);
// Skin.ini [RoundInfo] Width and Height, read once; true when both are
// above 0.
bool Skin_GetRoundInfo(int* width, int* height);
