#include "ServerPurge.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "Base64.h"
#include "MainState.h"
#include "PresenceIds.h"
#include "ResString.h"
#include "rdflib.h"

int Main_CheckPurge(RDF_Resource reply)
{
    const char* purge = reply ? RDF_GetProperty(reply, "purge") : nullptr;
    if (!purge || purge[0] != '1')
        return 0;
    const char* text = RDF_GetProperty(reply, "purgetext");
    char* decoded = nullptr;
    if (text && *text) {
        decoded = static_cast<char*>(malloc(strlen(text) / 4 * 3 + 1));
        // A text that does not decode counts as none: the own notice is
        // shown rather than nothing.
        if (decoded && Base64_Decode(text, decoded) <= 0) {
            free(decoded);
            decoded = nullptr;
        }
    }
    Main_SetServerNotice(decoded ? decoded : Util_GetResString(IDS_PURGE_NOTICE, 1));
    free(decoded);
    if (HWND window = Main_GetWindow())
        DestroyWindow(window);
    return 1;
}
