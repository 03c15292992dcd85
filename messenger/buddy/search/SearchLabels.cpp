#include "SearchLabels.h"

#include "Age.h"
#include "ResString.h"
#include "SearchIds.h"
#include "SearchTables.h"

#include <cstring>

const char* Search_FixedLabel(int table, size_t row)
{
    size_t count = 0;
    const SearchChoice* rows = Search_FixedTable(table, &count);
    if (!rows || row >= count || rows[row].LabelId == 0)
        return "";
    return Util_GetResString(rows[row].LabelId, 0);
}

const char* Search_RegionNameByLetter(const char* text)
{
    return Search_FixedLabel(SEARCH_TABLE_REGION, Search_RegionRowByLetter(text));
}

const char* Search_AgeBandLabel(int code)
{
    if (code < 1 || code > 8)
        return "";
    return Util_GetResString(IDS_SEARCH_AGE_FIRST + static_cast<UINT>(code) - 1, 0);
}

const char* Search_AgeLabelFromBirthday(const char* text)
{
    if (!text || strlen(text) != 8)
        return "";
    return Search_AgeBandLabel(Search_AgeBandCodeOfAge(Util_AgeFromBirthText(text)));
}
