#include "SkinBuiltin.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SkinText.h"

#include <string.h>

#include <string>

namespace {

const unsigned kLoginTitleText = 376;
const unsigned kSearchTitleText = 6190;
const unsigned kLanguageText = 2312;

std::string Title(void)
{
    char title[64] = "";
    Skin_GetTitle(title, sizeof(title));
    return title;
}

std::string SearchTitle(void)
{
    const std::string config = std::string(Util_GetModuleFolder()) + "\\config.ini";
    char text[261] = "";
    Util_ReadProfileString(config.c_str(), "String", "SearchTitle", "", text, sizeof(text));
    return *text ? text : Util_GetResString(kSearchTitleText, 1);
}

std::string TextOf(const SkinTextFill& fill)
{
    switch (fill.Source) {
    case SKIN_TEXT_TITLE:
        return Title();
    case SKIN_TEXT_LOGIN_TITLE:
        return Title() + " - " + Util_GetResString(kLoginTitleText, 1);
    case SKIN_TEXT_SEARCH_TITLE:
        return SearchTitle();
    default:
        return Util_GetResString(fill.Id, 1);
    }
}

bool IsJapanese(void)
{
    return _stricmp(Util_GetResString(kLanguageText, 0), "Japanese") == 0;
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
    if (kindIndex == SKIN_INDEX_MAIN && !own && IsJapanese())
        UseJapaneseTabs(table->Rows);
    for (int i = 0; i < table->TextCount; ++i) {
        const SkinTextFill& fill = table->Texts[i];
        Skin_CopyText(table->Rows[fill.Row].Str, sizeof(table->Rows[fill.Row].Str), TextOf(fill).c_str());
    }
    *items = table->Rows;
    return table->Count;
}
