#include "BindV3.h"

#include "LangResIds.h"
#include "ResString.h"
#include "SkinRes.h"

#include <cstdio>
#include <cstring>

namespace {

const int kStatusIcon = 1097;
const int kStatusText = 1096;

void ShowStatus(HWND dialog, UINT iconId, const char* text)
{
    SetDlgItemTextA(dialog, kStatusText, text);
    if (!iconId)
        return;
    HICON icon = LoadIconA(GetResourceHandle(), MAKEINTRESOURCEA(iconId));
    SendDlgItemMessageA(dialog, kStatusIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

void ShowFormatted(HWND dialog, UINT iconId, UINT textId, const char* value)
{
    char text[kResStringSize + kRemovedVirusesSize];
    snprintf(text, sizeof(text), Util_GetResString(textId, 1), value);
    ShowStatus(dialog, iconId, text);
}

int Box(UINT textId, UINT type)
{
    return MessageBoxA(nullptr, Util_GetResString(textId, 1), Util_GetResString(IDS_V3_CAPTION, 1), type);
}

void AppendRemoved(V3ScanNames* names)
{
    const size_t used = strlen(names->Removed);
    snprintf(names->Removed + used, sizeof(names->Removed) - used, "%s%s", used ? ", " : "", names->VirusName);
}

}  // namespace

void Bind_ShowReceivedFileClean(HWND dialog)
{
    ShowWindow(GetDlgItem(dialog, kStatusIcon), SW_SHOW);
    ShowWindow(GetDlgItem(dialog, kStatusText), SW_SHOW);
    ShowStatus(dialog, IDI_V3_CLEAN, Util_GetResString(IDS_V3_CLEAN, 1));
}

int Bind_ScanReceivedFile(HWND dialog, const char* path, V3ScanNames* names)
{
    if (!Bind_IsV3EngineReady())
        return 1;
    ShowWindow(GetDlgItem(dialog, kStatusIcon), SW_SHOW);
    ShowWindow(GetDlgItem(dialog, kStatusText), SW_SHOW);
    ShowStatus(dialog, 0, Util_GetResString(IDS_V3_CHECKING, 1));
    if (Bind_CheckV3File(path, names) != V3CHECK_INFECTED) {
        ShowStatus(dialog, IDI_V3_CLEAN, Util_GetResString(IDS_V3_CLEAN, 1));
        return 1;
    }
    ShowFormatted(dialog, IDI_V3_INFECTED, IDS_V3_INFECTED, names->VirusName);
    if (Box(IDS_V3_ASK_REPAIR, MB_YESNO) != IDYES)
        return 1;
    int result = 0;
    if (!Bind_RepairV3File(path, names, &result))
        return 1;
    if (!Bind_ReportV3Result(result, path))
        return 0;
    AppendRemoved(names);
    if (!Bind_ScanReceivedFile(dialog, path, names))
        return 0;
    ShowFormatted(dialog, IDI_V3_REPAIRED, IDS_V3_REPAIRED, names->Removed);
    return 1;
}

int Bind_ReportV3Result(int result, const char* path)
{
    struct Answer {
        int First, Last;
        UINT Text;
        bool AskToDelete;
    };
    static const Answer kAnswers[] = {
        {12, 12, IDS_V3_OPEN_FAILED, false},   {13, 13, IDS_V3_WRITE_FAILED, false},
        {14, 14, IDS_V3_READ_FAILED, false},   {15, 15, IDS_V3_FILE_BUSY, false},
        {17, 17, IDS_V3_DISK_FULL, false},     {18, 18, IDS_V3_ASK_DELETE_PACKED, true},
        {19, 19, IDS_V3_ASK_DELETE_INCURABLE, true}, {24, 24, IDS_V3_NO_MEMORY, false},
        {25, 26, IDS_V3_ASK_DELETE_DAMAGED, true},   {100, 100, IDS_V3_BAD_RECORD, false},
        {101, 101, IDS_V3_BAD_ENGINE, false},  {102, 102, IDS_V3_REINSTALL, false},
    };
    if (result == 0 || (result >= 900 && result <= 999))
        return 1;
    if (result >= 800 && result <= 899) {
        Box(IDS_V3_DELETING, MB_OK);
        DeleteFileA(path);
        return 0;
    }
    for (const Answer& answer : kAnswers) {
        if (result < answer.First || result > answer.Last)
            continue;
        if (!answer.AskToDelete)
            Box(answer.Text, MB_OK);
        else if (Box(answer.Text, MB_YESNO) == IDYES)
            DeleteFileA(path);
        return 0;
    }
    Box(IDS_V3_NOT_REPAIRED, MB_OK);
    return 0;
}
