#include "ProfileFill.h"

#include "Age.h"
#include "ProfileCodes.h"
#include "ProfileIds.h"
#include "ResString.h"
#include "SearchLabels.h"
#include "ServiceLink.h"
#include "SkinText.h"
#include "UrlId.h"
#include "rdflib.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

// A reply's value is the server's text: bounded before it reaches a field.
void SetField(HWND dialog, int control, const char* value)
{
    char text[kProfileValueSize];
    Skin_CopyText(text, sizeof text, value);
    SetDlgItemTextA(dialog, control, text);
}

void SetFieldIfPresent(HWND dialog, int control, const char* value)
{
    if (value)
        SetField(dialog, control, value);
}

void SetLabelOfCode(HWND dialog, int control, int list, const char* value)
{
    if (!value)
        return;
    if (const char* label = Code_GetLabel(list, Code_ParseNumber(value)))
        SetField(dialog, control, label);
}

void FillNumericDomain(HWND dialog, RDF_Resource row)
{
    SetFieldIfPresent(dialog, IDC_PROFILE_AGE, RDF_GetProperty(row, "Birthday"));
    SetLabelOfCode(dialog, IDC_PROFILE_REGION, CODELIST_FIXED_REGION, RDF_GetProperty(row, "State"));
    if (const char* gender = RDF_GetProperty(row, "Gender"))
        SetField(dialog, IDC_PROFILE_GENDER,
                 Util_GetResString(_stricmp(gender, "1") == 0 ? IDS_GENDER_MALE : IDS_GENDER_FEMALE, 1));
    SetLabelOfCode(dialog, IDC_PROFILE_OCCUPATION, CODELIST_FIXED_OCCUPATION, RDF_GetProperty(row, "Occupation"));
    if (const char* interest = RDF_GetProperty(row, "Interest")) {
        size_t count = 0;
        const CodeLabel* rows = Code_GetList(CODELIST_INTEREST, &count);
        char labels[kProfileValueSize];
        Code_JoinLabels(labels, sizeof labels, interest, rows, count);
        SetField(dialog, IDC_PROFILE_INTEREST, labels);
    }
}

void FillOtherDomain(HWND dialog, RDF_Resource row)
{
    if (const char* age = RDF_GetProperty(row, "Age")) {
        SetField(dialog, IDC_PROFILE_AGE, age);
    } else if (const char* birthday = RDF_GetProperty(row, "Birthday")) {
        // An unreadable birthday has no age; "0" would be a wrong one.
        const int years = Util_AgeFromBirthText(birthday);
        if (years > 0)
            SetField(dialog, IDC_PROFILE_AGE, std::to_string(years).c_str());
    }
    // The own edition names regions by a code letter whose names belong to
    // the search pages; other editions send the name itself.
    if (const char* region = RDF_GetProperty(row, "Region"))
        SetField(dialog, IDC_PROFILE_REGION, Config_IsOwnEdition() ? Search_RegionNameByLetter(region) : region);
    if (const char* gender = RDF_GetProperty(row, "Gender")) {
        if (strlen(gender) == 1)
            SetField(dialog, IDC_PROFILE_GENDER,
                     Util_GetResString(_stricmp(gender, "M") == 0 ? IDS_GENDER_MALE : IDS_GENDER_FEMALE, 1));
        else
            SetField(dialog, IDC_PROFILE_GENDER, gender);
    }
    SetFieldIfPresent(dialog, IDC_PROFILE_OCCUPATION, RDF_GetProperty(row, "Occupation"));
    SetFieldIfPresent(dialog, IDC_PROFILE_INTEREST, RDF_GetProperty(row, "HobbyDesc"));
}

}  // namespace

void Profile_FillFields(HWND dialog, RDF_Resource row, int numericDomain)
{
    SetFieldIfPresent(dialog, IDC_PROFILE_NICK_NAME, RDF_GetProperty(row, "NickName"));
    SetFieldIfPresent(dialog, IDC_PROFILE_REAL_NAME, RDF_GetProperty(row, "RealName"));
    if (numericDomain)
        FillNumericDomain(dialog, row);
    else
        FillOtherDomain(dialog, row);
}

int Profile_RowMatches(RDF_Resource row, const char* requestedId)
{
    if (!row || !requestedId)
        return 0;
    char* userId = Util_GetUserIdFromUrl(RDF_GetResourceId(row));
    if (!userId)
        return 0;
    std::string prefix = userId;
    free(userId);
    const size_t at = prefix.find('@');
    if (at != std::string::npos)
        prefix.resize(at);
    if (prefix.empty())
        return 0;
    prefix += '@';
    return _strnicmp(requestedId, prefix.c_str(), prefix.size()) == 0;
}
