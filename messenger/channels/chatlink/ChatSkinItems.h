// The current skin's chat look, read from its "SKIN:" resources and handed
// to RoomChat's skin store: window sizes, drawn items, control places,
// button faces and colours.
#pragma once

#include <windows.h>

// The library's calls that take the look; a missing one is skipped.
struct ChatSkinCalls {
    void (*AddItem)(int kind, const void* record);
    void (*SetChatWindowDefaultSize)(int chat, int board, int member, int height);
    void (*SetChatWindowMinSize)(int chat, int board, int member, int height);
    void (*SetSimpleModeMinSize)(int width, int height);
    void (*SetWaitWindowDefaultSize)(int width, int height);
};

// Every size and item of the store's skin resources, in the library's
// order: sizes, dividers, chat items, chat controls, waiting-room size and
// items, button faces, colours. Bitmaps go to the library with the items.
void ChatLink_LoadChatSkin(const ChatSkinCalls& calls);
