// The columns of the message manager's two lists: title, the record
// property each shows and sorts by, and width.
#pragma once

#include <vector>

struct MsgMgrColumn {
    char Title[60];
    char Property[60];
    int Width;
};

// Copies the titles from the language resources; the VREL edition has no
// nickname column.
void MsgMgr_InitColumnTitles(void);
// The table of the received or the sent list.
const std::vector<MsgMgrColumn>& MsgMgr_GetColumns(bool sent);
