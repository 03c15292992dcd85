#include "UiExports.h"

#include "ChatSettings.h"
#include "ChatSkinStore.h"
#include "Emoticons.h"

CHATAPI int Chat_CheckSkinInitialized(void)
{
    return ChatSkin_Store() ? 1 : 0;
}

CHATAPI void Chat_AddSkinItem(int kind, const void* record)
{
    ChatSkin_Ensure()->AddItem(kind, record);
}

CHATAPI void Chat_CreateSkinFont(HDC dc)
{
    ChatSkin_Ensure()->CreateFonts(dc);
}

CHATAPI void Chat_SetWaitWindowDefaultSize(int width, int height)
{
    ChatSkinSizes& sizes = ChatSkin_Ensure()->Sizes();
    sizes.WaitDefaultWidth = width;
    sizes.WaitDefaultHeight = height;
}

CHATAPI void Chat_SetChatWindowDefaultSize(int chat, int board, int member, int height)
{
    ChatSkinSizes& sizes = ChatSkin_Ensure()->Sizes();
    sizes.ChatWidth = chat;
    sizes.BoardWidth = board;
    sizes.MemberWidth = member;
    sizes.ChatHeight = height;
}

CHATAPI void Chat_SetChatWindowMinSize(int chat, int board, int member, int height)
{
    ChatSkinSizes& sizes = ChatSkin_Ensure()->Sizes();
    sizes.MinChatWidth = chat;
    sizes.MinBoardWidth = board;
    sizes.MinMemberWidth = member;
    sizes.MinHeight = height;
}

CHATAPI void Chat_SetSimpleModeMinSize(int width, int height)
{
    ChatSkinSizes& sizes = ChatSkin_Ensure()->Sizes();
    sizes.SimpleMinWidth = width;
    sizes.SimpleMinHeight = height;
}

CHATAPI void Chat_LoadImgList(void)
{
    Emoticon_LoadTable();
}

CHATAPI int Chat_RefreshChatSetting(void)
{
    CChatSettings* settings = ChatSettings_Get();
    return settings ? settings->Load() : 0;
}

CHATAPI int SKIN_CHAT_SetMenuFunc(ChatMenuBuildFunc build, ChatMenuCommandFunc command)
{
    ChatLook_SetMenuFunc(build, command);
    return 1;
}

CHATAPI int SKIN_CHAT_SetDlgFunc(ChatRegionFunc dialogRegion, ChatNcPaintFunc dialogNcPaint,
                                 ChatRegionFunc frameRegion, ChatNcPaintFunc frameNcPaint, ChatBitmapFunc loadBitmap,
                                 COLORREF captionButtonColor)
{
    ChatLook_SetDlgFunc(dialogRegion, dialogNcPaint, frameRegion, frameNcPaint, loadBitmap, captionButtonColor);
    return 1;
}
