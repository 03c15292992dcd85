// The import and export commands: a file dialog, then the store's work.
#include "AddrBookWindow.h"
#include "AddrBookIds.h"
#include "AddrBookStore.h"

#include "FileChooser.h"
#include "LangResIds.h"
#include "MainPanes.h"
#include "ProgramIni.h"
#include "ResString.h"

#include <string>

namespace {

bool ChooseFile(HWND owner, bool save, char* path, size_t size)
{
    char folder[MAX_PATH];
    Util_ReadDefaultString("PBuddyFile", "InitDir", folder, sizeof folder);
    FileChoice choice;
    choice.Owner = owner;
    choice.Save = save;
    choice.Filters = {{Util_GetResString(IDS_AB_FILTER_RDF, 0), "*.rdf"},
                      {Util_GetResString(IDS_AB_FILTER_ALL, 0), "*.*"}};
    choice.Folder = folder;
    choice.DefaultExtension = "rdf";
    return Util_ChooseFile(choice, path, size) != 0;
}

} // namespace

int AddrBook_Import(HWND owner)
{
    if (!AddrBook_GetList())
        return 0;
    char path[MAX_PATH] = "";
    if (!ChooseFile(owner, false, path, sizeof path))
        return 0;
    if (AddrBook_ImportFile(path) < 0) {
        MessageBoxA(owner, Util_GetResString(IDS_AB_IMPORT_FAILED, 0), Util_GetResString(IDS_BOX_CAPTION, 1),
                    MB_OK | MB_ICONWARNING);
        return 0;
    }
    // The window shows the new entries once made again; its end saves them.
    if (HWND window = AddrBook_GetWindow()) {
        const bool visible = IsWindowVisible(window) != 0;
        DestroyWindow(window);
        AddrBook_Show(owner, visible);
    }
    return 1;
}

int AddrBook_Export(HWND owner)
{
    if (!AddrBook_GetList())
        AddrBook_Load();
    char path[MAX_PATH] = "";
    if (!ChooseFile(owner, true, path, sizeof path))
        return 0;
    return AddrBook_WriteFile(path);
}

int Main_RunAddressBookCommand(UINT id, HWND owner)
{
    switch (id) {
    case 40190:
        return AddrBook_Show(owner, 1) != nullptr;
    case 40324:
        return AddrBook_Import(owner);
    case 40325:
        return AddrBook_Export(owner);
    default:
        return 0;
    }
}
