#include "FortuneCompat.h"

#include "FortuneCalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

enum { kYear, kMonth, kDay, kHour };
enum { kWood, kFire, kEarth, kMetal, kWater };

struct ClashPair {
    int A, B, Weight, Deduction;
};
const ClashPair kClashPairs[6] = {{0, 7, 99, 3}, {1, 6, 98, 4}, {2, 9, 97, 5},
                                  {3, 8, 97, 5}, {4, 11, 98, 4}, {5, 10, 99, 3}};
const int kHarmony[4][3] = {{11, 3, 7}, {2, 6, 10}, {5, 9, 1}, {8, 0, 4}};

// Rows: harmony count; columns: clash count.
const int kTableR[6][6] = {{60, 58, 56, 52, 48, 42}, {70, 68, 66, 60, 56, 52}, {80, 78, 76, 70, 66, 62},
                           {85, 83, 81, 75, 70, 66}, {90, 88, 86, 80, 76, 72}, {99, 97, 96, 94, 90, 85}};
const int kTableF[5][5] = {{10, 20, 25, 19, 13}, {27, 30, 39, 33, 28}, {31, 45, 50, 44, 32},
                           {17, 27, 30, 26, 21}, {12, 17, 18, 11, 10}};
const int kTableE[5][5] = {{14, 22, 23, 18, 15}, {33, 45, 49, 30, 25}, {32, 49, 45, 31, 26},
                           {24, 34, 35, 28, 21}, {17, 20, 19, 18, 16}};

// The clash pair of two branches, or null.
const ClashPair* ClashOf(int a, int b)
{
    for (const ClashPair& pair : kClashPairs)
        if ((pair.A == a && pair.B == b) || (pair.A == b && pair.B == a))
            return &pair;
    return nullptr;
}

bool InHarmony(int a, int b)
{
    for (const auto& triple : kHarmony) {
        const bool hasA = std::find(triple, triple + 3, a) != triple + 3;
        const bool hasB = std::find(triple, triple + 3, b) != triple + 3;
        if (hasA && hasB)
            return true;
    }
    return false;
}

int Level(int n)
{
    return std::min(n / 2, 4);
}

int WideLevel(int n)
{
    if (n <= 1)
        return 0;
    if (n <= 3)
        return 1;
    if (n <= 6)
        return 2;
    if (n <= 8)
        return 3;
    return 4;
}

int BranchScore(const int32_t* a, const int32_t* b)
{
    int clashes = 0, harmonies = 0, weights = 0, monthClash = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (a[i] == b[j])
                continue;
            if (const ClashPair* pair = ClashOf(a[i], b[j])) {
                ++clashes;
                weights += pair->Weight;
                if (i == kMonth && j == kMonth)
                    monthClash = pair->Weight;
            } else if (InHarmony(a[i], b[j])) {
                ++harmonies;
            }
        }
    if (monthClash)
        return monthClash * 40 / 100;
    harmonies = std::min(harmonies, 5);
    if (!clashes)
        return kTableR[harmonies][0];
    return kTableR[harmonies][std::min(clashes, 5)] * weights / clashes / 100;
}

int FireScore(int score0, int fire)
{
    if (score0 >= 90)
        return 100;
    int amount = -5;
    if (fire <= 2)
        amount = -6;
    else if (fire <= 5)
        amount = 10;
    else if (fire <= 8)
        amount = -3;
    return std::min(score0 + amount, 100);
}

int BalanceScore(const int* n)
{
    int score = 50, zero = 0, one = 0, high = 0, higher = 0, highest = 0;
    for (int e = 0; e < FORTUNE_ELEMENT_COUNT; ++e) {
        if (n[e] >= 3 && n[e] <= 5)
            score += 10;
        if (n[e] == 0)
            ++zero;
        else if (n[e] == 1)
            ++one;
        else if (n[e] == 6 || n[e] == 7)
            ++high;
        else if (n[e] == 8 || n[e] == 9)
            ++higher;
        else if (n[e] >= 10)
            ++highest;
    }
    const bool noneHigh = !high && !higher && !highest;
    if (zero == 1 && noneHigh)
        score -= 9;
    if (one == 1 && noneHigh)
        score -= 10;
    if (!zero && !one) {
        if (high == 1)
            score -= 9;
        if (higher == 1)
            score -= 10;
        return score;
    }
    // Every condition of the row for zero + one that holds applies.
    struct Rule {
        int Sum;
        const int* Count;
        int Value, Deduction;
    } const rules[] = {
        {1, &highest, 1, 14}, {1, &higher, 1, 13}, {1, &high, 1, 10},  {1, &high, 2, 11},
        {2, &highest, 1, 16}, {2, &higher, 1, 15}, {2, &high, 1, 12},  {2, &high, 2, 13},
        {3, &highest, 1, 16}, {3, &higher, 2, 15}, {3, &higher, 1, 18}, {3, &high, 2, 17},
        {4, &highest, 1, 20},
    };
    for (const Rule& rule : rules)
        if (rule.Sum == zero + one && *rule.Count == rule.Value)
            score -= rule.Deduction;
    return score;
}

int EarthMetalScore(int earth, int metal)
{
    int points = 10;
    if (earth <= 2)
        points = 20;
    else if (earth == 3)
        points = 30;
    else if (earth <= 6)
        points = 40;
    else if (earth <= 8)
        points = 20;
    if (metal >= 3 && metal <= 5)
        return points + 60;
    if (metal >= 6 && metal <= 8)
        return points + 50;
    return points + 40;
}

// The decimal number of count characters at text, which has them.
int32_t Digits(const char* text, int count)
{
    int32_t value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return value;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void CopyText(char* destination, const char* text)
{
    snprintf(destination, FORTUNE_TEXT_MAX, "%s", text ? text : "");
}

}  // namespace

void Fortune_SplitBirthText(const char* text, int32_t* year, int32_t* month, int32_t* day, int32_t* hour)
{
    const size_t length = text ? strlen(text) : 0;
    if (length >= 4)
        *year = Digits(text, 4);
    if (length >= 6)
        *month = Digits(text + 4, 2);
    if (length >= 8)
        *day = Digits(text + 6, 2);
    if (length >= 10)
        *hour = Digits(text + 8, 2);
}

int Fortune_InitPerson(Fortune_PersonStruct* person, const char* id, const char* name, const char* birth,
                       int gender, RDF_ResourceStruct* resource)
{
    memset(person, 0, sizeof *person);
    CopyText(person->Id, id);
    CopyText(person->Name, name);
    person->Gender = gender;
    person->Resource = resource;
    if (!birth || strlen(birth) < FORTUNE_BIRTH_DIGITS)
        return 0;
    Fortune_SplitBirthText(birth, &person->Year, &person->Month, &person->Day, &person->Hour);
    return 1;
}

int Fortune_FillCompatRecord(const Fortune_PersonStruct* person, Fortune_CompatRecord* record)
{
    int32_t pillars[9];
    if (!Fortune_FourPillars(person, pillars))
        return 0;
    std::copy(pillars, pillars + 4, record->Branches);
    std::copy(pillars + 4, pillars + 9, record->Counts);
    record->Gender = person->Gender;
    return 1;
}

void Fortune_CompatScores(const Fortune_CompatRecord* user, const Fortune_CompatRecord* other,
                          Fortune_CompatResults* out)
{
    int n[FORTUNE_ELEMENT_COUNT];
    for (int e = 0; e < FORTUNE_ELEMENT_COUNT; ++e) {
        n[e] = user->Counts[e] + other->Counts[e];
        out->Levels[e] = n[e] <= 3 ? 0 : n[e] == 4 ? 1 : 2;
    }
    int32_t* s = out->Score;
    s[0] = BranchScore(user->Branches, other->Branches);
    s[1] = FireScore(s[0], n[kFire]);
    s[2] = BalanceScore(n);
    s[3] = s[0] / 2 + kTableF[WideLevel(n[kEarth])][Level(n[kMetal])];
    s[4] = s[0] / 2 + kTableE[Level(n[kWater])][Level(n[kFire])];
    s[5] = EarthMetalScore(n[kEarth], n[kMetal]);
    const ClashPair* days = user->Branches[kDay] != other->Branches[kDay]
                                ? ClashOf(user->Branches[kDay], other->Branches[kDay])
                                : nullptr;
    s[6] = s[0] / 2 + kTableE[Level(n[kFire])][Level(n[kWater])] - (days ? days->Deduction : 0);
    s[7] = (s[0] + s[1] + s[2] + s[3] + s[4]) / 5;
}

void Fortune_StoreResults(Fortune_PersonStruct* person, const Fortune_CompatResults* results)
{
    const int32_t* s = results->Score;
    std::copy(s, s + 5, person->Results);
    person->Results[FORTUNE_SLOT_MEAN] = s[7];
    person->Results[6] = s[6];
    person->Results[8] = s[5];
}

int Fortune_GradeOfScore(int score)
{
    if (score < 0 || score > 100)
        return -1;
    if (score < 60)
        return 0;
    return std::min((score - 60) / 5 + 1, 8);
}
