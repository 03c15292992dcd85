// The main window's commands for the animated-image windows of other
// modules (records of AniGifRecords.h, read during the call).
#include "ProgramCommands.h"

#include "AniGifWnd.h"
#include "MainMessages.h"

LRESULT Main_RunAniGifCommand(HWND window, UINT id, LPARAM lParam)
{
    switch (id) {
    case ANIGIF_CMD_CREATE:
        if (const AniGif_CreateStruct* record = Main_RecordParam<const AniGif_CreateStruct*>(lParam))
            return reinterpret_cast<LRESULT>(AniGif_CreateFromStruct(record));
        return 1;
    case ANIGIF_CMD_LOADLIST:
        AniGif_LoadList(window, WM_COMMAND, ANIGIF_CMD_LISTREPLY, Main_RecordParam<const AniGif_ListStruct*>(lParam));
        return 1;
    case ANIGIF_CMD_LISTREPLY:
        AniGif_StartList(Main_RecordParam<const AniGif_ListReplyStruct*>(lParam));
        return 1;
    case ANIGIF_CMD_DESTROY:
        if (const AniGif_DestroyStruct* record = Main_RecordParam<const AniGif_DestroyStruct*>(lParam))
            AniGif_Destroy(record->Parent, record->Window, record->ControlId);
        return 1;
    default:
        return 0;
    }
}
