// The records that other modules pass in lParam with the messenger's main
// window commands for animated-image windows. Both sides build from this
// one layout: handles and texts are pointers, every number is a 32-bit int.
// The records stay the sender's and are read only during the call.
#pragma once

#include <windows.h>

struct RDF_ResourceStruct;

enum {
    ANIGIF_CMD_CREATE = 40560,
    ANIGIF_CMD_LOADLIST = 40561,
    ANIGIF_CMD_LISTREPLY = 40562,
    ANIGIF_CMD_DESTROY = 40563
};

// 40560: creates the window, or moves the one registered for the same
// parent and control id; the command's result is the window.
struct AniGif_CreateStruct {
    HWND Parent;
    int X;
    int Y;
    int Width;
    int Height;
    int ControlId;
    int AutoSize;  // hidden until a picture sizes it
};

// 40561: the slide list at ListUrl (or the RDF text InlineRdf, read under
// that URL) runs in the matching window, looping.
struct AniGif_ListStruct {
    HWND Parent;
    HWND Window;
    int ControlId;
    const char* ListUrl;
    const char* InlineRdf;
    int Reserved;
};

// 40562: the list of a 40561 request arrived.
struct AniGif_ListReplyStruct {
    HWND Parent;
    HWND Window;
    int ControlId;
    int Reserved;
    RDF_ResourceStruct* List;
};

// 40563: removes the matching window's object; null fields match anything,
// all three null match nothing.
struct AniGif_DestroyStruct {
    HWND Parent;
    HWND Window;
    int ControlId;
};
