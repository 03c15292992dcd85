#include "ResString.h"

#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ServiceLink.h"
#include "SkinRes.h"
#include "TextReplace.h"

#include <cstdio>

namespace {

const int kRingSlots = 5;
// Edition texts and product name, as the profile reader cuts them.
const size_t kShortText = 40;

// Loads without expanding into a buffer of `size` bytes.
void LoadText(UINT id, char* buffer, size_t size)
{
    buffer[0] = '\0';
    HMODULE module = GetResourceHandle();
    if (!module || !LoadStringA(module, id, buffer, static_cast<int>(size)))
        buffer[0] = '\0';
}


}  // namespace

const char* Util_GetResString(UINT id, int expand)
{
    static char ring[kRingSlots][kResStringSize];
    static unsigned counter;
    char* slot = ring[counter++ % kRingSlots];
    LoadText(id, slot, kResStringSize);
    if (expand) {
        Util_ExpandProductName(slot, kResStringSize);
        Util_ApplyEditionWord(slot, kResStringSize);
    }
    return slot;
}

std::string Util_GetResStringWith(UINT id, const char* value)
{
    std::string text = Util_GetResString(id, 1);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value ? value : "");
    return text;
}

int Util_ExpandProductName(char* text, size_t size)
{
    // Read each time: the profile functions keep the file in memory anyway.
    char name[kShortText];
    Skin_GetTitle(name, sizeof(name));
    Util_ReplaceWord(text, size, "$(QPNAME)", name);
    return 1;
}

int Util_ApplyEditionWord(char* text, size_t size)
{
    if (!Config_IsOwnEdition())
        return 1;
    char word[10];
    char replacement[10];
    LoadText(IDS_EDITION_WORD, word, sizeof(word));
    LoadText(IDS_EDITION_WORD_OWN, replacement, sizeof(replacement));
    Util_ReplaceWord(text, size, word, replacement);
    return 1;
}

int Util_ExpandWindowText(HWND window)
{
    char text[512];
    GetWindowTextA(window, text, sizeof(text));
    Util_ExpandProductName(text, sizeof(text));
    SetWindowTextA(window, text);
    return 1;
}

void Util_InfoBox(HWND owner, UINT id)
{
    char text[kResStringSize];
    snprintf(text, sizeof(text), "%s", Util_GetResString(id, 1));
    MessageBoxA(owner, text, Util_GetResString(IDS_INFO_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

int Skin_GetTitle(char* buffer, size_t size)
{
    char fallback[kShortText];
    LoadText(IDS_PRODUCT_TITLE, fallback, sizeof(fallback));
    const size_t capped = size < kShortText ? size : kShortText;
    Util_ReadProfileString(Util_GetResourceInfPath(), "Default", "Title", fallback, buffer, capped);
    return 1;
}

int Skin_GetEditionName(char* buffer, size_t size)
{
    const size_t capped = size < kShortText ? size : kShortText;
    if (!Util_ReadProfileString(Util_GetResourceInfPath(), "Default", "Name", "", buffer, capped))
        Util_ReadProfileString(Util_GetResourceInfPath(), "Default", "Version", "", buffer, capped);
    return capped ? buffer[0] : 0;
}

int Config_IsVrelEdition(void)
{
    char name[kShortText];
    Skin_GetEditionName(name, sizeof(name));
    return lstrcmpiA(name, "VREL") == 0 ? 1 : 0;
}

int Util_IsJapaneseInterface(void)
{
    return lstrcmpiA(Util_GetResString(IDS_UI_LANGUAGE, 0), "Japanese") == 0 ? 1 : 0;
}
