// RoomChat.dll's attach and detach.
#include "ChatLibrary.h"
#include "RoomView.h"

namespace {

HMODULE g_RichEdit;
HMODULE g_UrlWatch;
HMODULE g_QpAuto;

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        ChatLib_Attach(instance);
        g_RichEdit = LoadLibraryA("RICHED20.DLL");
        if (!g_RichEdit)
            return FALSE;
        g_UrlWatch = LoadLibraryA("UrlWatch.dll");
        g_QpAuto = LoadLibraryA("QpAuto.dll");
        if (!RoomUi_Attach(instance)) {
            FreeLibrary(g_RichEdit);
            return FALSE;
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        RoomUi_Detach();
        FreeLibrary(g_RichEdit);
        if (g_UrlWatch)
            FreeLibrary(g_UrlWatch);
        if (g_QpAuto)
            FreeLibrary(g_QpAuto);
    }
    return TRUE;
}
