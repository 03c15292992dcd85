#include "AddrBookColumns.h"
#include "AddrBookIds.h"

#include "ProgramIni.h"
#include "ResString.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

AddrBookColumn g_Columns[kAddrBookColumnCount] = {
    {"Status", "", 1, 20, 0, -1},
    {ADDRBOOK_DISPLAY_NAME, "", 0, 0, 0, -1},
    {"ID", "ID", 1, 66, 1245, -1},
    {"ABNickName", "", 1, 87, 1244, -1},
    {"ABRealName", "", 1, 67, 1083, -1},
    {"ABURL", "", 0, 155, 1087, -1},
    {"ABOfficePhone", "", 0, 84, 1088, -1},
    {"ABHomePhone", "", 0, 84, 1089, -1},
    {"ABFaxNo", "", 0, 84, 1090, -1},
    {"ABHandPhone", "", 0, 84, 1091, -1},
    {"ABPager", "", 0, 84, 1092, -1},
    {"ABNotes", "", 0, 77, 1084, -1},
    {"ABCreatedDate", "", 0, 84, 1246, -1},
    {"ABModifiedDate", "", 0, 84, 1247, -1},
    {"PBuddyDirectories", "", 1, 100, 1249, -1},
};

const UINT kTitleIds[kAddrBookColumnCount] = {
    0, 0, 0, IDS_AB_COL_NICKNAME, IDS_AB_COL_REALNAME, IDS_AB_COL_URL, IDS_AB_COL_OFFICEPHONE,
    IDS_AB_COL_HOMEPHONE, IDS_AB_COL_FAX, IDS_AB_COL_HANDPHONE, IDS_AB_COL_PAGER, IDS_AB_COL_NOTES,
    IDS_AB_COL_CREATED, IDS_AB_COL_MODIFIED, IDS_AB_COL_GROUPS};

const char* Section(int row)
{
    return g_Columns[row].Key;
}

} // namespace

AddrBookColumn* AddrBook_GetColumns(void)
{
    return g_Columns;
}

int AddrBook_FindColumn(const char* key)
{
    for (int row = 0; key && row < kAddrBookColumnCount; ++row)
        if (strcmp(g_Columns[row].Key, key) == 0)
            return row;
    return -1;
}

void AddrBook_LoadColumnTitles(void)
{
    for (int row = 3; row < kAddrBookColumnCount; ++row)
        snprintf(g_Columns[row].Title, sizeof g_Columns[row].Title, "%s", Util_GetResString(kTitleIds[row], 0));
    if (Config_IsVrelEdition())
        g_Columns[3].Enabled = 0;
}

int AddrBook_IsColumnEnabled(int row, const char* iniPath)
{
    return Util_ReadProfileInt(iniPath, Section(row), "Enabled", g_Columns[row].Enabled) != 0;
}

int AddrBook_GetColumnWidth(int row, const char* iniPath)
{
    return Util_ReadProfileInt(iniPath, Section(row), "Width", g_Columns[row].Width);
}

int AddrBook_WriteIniInt(const char* section, const char* key, int value, const char* path)
{
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return Util_WriteProfileString(path, section, key, text);
}

char* AddrBook_FormatToday(char* buffer, size_t size)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    snprintf(buffer, size, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    return buffer;
}
