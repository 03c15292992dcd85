// Attach and detach of the window half of RoomChat.
#include "RoomView.h"

#include "ChatLook.h"
#include "ChatSettings.h"
#include "ChatSkinStore.h"
#include "Emoticons.h"
#include "SkinRes.h"

#include <commctrl.h>

bool RoomUi_Attach(HINSTANCE library)
{
    ChatLook_SetModules(library, GetResourceHandle());
    ChatSettings_Create();
    INITCOMMONCONTROLSEX controls = {sizeof controls,
                                     ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS |
                                         ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return true;
}

void RoomUi_Detach()
{
    ChatSkin_Release();
    ChatSettings_Destroy();
    Emoticon_ResetTable();
    ChatLook_Release();
}
