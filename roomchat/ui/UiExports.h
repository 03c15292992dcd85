// Exports of RoomChat.dll that fill the window half: the skin store, the
// emoticon table, the chat settings and the owner's skinning callbacks.
#pragma once

#include "ChatApi.h"
#include "ChatLook.h"

CHATAPI int Chat_CheckSkinInitialized(void);
// kind 0-7 with the record of that kind (ChatSkinStore.h); other kinds are ignored.
CHATAPI void Chat_AddSkinItem(int kind, const void* record);
CHATAPI void Chat_CreateSkinFont(HDC dc);
CHATAPI void Chat_SetWaitWindowDefaultSize(int width, int height);
CHATAPI void Chat_SetChatWindowDefaultSize(int chat, int board, int member, int height);
CHATAPI void Chat_SetChatWindowMinSize(int chat, int board, int member, int height);
CHATAPI void Chat_SetSimpleModeMinSize(int width, int height);
CHATAPI void Chat_LoadImgList(void);
CHATAPI int Chat_RefreshChatSetting(void);
CHATAPI int SKIN_CHAT_SetMenuFunc(ChatMenuBuildFunc build, ChatMenuCommandFunc command);
CHATAPI int SKIN_CHAT_SetDlgFunc(ChatRegionFunc dialogRegion, ChatNcPaintFunc dialogNcPaint,
                                 ChatRegionFunc frameRegion, ChatNcPaintFunc frameNcPaint, ChatBitmapFunc loadBitmap,
                                 COLORREF captionButtonColor);
