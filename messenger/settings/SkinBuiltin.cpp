#include "SkinBuiltin.h"

#include "ResString.h"
#include "ServiceLink.h"
#include "SkinText.h"
#include "SkinTitles.h"

#include <string.h>

#include <string>

namespace {

// Str holds at most 59 characters; a longer text is cut by the copy.
const size_t kTextSize = 64;

std::string TextOf(const SkinTextFill& fill)
{
    char text[kTextSize] = "";
    switch (fill.Source) {
    case SKIN_TEXT_TITLE:
        Skin_GetTitle(text, sizeof(text));
        return text;
    case SKIN_TEXT_LOGIN_TITLE:
        Skin_GetLoginTitle(text, sizeof(text));
        return text;
    case SKIN_TEXT_SEARCH_TITLE:
        Skin_GetSearchTitle(text, sizeof(text));
        return text;
    default:
        return Util_GetResString(fill.Id, 1);
    }
}

void UseJapaneseTabs(SkinItem* rows)
{
    int count = 0;
    int first = 0;
    const SkinItem* tabs = Skin_GetJapaneseTabRows(&count, &first);
    // Texts stay: the fill below writes them by row after this.
    for (int i = 0; i < count; ++i) {
        SkinItem& row = rows[first + i];
        row.CmdID = tabs[i].CmdID;
        row.Style = tabs[i].Style;
        row.RscID = tabs[i].RscID;
        memcpy(row.PosType, tabs[i].PosType, sizeof(row.PosType));
        memcpy(row.Pos, tabs[i].Pos, sizeof(row.Pos));
    }
}

} // namespace

int Skin_LoadBuiltinLayout(int kindIndex, SkinItem** items)
{
    const bool own = Config_IsOwnEdition() != 0;
    const SkinBuiltinTable* table = Skin_GetBuiltinTable(kindIndex, own);
    if (!table) {
        *items = nullptr;
        return 0;
    }
    if (kindIndex == SKIN_INDEX_MAIN && !own && Util_IsJapaneseInterface())
        UseJapaneseTabs(table->Rows);
    for (int i = 0; i < table->TextCount; ++i) {
        const SkinTextFill& fill = table->Texts[i];
        Skin_CopyText(table->Rows[fill.Row].Str, sizeof(table->Rows[fill.Row].Str), TextOf(fill).c_str());
    }
    *items = table->Rows;
    return table->Count;
}
