// The compatibility scores against cases worked out by hand from the rules:
// branch relations, the element counts of the pair, and the person records
// read from birth texts.
#include "FortuneCompat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using Branches = std::array<int32_t, 4>;
using Counts = std::array<int32_t, 5>;

Fortune_CompatRecord Record(const Branches& branches, const Counts& counts = {0, 0, 0, 0, 0})
{
    Fortune_CompatRecord record = {};
    std::copy(branches.begin(), branches.end(), record.Branches);
    std::copy(counts.begin(), counts.end(), record.Counts);
    return record;
}

Fortune_CompatResults Scores(const Fortune_CompatRecord& a, const Fortune_CompatRecord& b)
{
    Fortune_CompatResults results = {};
    Fortune_CompatScores(&a, &b, &results);
    return results;
}

std::string Show(const int32_t* values, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + std::to_string(values[i]);
    return text;
}

TEST(FortuneCompat, BranchScoreFollowsClashesAndHarmonies)
{
    struct Case {
        const char* Name;
        Branches A, B;
        int Score0;
    } cases[] = {
        {"month pair (1, 6): 98 * 40 / 100", {5, 1, 5, 5}, {5, 6, 5, 5}, 39},
        {"month pair (2, 9): 97 * 40 / 100", {2, 2, 2, 2}, {2, 9, 2, 2}, 38},
        {"month clash wins over harmony elsewhere", {0, 1, 0, 0}, {4, 6, 4, 4}, 39},
        {"no clash, no harmony: R[0][0]", {0, 0, 0, 0}, {1, 1, 1, 1}, 60},
        {"sixteen harmonies capped at five: R[5][0]", {0, 0, 0, 0}, {4, 4, 4, 4}, 99},
        {"one clash (99), three harmonies: 83 * 99 / 1 / 100", {0, 3, 3, 3}, {7, 3, 3, 3}, 82},
        {"nine clashes capped at five, weight not: 42 * 891 / 9 / 100", {0, 5, 0, 0}, {7, 5, 7, 7}, 41},
        {"equal branches relate to nothing", {3, 3, 3, 3}, {3, 3, 3, 3}, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Score0, Scores(Record(c.A), Record(c.B)).Score[0]) << c.Name;
}

// With branches that relate to nothing (score 0 = 60, half 30), every
// other score comes from the pair's element counts n alone.
TEST(FortuneCompat, ElementScoresOfThePairCounts)
{
    struct Case {
        Counts N;
        std::array<int32_t, 8> Scores;
        Counts Levels;
    } cases[] = {
        // fire 3: +10; all five in 3..5; F[2][1] 45; E[1][1] 45; earth 4 + metal 3: 40 + 60
        {{3, 3, 4, 3, 3}, {60, 70, 100, 75, 75, 100, 75, 76}, {0, 0, 1, 0, 0}},
        // fire 0: -6; four zeros with one element at 8 take nothing off
        {{0, 0, 0, 8, 0}, {60, 54, 50, 43, 44, 70, 44, 50}, {0, 0, 0, 2, 0}},
        // fire 9: -5; one 1 with one 9: -13; F[1][1] 30; E[0][4] 15; E[4][0] 17
        {{2, 9, 2, 2, 1}, {60, 55, 37, 60, 45, 60, 47, 51}, {0, 2, 0, 0, 0}},
        // fire 6: -3; two high and one highest without zero or one: no rule
        {{4, 6, 7, 5, 10}, {60, 57, 70, 60, 48, 80, 51, 59}, {1, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        const Fortune_CompatResults r = Scores(Record({0, 0, 0, 0}, c.N), Record({1, 1, 1, 1}));
        EXPECT_EQ(Show(c.Scores.data(), 8), Show(r.Score, 8)) << "n = " << Show(c.N.data(), 5);
        EXPECT_EQ(Show(c.Levels.data(), 5), Show(r.Levels, 5)) << "n = " << Show(c.N.data(), 5);
    }
}

TEST(FortuneCompat, BalanceScoreAppliesEveryRuleThatHolds)
{
    struct Case {
        const char* Name;
        Counts N;
        int Score2;
    } cases[] = {
        {"one zero, nothing high: -9", {0, 2, 2, 2, 2}, 41},
        {"one one, nothing high: -10", {1, 2, 2, 2, 2}, 40},
        {"a zero and a one, nothing high: both", {0, 1, 2, 2, 2}, 31},
        {"no zero or one, one high: -9", {6, 2, 2, 2, 2}, 41},
        {"no zero or one, one high and one higher: -9 -10", {8, 6, 2, 2, 2}, 31},
        {"two in 3..5, sum 2 with one higher: +20 -15", {1, 0, 3, 4, 8}, 55},
        {"sum 1 with two high: -11", {6, 6, 2, 2, 0}, 39},
        {"sum 2 with highest, higher and high: -16 -15 -12", {6, 8, 10, 1, 0}, 7},
        {"sum 3 with one highest and one high: -16", {0, 0, 0, 10, 6}, 34},
        {"sum 4 with one highest: -20", {0, 0, 0, 0, 16}, 30},
        {"sum 3 with two higher: -15", {8, 0, 0, 8, 0}, 35},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Score2, Scores(Record({0, 0, 0, 0}, c.N), Record({1, 1, 1, 1})).Score[2]) << c.Name;
}

TEST(FortuneCompat, FireAmountsAndTheCeilingOfScoreOne)
{
    struct Case {
        Branches A, B;
        int Fire, Score1;
    } cases[] = {
        {{0, 0, 0, 0}, {1, 1, 1, 1}, 2, 54},  {{0, 0, 0, 0}, {1, 1, 1, 1}, 5, 70},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, 8, 57},  {{0, 3, 3, 3}, {7, 3, 3, 3}, 4, 92},
        {{0, 3, 3, 3}, {7, 3, 3, 3}, 12, 77}, {{0, 0, 0, 0}, {4, 4, 4, 4}, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Score1, Scores(Record(c.A, {0, c.Fire, 0, 0, 0}), Record(c.B)).Score[1])
            << "fire " << c.Fire << ", score 0 " << Scores(Record(c.A), Record(c.B)).Score[0];
}

TEST(FortuneCompat, ADayClashTakesItsDeductionFromScoreSixOnly)
{
    // Month pair (1, 6) gives score 0 = 39; days 2 and 9 clash (deduction 5).
    const Fortune_CompatResults r =
        Scores(Record({5, 1, 2, 5}, {4, 0, 0, 4, 0}), Record({5, 6, 9, 5}, {4, 0, 0, 4, 0}));
    EXPECT_EQ("39 33 35 32 33 70 28 34", Show(r.Score, 8));
    EXPECT_EQ("2 0 0 2 0", Show(r.Levels, 5));
}

TEST(FortuneCompat, PersonsReadTheirBirthText)
{
    Fortune_PersonStruct person;
    ASSERT_EQ(1, Fortune_InitPerson(&person, "kim@quill.test", "Kim", "200001011259", 2, nullptr));
    EXPECT_EQ("2000 1 1 12", Show(&person.Year, 4)) << "characters past the tenth are not read";
    EXPECT_STREQ("kim@quill.test", person.Id);
    EXPECT_STREQ("Kim", person.Name);
    EXPECT_EQ(2, person.Gender);
    Fortune_CompatRecord record = {};
    ASSERT_EQ(1, Fortune_FillCompatRecord(&person, &record));
    EXPECT_EQ(6, record.Branches[2]) << "solar 2000-01-01 has day pillar 406";
    EXPECT_EQ(8, record.Counts[0] + record.Counts[1] + record.Counts[2] + record.Counts[3] + record.Counts[4]);
    EXPECT_EQ(2, record.Gender);

    EXPECT_EQ(0, Fortune_InitPerson(&person, nullptr, nullptr, "198402021", 1, nullptr));
    EXPECT_EQ("0 0 0 0", Show(&person.Year, 4)) << "a short text leaves no date";
    EXPECT_STREQ("", person.Id);
    EXPECT_EQ(1, person.Gender);
    EXPECT_EQ(0, Fortune_FillCompatRecord(&person, &record));

    ASSERT_EQ(1, Fortune_InitPerson(&person, "", "", "1899123100", 1, nullptr));
    EXPECT_EQ(0, Fortune_FillCompatRecord(&person, &record)) << "a year before 1900 is rejected";
    ASSERT_EQ(1, Fortune_InitPerson(&person, "", "", "1984023100", 1, nullptr));
    EXPECT_EQ(0, Fortune_FillCompatRecord(&person, &record)) << "an impossible day is rejected";
}

TEST(FortuneCompat, SplittingLeavesMissingPartsAlone)
{
    struct Case {
        const char* Text;
        const char* Fields;
    } cases[] = {
        {"1984070912", "1984 7 9 12"}, {"1984021", "1984 2 -1 -1"}, {"198", "-1 -1 -1 -1"},
        {"", "-1 -1 -1 -1"},           {"19840709", "1984 7 9 -1"},
    };
    for (const Case& c : cases) {
        int32_t fields[4] = {-1, -1, -1, -1};
        Fortune_SplitBirthText(c.Text, &fields[0], &fields[1], &fields[2], &fields[3]);
        EXPECT_EQ(c.Fields, Show(fields, 4)) << c.Text;
    }
}

TEST(FortuneCompat, ResultSlotsAndGrades)
{
    Fortune_CompatResults results = {{10, 11, 12, 13, 14, 15, 16, 17}, {}};
    Fortune_PersonStruct person = {};
    Fortune_StoreResults(&person, &results);
    EXPECT_EQ("10 11 12 13 14 17 16 0 15", Show(person.Results, 9));

    const int grades[][2] = {{0, 0},   {59, 0},  {60, 1},  {64, 1}, {65, 2},  {74, 3}, {80, 5},
                             {94, 7},  {95, 8},  {100, 8}, {-1, -1}, {101, -1}};
    for (const auto& g : grades)
        EXPECT_EQ(g[1], Fortune_GradeOfScore(g[0])) << g[0];
}

}  // namespace
