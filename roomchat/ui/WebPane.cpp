#include "WebPane.h"

#include "AniGifRecords.h"
#include "ChatFolders.h"

#include <string>

HWND WebPane_Create(HWND owner, HWND window, const RECT& place, int controlId, size_t urlSize)
{
    if (!owner)
        return nullptr;
    const AniGif_CreateStruct record = {window, place.left, place.top, place.right - place.left,
                                        place.bottom - place.top, controlId, 0};
    HWND pane = reinterpret_cast<HWND>(
        SendMessageA(owner, WM_COMMAND, ANIGIF_CMD_CREATE, reinterpret_cast<LPARAM>(&record)));
    const std::string url = ChatFolder_ConfigValue("URL", "VeltaSpeak", urlSize);
    if (pane && !url.empty()) {
        const AniGif_ListStruct load = {window, pane, controlId, url.c_str(), nullptr, 1};
        SendMessageA(owner, WM_COMMAND, ANIGIF_CMD_LOADLIST, reinterpret_cast<LPARAM>(&load));
    }
    return pane;
}

void WebPane_Destroy(HWND owner, HWND window, int controlId)
{
    if (!owner)
        return;
    const AniGif_DestroyStruct record = {window, nullptr, controlId};
    SendMessageA(owner, WM_COMMAND, ANIGIF_CMD_DESTROY, reinterpret_cast<LPARAM>(&record));
}
