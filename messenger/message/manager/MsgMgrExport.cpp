#include "MsgMgrExport.h"

#include "LangResIds.h"
#include "MsgMgrIds.h"
#include "MsgMgrPreview.h"
#include "MsgPage.h"
#include "MsgRows.h"
#include "ResString.h"
#include "TextReplace.h"
#include "rdflib.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdio>

namespace {

const size_t kSeparatorLength = 56;

std::string Caption()
{
    return Util_GetResString(IDS_BOX_CAPTION, 1);
}

std::vector<RDF_Resource> ListRecords(HWND list, bool selectedOnly)
{
    std::vector<RDF_Resource> records;
    int row = -1;
    const UINT flags = selectedOnly ? LVNI_SELECTED : LVNI_ALL;
    while ((row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), flags))) >= 0)
        records.push_back(Msg_GetListItemData(list, row));
    return records;
}

bool ChooseFile(HWND owner, std::string* path)
{
    char file[MAX_PATH] = "";
    // Pairs of a shown name and its pattern, ending in an empty pair.
    std::string filter = Util_GetResString(IDS_MSG_TEXT_FILES, 0);
    filter += '\0';
    filter += "*.txt";
    filter += '\0';
    filter += Util_GetResString(IDS_MSG_ALL_FILES, 0);
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrDefExt = "txt";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetSaveFileNameA(&dialog))
        return false;
    *path = file;
    return true;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && written;
}

}  // namespace

std::string MsgMgr_BuildExportText(const std::vector<RDF_Resource>& records, bool sent)
{
    std::string text;
    for (RDF_Resource record : records) {
        if (!record || !*RDF_GetPropertyText(record, "MsgType"))
            continue;
        const char* fullId = RDF_GetPropertyText(record, sent ? "Toid" : "Fromid");
        const std::string id = *fullId ? fullId : RDF_GetPropertyText(record, sent ? "To" : "From");
        std::string name;
        if (sent) {
            name = Msg_GetContactNickName(id.c_str());
            if (!name.empty())
                RDF_SetProperty(record, "ToNickName", name.c_str());
            else
                name = RDF_GetPropertyText(record, "ToNickName");
        } else {
            name = RDF_GetPropertyText(record, "NickName");
            if (name.empty())
                name = Msg_GetContactNickName(id.c_str());
        }
        const std::string header = MsgPage_Header(record, name, id);
        if (!header.empty())
            text += header + "\r\n";
        if (*RDF_GetPropertyText(record, "Content"))
            text += MsgPage_Text(record) + "\r\n" + std::string(kSeparatorLength, '=') + "\r\n\r\n";
    }
    return Util_ToCrLf(text);
}

int MsgMgr_ExportText(HWND manager, bool selectedOnly)
{
    HWND list = MsgMgr_GetCurrentList(manager);
    if (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) <= 0)
        return 0;
    if (selectedOnly && Msg_GetFirstSelectedItem(list) < 0)
        return 0;
    const std::string text = MsgMgr_BuildExportText(ListRecords(list, selectedOnly), MsgMgr_IsSentTab(manager));
    std::string path;
    if (text.empty() || !ChooseFile(GetWindow(manager, GW_OWNER), &path))
        return 0;
    if (WriteFile(path, text))
        return 1;
    MessageBoxA(manager, Util_GetResString(IDS_MGR_EXPORT_FAILED, 0), Caption().c_str(), MB_OK | MB_ICONWARNING);
    return 0;
}
