// The banner band of the main window (control 40102): an animated image
// window over the default banner picture that runs the service's banner
// list as a slideshow. Its displays and clicks go to the advertisement log
// through commands 40362 and 40361.
#pragma once

#include <windows.h>

class CAniGifWnd;

HWND Main_CreateBanner(HWND parent, int controlId);
// The banner's object, null before the band was made.
CAniGifWnd* Main_GetBanner(void);
