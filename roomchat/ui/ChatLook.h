// Library-wide state of the room windows: the language-resource module
// every dialog, menu, bitmap and text comes from, and the skinning values
// and menu callbacks the main program hands over.
#pragma once

#include <windows.h>

typedef void (*ChatRegionFunc)(HWND window);
typedef void (*ChatNcPaintFunc)(HWND window, int active);
typedef HBITMAP (*ChatBitmapFunc)(int id);
typedef int (*ChatMenuBuildFunc)(HMENU menu, const char* resource);
typedef void (*ChatMenuCommandFunc)(HWND window, HMENU menu, int command, int count, const char* userId);

struct ChatLook {
    ChatRegionFunc DialogRegion;
    ChatNcPaintFunc DialogNcPaint;
    ChatRegionFunc FrameRegion;
    ChatNcPaintFunc FrameNcPaint;
    ChatBitmapFunc LoadBitmap;
    COLORREF CaptionButtonColor;
    ChatMenuBuildFunc BuildMenu;
    ChatMenuCommandFunc MenuCommand;
};

// Called when the library is attached and detached: the module instance,
// the language-resource module and the palette.
void ChatLook_SetModules(HINSTANCE module, HMODULE language);
void ChatLook_Release(void);
HINSTANCE ChatLook_Module(void);
// The language-resource module; the library's own module when none was set.
HMODULE ChatLook_Language(void);

// The values of SKIN_CHAT_SetDlgFunc and SKIN_CHAT_SetMenuFunc.
void ChatLook_SetDlgFunc(ChatRegionFunc dialogRegion, ChatNcPaintFunc dialogNcPaint, ChatRegionFunc frameRegion,
                        ChatNcPaintFunc frameNcPaint, ChatBitmapFunc loadBitmap, COLORREF captionButtonColor);
void ChatLook_SetMenuFunc(ChatMenuBuildFunc build, ChatMenuCommandFunc command);
const ChatLook& ChatLook_Get(void);
