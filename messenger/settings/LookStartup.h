// The skin's start-up as the program runs it: the skin document and the
// dialog and frame skins, then everything that draws with them.
#pragma once

// Skin_Initialize, then the drawing helpers' branding link, the caption
// buttons' face colour and the web library's dialog painters. Returns 1.
int Look_Initialize(void);
