// The skin's start-up step and the dialog and frame skins of the run.
#include "SkinDocument.h"
#include "SkinImages.h"
#include "SkinLayout.h"

#include "SkinRes.h"
#include "rdflib.h"

#include <string.h>

#include <string>

namespace {

const int kChatSkinResource = 3624;
const char kChatSkinBase[] = "QP://CHATSKINRDF";

SkinWindow g_Dialog1Skin;
SkinWindow g_Dialog2Skin;

// The language module's own chat skin, for skins that bring none.
void LoadBuiltinChatSkin(void)
{
    HMODULE module = GetResourceHandle();
    HRSRC found = module ? FindResourceA(module, MAKEINTRESOURCEA(kChatSkinResource), "RDF") : nullptr;
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* text = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!text)
        return;
    // The resource need not end in a terminator; its text stops at the
    // first one or at its size.
    const size_t length = strnlen(text, SizeofResource(module, found));
    RDF_MakeResource(kChatSkinBase, text, static_cast<ptrdiff_t>(length));
}

} // namespace

int Skin_Initialize(void)
{
    const char* folder = Skin_GetSkinDir();
    if (*folder)
        Skin_LoadDocument((std::string(folder) + "\\Skin.rdf").c_str(), SKIN_DOCUMENT_BASE);
    if (!RDF_GetResource(RDFLib_GetDB(), "SKIN:WAITDEFSIZE", 0))
        LoadBuiltinChatSkin();
    Skin_LoadDialog1Skin(&g_Dialog1Skin);
    Skin_LoadDialog2Skin(&g_Dialog2Skin);
    return 1;
}

SkinWindow* Skin_GetDialog1Skin(void)
{
    return &g_Dialog1Skin;
}

SkinWindow* Skin_GetDialog2Skin(void)
{
    return &g_Dialog2Skin;
}
