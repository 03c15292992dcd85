#include "FileChooser.h"

#include <commdlg.h>

namespace {

// Name and pattern pairs, each ended by a zero, and a zero after the last.
std::string FilterText(const FileChoice& choice)
{
    std::string text;
    for (const auto& filter : choice.Filters) {
        text.append(filter.first).append(1, '\0');
        text.append(filter.second).append(1, '\0');
    }
    return text.append(1, '\0');
}

}  // namespace

int Util_ChooseFile(const FileChoice& choice, char* path, size_t size)
{
    const std::string filter = FilterText(choice);
    path[0] = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = choice.Owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = static_cast<DWORD>(size);
    dialog.lpstrInitialDir = choice.Folder && *choice.Folder ? choice.Folder : nullptr;
    dialog.lpstrDefExt = choice.DefaultExtension;
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (choice.Save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    return (choice.Save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog)) ? 1 : 0;
}
