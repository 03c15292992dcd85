// Compatibility between two persons from their birth branches and element
// counts: the person records, the scores and the grade of a score.
#pragma once

#include <cstdint>

#include "FortunePerson.h"

enum {
    FORTUNE_SCORE_COUNT = 8,   // scores 0 to 6, then the mean (score 7)
    FORTUNE_ELEMENT_COUNT = 5, // wood, fire, earth, metal, water
    FORTUNE_BIRTH_DIGITS = 10  // yyyymmddhh
};

// One person of a reading; the user's own record carries only the
// branches, counts and gender.
struct Fortune_CompatRecord {
    int32_t Branches[4]; // year, month, day, hour
    int32_t Counts[FORTUNE_ELEMENT_COUNT];
    int32_t Gender;
    char Age[4];
    char Name[FORTUNE_TEXT_MAX];
    char Id[FORTUNE_TEXT_MAX];
};

struct Fortune_CompatResults {
    int32_t Score[FORTUNE_SCORE_COUNT];
    // Per element: 0 lacking, 1 balanced, 2 in excess.
    int32_t Levels[FORTUNE_ELEMENT_COUNT];
};

// Year, month, day and hour from "yyyymmddhh": each field whose characters
// are there; the others are left as they were.
void Fortune_SplitBirthText(const char* text, int32_t* year, int32_t* month, int32_t* day, int32_t* hour);

// 1 with the birth fields read from a text of at least ten characters, else
// 0 with them cleared; id and name (empty for null) and gender and resource
// are stored either way.
int Fortune_InitPerson(Fortune_PersonStruct* person, const char* id, const char* name, const char* birth,
                       int gender, RDF_ResourceStruct* resource);

// The branches and counts of a person; 0 when its birth date is rejected.
// The age, name and id are the caller's.
int Fortune_FillCompatRecord(const Fortune_PersonStruct* person, Fortune_CompatRecord* record);

void Fortune_CompatScores(const Fortune_CompatRecord* user, const Fortune_CompatRecord* other,
                          Fortune_CompatResults* out);

// The person's result slots as the views and the ranking read them.
void Fortune_StoreResults(Fortune_PersonStruct* person, const Fortune_CompatResults* results);
enum { FORTUNE_SLOT_MEAN = 5 };

// 0 for 0-59, one step per five points, 8 for 95-100; -1 outside 0-100.
int Fortune_GradeOfScore(int score);
