// The fixed choice tables of the profile search page and the age reckoning
// of its criteria and cells. Pure computation.
#pragma once

#include <cstddef>
#include <string>

// One row of a fixed table: the query fragment the row sends and the
// number of its label in the language resources (0: the empty row 0).
struct SearchChoice {
    const char* Fragment;
    unsigned LabelId;
};

enum {
    SEARCH_TABLE_GENDER,
    SEARCH_TABLE_OCCUPATION,
    SEARCH_TABLE_REGION,
    SEARCH_TABLE_HOBBY,
    SEARCH_TABLE_COUNT
};

// The rows of a table, row 0 first; null with 0 for an unknown table.
const SearchChoice* Search_FixedTable(int table, size_t* count);
// The region row whose code letter (the letter after "&Region=") is the
// text's first character; 0 (the empty row) for an empty text or a letter
// that no row has.
size_t Search_RegionRowByLetter(const char* text);

// The age-band code (1-8) of an age in years, as the profile search shows
// it: below 15 is 1, below 20 is 2, ... below 40 is 6, 40-49 is 7, 50 and
// over is 8.
int Search_AgeBandCodeOfAge(int age);
// The age band of the online search and its folders: below 0 is 0, up to
// 15 is 1, 16-20 is 2, ... 36-40 is 6, 41-50 is 7, above 50 is 8.
int Search_AgeBand(int age);

// "&FromYear=%d&ToYear=%d" of the birth years an age-band code covers in
// the given current year; codes outside 1-7 cover 150 to 50 years back.
std::string Search_BirthYearRange(int ageCode, int currentYear);
