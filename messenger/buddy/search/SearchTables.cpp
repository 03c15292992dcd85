#include "SearchTables.h"

#include "SearchIds.h"

#include <cstdio>

namespace {

const SearchChoice kGender[] = {
    {"", 0}, {"&Gender=M", IDS_SEARCH_GENDER_MALE}, {"&Gender=F", IDS_SEARCH_GENDER_FEMALE}};

const SearchChoice kOccupation[] = {
    {"", 0},
    {"&Job=00", IDS_SEARCH_OCCUPATION_FIRST},      {"&Job=10", IDS_SEARCH_OCCUPATION_FIRST + 1},
    {"&Job=30", IDS_SEARCH_OCCUPATION_FIRST + 2},  {"&Job=50", IDS_SEARCH_OCCUPATION_FIRST + 3},
    {"&Job=70", IDS_SEARCH_OCCUPATION_FIRST + 4},  {"&Job=90", IDS_SEARCH_OCCUPATION_FIRST + 5},
    {"&Job=A0", IDS_SEARCH_OCCUPATION_FIRST + 6},  {"&Job=C0", IDS_SEARCH_OCCUPATION_FIRST + 7},
    {"&Job=E0", IDS_SEARCH_OCCUPATION_FIRST + 8},  {"&Job=G0", IDS_SEARCH_OCCUPATION_FIRST + 9},
    {"&Job=I0", IDS_SEARCH_OCCUPATION_FIRST + 10}, {"&Job=K0", IDS_SEARCH_OCCUPATION_FIRST + 11},
    {"&Job=M0", IDS_SEARCH_OCCUPATION_FIRST + 12}, {"&Job=O0", IDS_SEARCH_OCCUPATION_FIRST + 13},
    {"&Job=Q0", IDS_SEARCH_OCCUPATION_FIRST + 14}, {"&Job=S0", IDS_SEARCH_OCCUPATION_FIRST + 15},
    {"&Job=U0", IDS_SEARCH_OCCUPATION_FIRST + 16}, {"&Job=W0", IDS_SEARCH_OCCUPATION_FIRST + 17},
    {"&Job=Y0", IDS_SEARCH_OCCUPATION_FIRST + 18}, {"&Job=z0", IDS_SEARCH_OCCUPATION_FIRST + 19}};

const SearchChoice kRegion[] = {
    {"", 0},
    {"&Region=I", IDS_SEARCH_REGION_FIRST},      {"&Region=B", IDS_SEARCH_REGION_FIRST + 1},
    {"&Region=A", IDS_SEARCH_REGION_FIRST + 2},  {"&Region=O", IDS_SEARCH_REGION_FIRST + 3},
    {"&Region=P", IDS_SEARCH_REGION_FIRST + 4},  {"&Region=L", IDS_SEARCH_REGION_FIRST + 5},
    {"&Region=M", IDS_SEARCH_REGION_FIRST + 6},  {"&Region=C", IDS_SEARCH_REGION_FIRST + 7},
    {"&Region=D", IDS_SEARCH_REGION_FIRST + 8},  {"&Region=N", IDS_SEARCH_REGION_FIRST + 9},
    {"&Region=H", IDS_SEARCH_REGION_FIRST + 10}, {"&Region=F", IDS_SEARCH_REGION_FIRST + 11},
    {"&Region=G", IDS_SEARCH_REGION_FIRST + 12}, {"&Region=E", IDS_SEARCH_REGION_FIRST + 13},
    {"&Region=K", IDS_SEARCH_REGION_FIRST + 14}, {"&Region=J", IDS_SEARCH_REGION_FIRST + 15},
    {"&Region=z", IDS_SEARCH_REGION_FIRST + 16}};

const SearchChoice kHobby[] = {
    {"", 0},
    {"&Hobbycate=A&HobbyInter=2&bitpos=1", IDS_SEARCH_HOBBY_FIRST},
    {"&Hobbycate=B&HobbyInter=2&bitpos=2", IDS_SEARCH_HOBBY_FIRST + 1},
    {"&Hobbycate=C&HobbyInter=2&bitpos=3", IDS_SEARCH_HOBBY_FIRST + 2},
    {"&Hobbycate=G&HobbyInter=1&bitpos=1", IDS_SEARCH_HOBBY_FIRST + 3},
    {"&Hobbycate=K&HobbyInter=1&bitpos=2", IDS_SEARCH_HOBBY_FIRST + 4},
    {"&Hobbycate=M&HobbyInter=1&bitpos=3", IDS_SEARCH_HOBBY_FIRST + 5},
    {"&Hobbycate=O&HobbyInter=2&bitpos=4", IDS_SEARCH_HOBBY_FIRST + 6},
    {"&Hobbycate=R&HobbyInter=1&bitpos=4", IDS_SEARCH_HOBBY_FIRST + 7},
    {"&Hobbycate=T&HobbyInter=1&bitpos=5", IDS_SEARCH_HOBBY_FIRST + 8},
    {"&Hobbycate=U&HobbyInter=1&bitpos=6", IDS_SEARCH_HOBBY_FIRST + 9},
    {"&Hobbycate=V&HobbyInter=1&bitpos=7", IDS_SEARCH_HOBBY_FIRST + 10},
    {"&Hobbycate=W&HobbyInter=1&bitpos=8", IDS_SEARCH_HOBBY_FIRST + 11},
    {"&Hobbycate=X&HobbyInter=1&bitpos=9", IDS_SEARCH_HOBBY_FIRST + 12},
    {"&Hobbycate=a&HobbyInter=1&bitpos=10", IDS_SEARCH_HOBBY_FIRST + 13},
    {"&Hobbycate=b&HobbyInter=1&bitpos=11", IDS_SEARCH_HOBBY_FIRST + 14},
    {"&Hobbycate=c&HobbyInter=1&bitpos=12", IDS_SEARCH_HOBBY_FIRST + 15},
    {"&Hobbycate=d&HobbyInter=2&bitpos=5", IDS_SEARCH_HOBBY_FIRST + 16},
    {"&Hobbycate=g&HobbyInter=1&bitpos=13", IDS_SEARCH_HOBBY_FIRST + 17},
    {"&Hobbycate=i&HobbyInter=2&bitpos=6", IDS_SEARCH_HOBBY_FIRST + 18},
    {"&Hobbycate=k&HobbyInter=2&bitpos=7", IDS_SEARCH_HOBBY_FIRST + 19},
    {"&Hobbycate=m&HobbyInter=2&bitpos=8", IDS_SEARCH_HOBBY_FIRST + 20},
    {"&Hobbycate=o&HobbyInter=2&bitpos=9", IDS_SEARCH_HOBBY_FIRST + 21},
    {"&Hobbycate=q&HobbyInter=2&bitpos=10", IDS_SEARCH_HOBBY_FIRST + 22},
    {"&Hobbycate=s&HobbyInter=2&bitpos=11", IDS_SEARCH_HOBBY_FIRST + 23},
    {"&Hobbycate=u&HobbyInter=2&bitpos=12", IDS_SEARCH_HOBBY_FIRST + 24},
    {"&Hobbycate=v&HobbyInter=2&bitpos=13", IDS_SEARCH_HOBBY_FIRST + 25},
    {"&Hobbycate=y&HobbyInter=2&bitpos=14", IDS_SEARCH_HOBBY_FIRST + 26}};

const char kRegionKey[] = "&Region=";

}  // namespace

const SearchChoice* Search_FixedTable(int table, size_t* count)
{
    switch (table) {
    case SEARCH_TABLE_GENDER:
        *count = sizeof kGender / sizeof kGender[0];
        return kGender;
    case SEARCH_TABLE_OCCUPATION:
        *count = sizeof kOccupation / sizeof kOccupation[0];
        return kOccupation;
    case SEARCH_TABLE_REGION:
        *count = sizeof kRegion / sizeof kRegion[0];
        return kRegion;
    case SEARCH_TABLE_HOBBY:
        *count = sizeof kHobby / sizeof kHobby[0];
        return kHobby;
    default:
        *count = 0;
        return nullptr;
    }
}

size_t Search_RegionRowByLetter(const char* text)
{
    if (!text || !*text)
        return 0;
    for (size_t row = 1; row < sizeof kRegion / sizeof kRegion[0]; ++row)
        if (kRegion[row].Fragment[sizeof kRegionKey - 1] == text[0])
            return row;
    return 0;
}

int Search_AgeBandCodeOfAge(int age)
{
    const int limits[] = {15, 20, 25, 30, 35, 40};
    for (int code = 1; code <= 6; ++code)
        if (age < limits[code - 1])
            return code;
    return age >= 50 ? 8 : 7;
}

int Search_AgeBand(int age)
{
    if (age < 0)
        return 0;
    const int limits[] = {15, 20, 25, 30, 35, 40, 50};
    for (int band = 1; band <= 7; ++band)
        if (age <= limits[band - 1])
            return band;
    return 8;
}

std::string Search_BirthYearRange(int ageCode, int currentYear)
{
    // Youngest and oldest age of each band, codes 1 to 7.
    const int youngest[] = {0, 15, 20, 25, 30, 35, 40};
    const int oldest[] = {14, 19, 24, 29, 34, 39, 49};
    int from = currentYear - 150;
    int to = currentYear - 50;
    if (ageCode >= 1 && ageCode <= 7) {
        from = currentYear - oldest[ageCode - 1];
        to = currentYear - youngest[ageCode - 1];
    }
    char text[64];
    snprintf(text, sizeof text, "&FromYear=%d&ToYear=%d", from, to);
    return text;
}
