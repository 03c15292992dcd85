#include "MsgMgrColumns.h"

#include "MsgMgrIds.h"
#include "MsgText.h"
#include "ResString.h"

#include <cstring>

namespace {

struct ColumnSource {
    unsigned TitleId;  // 0: no title
    const char* Property;
    int Width;
};

const ColumnSource kReceived[] = {
    {0, "MsgType", 20},
    {IDS_MGR_COL_ID, "From", 75},
    {IDS_MGR_COL_NICKNAME, "NickName", 75},
    {IDS_MGR_COL_READ, "MStatus", 40},
    {IDS_MGR_COL_TIME, "Time", 74},
    {IDS_MGR_COL_CONTENT, "Content", 162},
};

const ColumnSource kSent[] = {
    {0, "MsgType", 20},
    {IDS_MGR_COL_ID, "To", 75},
    {IDS_MGR_COL_NICKNAME, "ToNickName", 75},
    {IDS_MGR_COL_TIME, "Time", 74},
    {IDS_MGR_COL_CONTENT, "Content", 232},
};

std::vector<MsgMgrColumn> g_Columns[2];

template <size_t N>
void Build(std::vector<MsgMgrColumn>* table, const ColumnSource (&source)[N], bool withNick)
{
    table->clear();
    for (const ColumnSource& column : source) {
        if (!withNick && column.TitleId == IDS_MGR_COL_NICKNAME)
            continue;
        MsgMgrColumn entry{};
        if (column.TitleId)
            MsgText_Copy(entry.Title, sizeof entry.Title, Util_GetResString(column.TitleId, 0));
        MsgText_Copy(entry.Property, sizeof entry.Property, column.Property);
        entry.Width = column.Width;
        table->push_back(entry);
    }
}

}  // namespace

void MsgMgr_InitColumnTitles(void)
{
    const bool withNick = !Config_IsVrelEdition();
    Build(&g_Columns[0], kReceived, withNick);
    Build(&g_Columns[1], kSent, withNick);
}

const std::vector<MsgMgrColumn>& MsgMgr_GetColumns(bool sent)
{
    if (g_Columns[0].empty())
        MsgMgr_InitColumnTitles();
    return g_Columns[sent ? 1 : 0];
}
