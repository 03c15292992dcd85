#include "BuddyTreeFile.h"

#include "FileChooser.h"
#include "FileUtil.h"
#include "LangResIds.h"
#include "MainCmdIds.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kMaxDepth = 32;
const char kFolderSection[] = "PBuddyFile";
const char kFolderKey[] = "InitDir";

RDF_Resource BuddyListRoot(int create)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 1), create);
}

RDF_Resource CopyTree(RDF_Resource folder, int depth)
{
    if (!folder || depth > kMaxDepth)
        return nullptr;
    RDF_Cursor children = RDF_GetChildren(folder);
    if (!children)
        return nullptr;
    RDF_Resource copy = RDF_MakeTempResource();
    if (!copy) {
        RDF_DisposeCursor(children);
        return nullptr;
    }
    RDF_Cursor names = RDF_GetArcLabels(folder);
    while (RDF_Resource label = names ? RDF_Next(names) : nullptr) {
        const char* name = RDF_GetResourceId(label);
        const char* value = name ? RDF_GetProperty(folder, name) : nullptr;
        if (name && *name && value && *value)
            RDF_SetProperty(copy, name, value);
    }
    if (names)
        RDF_DisposeCursor(names);
    while (RDF_Resource child = RDF_Next(children)) {
        if (RDF_IsContainer(child)) {
            if (RDF_Resource sub = CopyTree(child, depth + 1))
                RDF_AppendChild(copy, sub);
        } else {
            RDF_AppendChild(copy, child);
        }
    }
    RDF_DisposeCursor(children);
    return copy;
}

int WriteTree(const char* path, void*)
{
    FILE* file = fopen(path, "w");
    if (!file)
        return 0;
    int ok = RDF_WriteListHeader(file);
    RDF_Resource root = BuddyListRoot(0);
    RDF_Cursor children = root ? RDF_GetChildren(root) : nullptr;
    while (RDF_Resource child = children && ok ? RDF_Next(children) : nullptr)
        ok = RDF_WriteListItem(child, file, RDF_WRITE_NICKNAME | RDF_WRITE_NAME | RDF_WRITE_TYPE, "PBuddy");
    if (children)
        RDF_DisposeCursor(children);
    ok = ok && RDF_WriteListFooter(file) && !ferror(file);
    return fclose(file) == 0 && ok;
}

// The file dialog with the buddy-list filter, starting in the folder used
// last: 1 with the chosen path.
bool ChooseFile(HWND owner, bool save, char* path, size_t size)
{
    char folder[MAX_PATH] = "";
    Util_ReadIniString(kFolderSection, kFolderKey, "", folder, sizeof folder);
    FileChoice choice;
    choice.Owner = owner;
    choice.Save = save;
    choice.Filters = {{Util_GetResString(IDS_CMD_FILTER_BUDDIES, 1), "*.rdf"},
                      {Util_GetResString(IDS_CMD_FILTER_ALL, 1), "*.*"}};
    choice.Folder = folder;
    if (!Util_ChooseFile(choice, path, size))
        return false;
    Util_WriteIniString(kFolderSection, kFolderKey, path);
    return true;
}

void Tell(HWND owner, UINT textId)
{
    const std::string text = Util_GetResString(textId, 1);
    MessageBoxA(owner, text.c_str(), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONWARNING);
}

}  // namespace

RDF_Resource Main_CopyResourceTree(RDF_Resource folder)
{
    return CopyTree(folder, 0);
}

int Main_ImportBuddyTreeFile(const char* path)
{
    if (!path || !*path)
        return 0;
    size_t length = 0;
    char* text = Util_ReadWholeFile(path, &length);
    if (!text)
        return 0;
    // Reading a document fills the store under the ids it names: one that
    // names the list's root would change the list before anything is
    // checked, so it is refused whole.
    const std::string rootId = Util_GetResString(IDS_RES_BUDDYLIST, 1);
    const bool namesRoot = strstr(text, ("\"" + rootId + "\"").c_str()) != nullptr;
    const std::string base = std::string("file://") + path;
    RDF_Resource document = namesRoot ? nullptr : RDF_MakeResource(base.c_str(), text, static_cast<ptrdiff_t>(length));
    free(text);
    RDF_Resource list = document ? RDF_GetResultList(document) : nullptr;
    if (!list || RDF_CountChildren(list) == 0)
        return 0;
    RDF_Resource root = BuddyListRoot(1);
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
        RDF_Resource added = RDF_IsContainer(child) ? Main_CopyResourceTree(child) : child;
        if (added)
            RDF_AppendChild(root, added);
    }
    if (children)
        RDF_DisposeCursor(children);
    return 1;
}

int Main_ExportBuddyTreeFile(const char* path)
{
    return path && *path && Util_ReplaceFile(path, WriteTree, nullptr, 0) ? 1 : 0;
}

int ImportBuddyTree(HWND owner)
{
    char path[MAX_PATH];
    if (!ChooseFile(owner, false, path, sizeof path))
        return 0;
    if (Main_ImportBuddyTreeFile(path))
        return 1;
    Tell(owner, IDS_CMD_IMPORT_REFUSED);
    return 0;
}

int ExportBuddyTree(HWND owner)
{
    char path[MAX_PATH];
    if (!ChooseFile(owner, true, path, sizeof path))
        return 0;
    if (Main_ExportBuddyTreeFile(path))
        return 1;
    Tell(owner, IDS_CMD_EXPORT_FAILED);
    return 0;
}
