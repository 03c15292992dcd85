#include "ProgramCommands.h"

#include "rdflib.h"

#include <cstring>
#include <string>

namespace {

// A folder that holds itself would never end.
const int kMaxDepth = 16;

bool StartsWithNoCase(const char* text, const char* prefix)
{
    return text && _strnicmp(text, prefix, strlen(prefix)) == 0;
}

// "\t" written as two characters in the document separates the accelerator.
std::string MenuText(const char* name)
{
    std::string text = name;
    for (size_t at = text.find("\\t"); at != std::string::npos; at = text.find("\\t", at + 1))
        text.replace(at, 2, "\t");
    return text;
}

void Build(HMENU menu, int* nextId, RDF_Resource folder, const char* currentUrl, int depth)
{
    RDF_Cursor children = depth <= kMaxDepth ? RDF_GetChildren(folder) : nullptr;
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
        const char* name = RDF_GetResourceName(RDFLib_GetDB(), child);
        const char* url = RDF_GetPropertyUrl(child, "url");
        const char* type = RDF_GetProperty(child, "type");
        const bool named = name && *name;
        if (RDF_IsContainer(child) && named) {
            HMENU sub = CreatePopupMenu();
            if (!sub)
                continue;
            Build(sub, nextId, child, currentUrl, depth + 1);
            AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), MenuText(name).c_str());
            continue;
        }
        if (StartsWithNoCase(type, "SEPARATOR")) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (!named || !url || !*url)
            continue;
        UINT flags = MF_STRING;
        if (StartsWithNoCase(type, "MENUBARBREAK"))
            flags |= MF_MENUBARBREAK;
        if (currentUrl && strcmp(url, currentUrl) == 0)
            flags |= MF_CHECKED;
        const int id = (*nextId)++;
        AppendMenuA(menu, flags, static_cast<UINT_PTR>(id), MenuText(name).c_str());
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(child);
        SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &info);
    }
    if (children)
        RDF_DisposeCursor(children);
}

}  // namespace

void BuildMenuFromRdf(HMENU menu, int* nextId, RDF_Resource folder, const char* currentUrl)
{
    if (menu && nextId && folder)
        Build(menu, nextId, folder, currentUrl, 0);
}
