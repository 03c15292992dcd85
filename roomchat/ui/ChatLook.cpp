#include "ChatLook.h"

#include "ChatDraw.h"

namespace {

HINSTANCE g_module;
HMODULE g_language;
ChatLook g_look;

}  // namespace

void ChatLook_SetModules(HINSTANCE module, HMODULE language)
{
    g_module = module;
    g_language = language;
    Chat_CreatePalette();
}

void ChatLook_Release(void)
{
    Chat_DeletePalette();
    Chat_DeleteGuiFont();
    g_language = nullptr;
}

HINSTANCE ChatLook_Module(void)
{
    return g_module;
}

HMODULE ChatLook_Language(void)
{
    return g_language ? g_language : g_module;
}

void ChatLook_SetDlgFunc(ChatRegionFunc dialogRegion, ChatNcPaintFunc dialogNcPaint, ChatRegionFunc frameRegion,
                        ChatNcPaintFunc frameNcPaint, ChatBitmapFunc loadBitmap, COLORREF captionButtonColor)
{
    g_look.DialogRegion = dialogRegion;
    g_look.DialogNcPaint = dialogNcPaint;
    g_look.FrameRegion = frameRegion;
    g_look.FrameNcPaint = frameNcPaint;
    g_look.LoadBitmap = loadBitmap;
    g_look.CaptionButtonColor = captionButtonColor;
}

void ChatLook_SetMenuFunc(ChatMenuBuildFunc build, ChatMenuCommandFunc command)
{
    g_look.BuildMenu = build;
    g_look.MenuCommand = command;
}

const ChatLook& ChatLook_Get(void)
{
    return g_look;
}
