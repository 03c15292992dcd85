#include "ProfileCodes.h"

#include "ProfileIds.h"
#include "ResString.h"
#include "SkinCodeList.h"
#include "SkinText.h"

#include <vector>

namespace {

// A run of rows: `Count` codes from `FirstCode` in steps of `CodeStep`,
// labelled by consecutive texts from `FirstText`; text 0 is the empty
// "no choice" row.
struct CodeRun {
    int FirstCode;
    int CodeStep;
    UINT FirstText;
    int Count;
};

struct FixedList {
    int List;
    CodeRun Runs[3];
};

const CodeRun kNoChoice = {0, 0, 0, 1};

const FixedList kFixedLists[] = {
    {CODELIST_GENDER, {kNoChoice, {1, 1, IDS_GENDER_MALE, 2}}},
    {CODELIST_AGE_BAND, {kNoChoice, {1, 1, IDS_AGE_BAND_FIRST, 8}}},
    {CODELIST_BIRTH_HOUR, {{-1, 0, 0, 1}, {0, 2, IDS_BIRTH_HOUR_FIRST, 12}}},
    {CODELIST_FIXED_REGION, {kNoChoice, {2, 1, IDS_FIXED_REGION_FIRST, 16}, {1, 0, IDS_FIXED_REGION_ABROAD, 1}}},
    {CODELIST_FIXED_OCCUPATION,
     {kNoChoice, {2, 1, IDS_FIXED_OCCUPATION_FIRST, 16}, {1, 0, IDS_FIXED_OCCUPATION_OTHER, 1}}},
    {CODELIST_INTEREST, {kNoChoice, {1, 1, IDS_INTEREST_FIRST, 7}}},
    {CODELIST_PRIVACY_LIST, {{0, 1, IDS_PRIVACY_LIST_FIRST, 2}}},
    {CODELIST_PRIVACY_SCOPE, {{0, 1, IDS_PRIVACY_SCOPE_FIRST, 3}}},
    {CODELIST_ALLOW_RANGE, {{0, 1, IDS_ALLOW_RANGE_FIRST, 5}}},
    {CODELIST_CHAT_INTENTION, {{0, 1, IDS_CHAT_INTENTION_FIRST, 16}}},
};

struct CodeTable {
    int List;
    const char* ResourceId;
    CodeRun Default[2];
};

const CodeTable kCodeTables[] = {
    {CODELIST_REGION, "CODE:REGION", {kNoChoice, {1, 1, IDS_CODE_REGION_FIRST, 16}}},
    {CODELIST_OCCUPATION, "CODE:OCCUPATION", {kNoChoice, {1, 1, IDS_CODE_OCCUPATION_FIRST, 9}}},
    {CODELIST_HOBBY, "CODE:HOBBY", {kNoChoice, {1, 1, IDS_CODE_HOBBY_FIRST, 13}}},
    {CODELIST_STYLE, "CODE:STYLE", {kNoChoice, {1, 1, IDS_CODE_STYLE_FIRST, 6}}},
};

std::vector<CodeLabel> g_Lists[CODELIST_COUNT];

void AddRow(std::vector<CodeLabel>* rows, int code, const char* label)
{
    CodeLabel row = {};
    row.Code = code;
    Skin_CopyText(row.Label, sizeof row.Label, label);
    rows->push_back(row);
}

template <size_t N> void FillFromRuns(std::vector<CodeLabel>* rows, const CodeRun (&runs)[N])
{
    rows->clear();
    for (const CodeRun& run : runs)
        for (int i = 0; i < run.Count; ++i)
            AddRow(rows, run.FirstCode + i * run.CodeStep,
                   run.FirstText ? Util_GetResString(run.FirstText + static_cast<UINT>(i), 1) : "");
}

bool FillFromStore(std::vector<CodeLabel>* rows, const char* resourceId)
{
    Skin_CodeEntry* entries = nullptr;
    const size_t count = Skin_LoadCodeList(resourceId, &entries);
    rows->clear();
    for (size_t i = 0; i < count; ++i)
        AddRow(rows, entries[i].Code, entries[i].Name);
    Skin_FreeCodeList(entries);
    return count > 0;
}

}  // namespace

void InitCodeTables(void)
{
    Skin_LoadLocalRdf();
    for (const FixedList& fixed : kFixedLists)
        FillFromRuns(&g_Lists[fixed.List], fixed.Runs);
    for (const CodeTable& table : kCodeTables)
        if (!FillFromStore(&g_Lists[table.List], table.ResourceId))
            FillFromRuns(&g_Lists[table.List], table.Default);
}

const CodeLabel* Code_GetList(int list, size_t* count)
{
    const bool known = list >= 0 && list < CODELIST_COUNT && !g_Lists[list].empty();
    if (count)
        *count = known ? g_Lists[list].size() : 0;
    return known ? g_Lists[list].data() : nullptr;
}

const char* Code_GetLabel(int list, int code)
{
    size_t count = 0;
    const CodeLabel* rows = Code_GetList(list, &count);
    const CodeLabel* row = Code_FindRow(rows, count, code);
    return row ? row->Label : nullptr;
}
