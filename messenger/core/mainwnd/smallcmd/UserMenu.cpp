#include "UserMenu.h"

#include "MainCmdIds.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const long kLastCommandId = 0xFFFF;

// A whole decimal command id, else 0.
UINT CommandIdOf(const char* text)
{
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    const long id = strtol(text, &end, 10);
    return *end == '\0' && id > 0 && id <= kLastCommandId ? static_cast<UINT>(id) : 0;
}

}  // namespace

int Main_AppendUserMenuItems(HMENU menu, const char* path)
{
    if (!menu || !path || !*path)
        return 0;
    const std::string base = std::string("file://") + path;
    RDF_Resource document = RDF_LoadFile(path, base.c_str());
    RDF_Resource list = document ? RDF_GetResultList(document) : nullptr;
    RDF_Cursor children = list ? RDF_GetChildren(list) : nullptr;
    if (!children)
        return 0;
    const std::string hidden = Util_GetResString(IDS_USERMENU_HIDDEN_ID, 0);
    int added = 0;
    while (RDF_Resource entry = RDF_Next(children)) {
        const char* id = RDF_GetResourceId(entry);
        if (id && hidden == id)
            continue;
        const char* name = RDF_GetProperty(entry, "name");
        const UINT command = CommandIdOf(RDF_GetProperty(entry, "CmdID"));
        if (name && *name && command && AppendMenuA(menu, MF_STRING, command, name))
            ++added;
    }
    RDF_DisposeCursor(children);
    return added;
}

const char* Main_GetUserMenuPath(void)
{
    static std::string path;
    path = std::string(Util_GetModuleFolder()) + "\\MyMenu.rdf";
    return path.c_str();
}
