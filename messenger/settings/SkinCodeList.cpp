#include "SkinCodeList.h"

#include "SkinGeometry.h"
#include "SkinText.h"

#include "ProgramFolders.h"
#include "rdflib.h"

#include <new>
#include <string>

size_t Skin_LoadCodeList(const char* resourceId, Skin_CodeEntry** list)
{
    if (!list)
        return 0;
    *list = nullptr;
    RDF_DB db = RDFLib_GetDB();
    RDF_Resource container = db && resourceId ? RDF_GetResource(db, resourceId, 0) : nullptr;
    const size_t children = container ? RDF_CountChildren(container) : 0;
    if (!children)
        return 0;
    Skin_CodeEntry* entries = new (std::nothrow) Skin_CodeEntry[children + 1]();
    if (!entries)
        return 0;
    size_t count = 1;
    RDF_Cursor cursor = RDF_GetChildren(container);
    // The children counted are the most that are filled, whatever the cursor
    // still yields.
    while (count <= children) {
        RDF_Resource child = RDF_Next(cursor);
        if (!child)
            break;
        Skin_CodeEntry& entry = entries[count];
        entry.Code = Skin_ParseDecimal(RDF_GetProperty(child, "Code"));
        if (entry.Code == 0)
            entry.Code = static_cast<int32_t>(static_cast<uint32_t>(entries[count - 1].Code) + 1u);
        Skin_CopyText(entry.Name, sizeof(entry.Name), RDF_GetProperty(child, "name"));
        ++count;
    }
    RDF_DisposeCursor(cursor);
    *list = entries;
    return count;
}

void Skin_FreeCodeList(Skin_CodeEntry* list)
{
    delete[] list;
}

int Skin_LoadLocalRdf(void)
{
    RDF_LoadFile((std::string(Util_GetModuleFolder()) + "\\Local.rdf").c_str(), "file://LOCALRDF");
    return 1;
}
