#include "AddrBookStore.h"
#include "AddrBookColumns.h"

#include "AddrBookIds.h"
#include "FileUtil.h"
#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "Session.h"
#include "UrlId.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool g_Loaded;
std::string g_RdfPath;
std::string g_IniPath;

// The file names are fixed by the user at the first use.
void FixPaths(void)
{
    if (!g_RdfPath.empty())
        return;
    const char* folder = Util_GetUsersFolder(g_Session.GetAuthId());
    if (!folder || !*folder)
        return;
    g_RdfPath = std::string(folder) + "\\addressbook.rdf";
    g_IniPath = std::string(folder) + "\\addressbook.ini";
}

RDF_Resource BookList(int create)
{
    return RDF_GetSubResource(ADDRBOOK_BASE_URL, Util_GetResString(IDS_RES_RESULTLIST, 0), create);
}

RDF_Resource BuddyListRoot(void)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
}

bool HasText(const char* text)
{
    return text && *text;
}

int WriteBook(const char* path, void* context)
{
    FILE* file = fopen(path, "w+");
    if (!file)
        return 0;
    const int ok = AddrBook_WriteList(static_cast<RDF_Resource>(context), file);
    return (fclose(file) == 0 && ok) ? 1 : 0;
}

} // namespace

RDF_Resource AddrBook_Load(void)
{
    if (!g_Loaded) {
        FixPaths();
        if (!g_RdfPath.empty())
            RDF_LoadFile(g_RdfPath.c_str(), ADDRBOOK_BASE_URL);
        RDF_GetResource(RDFLib_GetDB(), ADDRBOOK_BASE_URL, 1);
        g_Loaded = true;
    }
    RDF_Resource list = BookList(1);
    if (!list)
        return nullptr;
    RDF_Cursor entries = RDF_GetChildren(list);
    while (RDF_Resource entry = RDF_Next(entries))
        RDF_SetProperty(entry, "PBuddyDirectories", "");
    RDF_DisposeCursor(entries);
    if (RDF_Resource root = BuddyListRoot())
        AddrBook_MergeBuddies(list, root, Util_GetResString(IDS_AB_BUDDY_PATH, 0));
    entries = RDF_GetChildren(list);
    while (RDF_Resource entry = RDF_Next(entries)) {
        const char* nick = RDF_GetProperty(entry, "NickName");
        if (HasText(nick))
            RDF_SetProperty(entry, "ABNickName", nick);
    }
    RDF_DisposeCursor(entries);
    return list;
}

RDF_Resource AddrBook_GetList(void)
{
    return g_Loaded ? BookList(0) : nullptr;
}

int AddrBook_IsLoaded(void)
{
    return g_Loaded ? 1 : 0;
}

void AddrBook_MergeBuddies(RDF_Resource list, RDF_Resource group, const char* path)
{
    if (!list || !group)
        return;
    const std::string here = path ? path : "";
    RDF_Cursor children = RDF_GetChildren(group);
    while (RDF_Resource child = RDF_Next(children)) {
        if (RDF_IsContainer(child)) {
            const char* name = RDF_GetProperty(child, "name");
            AddrBook_MergeBuddies(list, child, HasText(name) ? (here + "/" + name).c_str() : here.c_str());
            continue;
        }
        char id[512];
        AddrBook_GetUserId(child, id, sizeof id);
        RDF_SetProperty(child, "QPN", id);
        const char* previous = RDF_GetProperty(child, "PBuddyDirectories");
        std::string groups = HasText(previous) ? std::string(previous) + "," : std::string();
        groups += here;
        RDF_SetProperty(child, "PBuddyDirectories", groups.c_str());
        RDF_AppendChild(list, child);
    }
    RDF_DisposeCursor(children);
}

int AddrBook_GetUserId(RDF_Resource resource, char* buffer, size_t size)
{
    if (!buffer || !size)
        return 0;
    *buffer = '\0';
    if (!resource)
        return 0;
    char* id = Util_GetUserIdFromUrl(RDF_GetResourceId(resource));
    if (!id)
        return 0;
    const size_t length = strlen(id);
    const int found = length > 0 && length < size;
    if (found)
        memcpy(buffer, id, length + 1);
    free(id);
    return found;
}

const char* AddrBook_GetNickName(RDF_Resource resource)
{
    if (!g_Loaded)
        AddrBook_Load();
    return resource ? RDF_GetProperty(resource, "ABNickName") : nullptr;
}

const char* AddrBook_GetNotes(RDF_Resource resource)
{
    if (!g_Loaded)
        AddrBook_Load();
    return resource ? RDF_GetProperty(resource, "ABNotes") : nullptr;
}

int AddrBook_WriteList(RDF_Resource list, FILE* file)
{
    int ok = RDF_WriteListHeader(file);
    CStringPool pool;
    const AddrBookColumn* columns = AddrBook_GetColumns();
    RDF_Cursor entries = RDF_GetChildren(list);
    while (ok && list) {
        RDF_Resource entry = RDF_Next(entries);
        if (!entry)
            break;
        const char* href = pool.Escape(RDF_GetResourceId(entry));
        ok = href && fprintf(file, "<child href=\"%s\" ", href) > 0;
        for (int row = 0; ok && row < kAddrBookColumnCount; ++row) {
            const char* value = RDF_GetProperty(entry, columns[row].Key);
            if (!HasText(value))
                continue;
            const char* escaped = pool.Escape(value);
            ok = escaped && fprintf(file, "%s=\"%s\" ", columns[row].Key, escaped) > 0;
        }
        ok = ok && fputs("/>\n", file) >= 0;
    }
    RDF_DisposeCursor(entries);
    ok = ok && RDF_WriteListFooter(file);
    return ok && !ferror(file);
}

int AddrBook_WriteFile(const char* path)
{
    RDF_Resource list = AddrBook_GetList();
    if (!list || !path || !*path)
        return 0;
    return Util_ReplaceFile(path, WriteBook, list, 0);
}

int AddrBook_Save(void)
{
    FixPaths();
    if (g_RdfPath.empty())
        return 0;
    // A read-only book would refuse the replace.
    const DWORD attributes = GetFileAttributesA(g_RdfPath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(g_RdfPath.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return AddrBook_WriteFile(g_RdfPath.c_str());
}

int AddrBook_ImportFile(const char* path)
{
    RDF_Resource list = AddrBook_GetList();
    if (!list || !path || !*path)
        return -1;
    std::string text;
    {
        FILE* file = fopen(path, "rb");
        if (!file)
            return -1;
        char chunk[4096];
        size_t read;
        while ((read = fread(chunk, 1, sizeof chunk, file)) > 0)
            text.append(chunk, read);
        fclose(file);
    }
    // Read apart from the store: the file's entries land below its own base,
    // so no value of it reaches a user resource unless copied below.
    const std::string base = std::string("file://") + path;
    RDF_Resource root = RDF_MakePeerResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    RDF_Resource imported = root ? RDF_GetResultList(root) : nullptr;
    if (!imported)
        return -1;
    const std::string prefix = base + "#";
    const AddrBookColumn* columns = AddrBook_GetColumns();
    int count = 0;
    RDF_Cursor children = RDF_GetChildren(imported);
    while (RDF_Resource child = RDF_Next(children)) {
        const char* id = RDF_GetResourceId(child);
        if (strncmp(id, prefix.c_str(), prefix.size()) != 0 || strncmp(id + prefix.size(), "pmtp://", 7) != 0)
            continue;
        RDF_Resource entry = RDF_GetResource(RDFLib_GetDB(), id + prefix.size(), 1);
        if (!entry)
            continue;
        // The details the user keeps, never the live status or the groups,
        // which the buddy list owns.
        for (int row = 1; row < kAddrBookColumnCount; ++row) {
            if (strcmp(columns[row].Key, "PBuddyDirectories") == 0)
                continue;
            const char* value = RDF_GetProperty(child, columns[row].Key);
            if (HasText(value))
                RDF_SetProperty(entry, columns[row].Key, value);
        }
        RDF_AppendChild(list, entry);
        ++count;
    }
    RDF_DisposeCursor(children);
    RDF_RemoveChildren(imported);
    return count;
}

const char* AddrBook_GetRdfPath(void)
{
    FixPaths();
    return g_RdfPath.c_str();
}

const char* AddrBook_GetIniPath(void)
{
    FixPaths();
    return g_IniPath.c_str();
}

void AddrBook_Reset(void)
{
    if (RDF_Resource list = BookList(0))
        RDF_RemoveChildren(list);
    g_Loaded = false;
    g_RdfPath.clear();
    g_IniPath.clear();
}
