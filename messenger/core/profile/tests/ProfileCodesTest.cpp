// The code lists, the birth code and the online-search notice.
#include "ProfileCodes.h"

#include "TempProgramFolder.h"

#include "ProfileIds.h"
#include "SkinRes.h"
#include "ResString.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

namespace {

// A run of rows as the lists are laid out: codes from `FirstCode` in steps,
// labels from consecutive texts; text 0 is the empty "no choice" row.
struct Run {
    int FirstCode;
    int Step;
    UINT FirstText;
    int Count;
};

struct ListCase {
    const char* Name;
    int List;
    std::vector<Run> Runs;
};

void ExpectList(const ListCase& c)
{
    size_t count = 0;
    const CodeLabel* rows = Code_GetList(c.List, &count);
    ASSERT_NE(nullptr, rows) << c.Name;
    size_t row = 0;
    for (const Run& run : c.Runs) {
        for (int i = 0; i < run.Count; ++i, ++row) {
            ASSERT_LT(row, count) << c.Name << ": too few rows";
            const std::string expected = run.FirstText ? Util_GetResString(run.FirstText + i, 1) : "";
            EXPECT_EQ(run.FirstCode + i * run.Step, rows[row].Code) << c.Name << " row " << row;
            EXPECT_EQ(expected, rows[row].Label) << c.Name << " row " << row;
            if (run.FirstText) {
                EXPECT_FALSE(expected.empty()) << c.Name << " row " << row << ": text " << run.FirstText + i;
            }
        }
    }
    EXPECT_EQ(row, count) << c.Name << ": row count";
}

class ProfileCodesTest : public ::testing::Test {
protected:
    void SetUp() override { RDFLib_Initialize(); }
    void TearDown() override { RDFLib_Shutdown(); }
};

const Run kEmpty = {0, 0, 0, 1};

TEST_F(ProfileCodesTest, FixedListsPairTheirCodesWithTheirTexts)
{
    CTempProgramFolder folder;
    InitCodeTables();
    const ListCase cases[] = {
        {"gender", CODELIST_GENDER, {kEmpty, {1, 1, 234, 2}}},
        {"age band", CODELIST_AGE_BAND, {kEmpty, {1, 1, 287, 8}}},
        {"birth hour", CODELIST_BIRTH_HOUR, {{-1, 0, 0, 1}, {0, 2, 2191, 12}}},
        {"fixed region", CODELIST_FIXED_REGION, {kEmpty, {2, 1, 339, 16}, {1, 0, 355, 1}}},
        {"fixed occupation", CODELIST_FIXED_OCCUPATION, {kEmpty, {2, 1, 246, 16}, {1, 0, 262, 1}}},
        {"interest", CODELIST_INTEREST, {kEmpty, {1, 1, 270, 7}}},
        {"privacy list", CODELIST_PRIVACY_LIST, {{0, 1, 6162, 2}}},
        {"privacy scope", CODELIST_PRIVACY_SCOPE, {{0, 1, 6234, 3}}},
        {"allow range", CODELIST_ALLOW_RANGE, {{0, 1, 6237, 5}}},
        {"chat intention", CODELIST_CHAT_INTENTION, {{0, 1, 6280, 16}}},
        {"CODE:REGION default", CODELIST_REGION, {kEmpty, {1, 1, 295, 16}}},
        {"CODE:OCCUPATION default", CODELIST_OCCUPATION, {kEmpty, {1, 1, 311, 9}}},
        {"CODE:HOBBY default", CODELIST_HOBBY, {kEmpty, {1, 1, 320, 13}}},
        {"CODE:STYLE default", CODELIST_STYLE, {kEmpty, {1, 1, 333, 6}}},
    };
    for (const ListCase& c : cases)
        ExpectList(c);
    EXPECT_STREQ(Util_GetResString(355, 1), Code_GetLabel(CODELIST_FIXED_REGION, 1));
    EXPECT_EQ(nullptr, Code_GetLabel(CODELIST_FIXED_REGION, 18)) << "no row has code 18";
}

TEST_F(ProfileCodesTest, CodeTablesComeFromTheLocalRdfFile)
{
    CTempProgramFolder folder;
    const std::string longName(40, 'x');
    Test_WriteFile(folder.File("Local.rdf"),
                   "<RDF:RDF>"
                   "<Topic id=\"CODE:OCCUPATION\">"
                   "<child id=\"OCC:1\" Code=\"5\" name=\"Baker\"/>"
                   "<child id=\"OCC:2\" name=\"Cook\"/>"
                   "<child id=\"OCC:3\" Code=\"0\" name=\"" + longName + "\"/>"
                   "</Topic>"
                   "<Topic id=\"CODE:STYLE\"></Topic>"
                   "</RDF:RDF>");
    InitCodeTables();

    size_t count = 0;
    const CodeLabel* rows = Code_GetList(CODELIST_OCCUPATION, &count);
    ASSERT_EQ(4u, count) << "three children and the empty row";
    const struct {
        int Code;
        std::string Label;
    } expected[] = {{0, ""}, {5, "Baker"}, {6, "Cook"}, {7, std::string(31, 'x')}};
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(expected[i].Code, rows[i].Code) << "row " << i;
        EXPECT_EQ(expected[i].Label, rows[i].Label) << "row " << i;
    }
    ExpectList({"CODE:STYLE without children", CODELIST_STYLE, {kEmpty, {1, 1, 333, 6}}});
    ExpectList({"CODE:HOBBY missing", CODELIST_HOBBY, {kEmpty, {1, 1, 320, 13}}});
}

TEST(BirthCodeTest, SolarAndLunarDates)
{
    const struct {
        int Year, Month, Day, Hour, Lunar, Leap;
        const char* Expected;
        int Result;
    } cases[] = {
        {1975, 3, 12, 4, 0, 0, "1975031204", 1},
        {2001, 12, 31, 22, 0, 0, "2001123122", 1},
        {999, 1, 2, 0, 0, 0, "0999010200", 1},
        // Lunar new year 2000 fell on 5 February.
        {2000, 1, 1, 6, 1, 0, "2000020506", 1},
        // 2020 repeated its fourth month: the leap 4/1 is 23 May, the
        // ordinary one 23 April.
        {2020, 4, 1, 8, 1, 1, "2020052308", 1},
        {2020, 4, 1, 8, 1, 0, "2020042308", 1},
        {2021, 4, 1, 8, 1, 1, "", 0},
        {1700, 1, 1, 0, 1, 0, "", 0},
    };
    for (const auto& c : cases) {
        char text[kBirthCodeSize] = "unchanged";
        EXPECT_EQ(c.Result, Util_FormatBirthCode(text, c.Year, c.Month, c.Day, c.Hour, c.Lunar, c.Leap))
            << c.Year << "-" << c.Month << "-" << c.Day << " lunar " << c.Lunar << " leap " << c.Leap;
        EXPECT_STREQ(c.Expected, text) << c.Year << "-" << c.Month << "-" << c.Day << " lunar " << c.Lunar
                                       << " leap " << c.Leap;
    }
}

TEST(AllDigitsTest, OnlyDigitsAndNotEmpty)
{
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {
        {nullptr, 0}, {"", 0}, {"0", 1}, {"007", 1}, {"12345678", 1}, {"12a4", 0},
        {"-12", 0}, {"12-", 0}, {" 12", 0}, {"1.5", 0}, {"\xB0\xA1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Expected, Util_IsAllDigits(c.Text)) << "\"" << (c.Text ? c.Text : "(null)") << "\"";
}

TEST(JoinLabelsTest, KnownCodesJoinedByCommas)
{
    const CodeLabel rows[] = {{0, ""}, {1, "one"}, {2, "two"}, {3, "three"}};
    const struct {
        const char* Codes;
        size_t Size;
        const char* Expected;
    } cases[] = {
        {"3 9 1", 256, "three,one"},
        {"2", 256, "two"},
        {"9 0", 256, ""},
        {"", 256, ""},
        {"  1   2 ", 256, "one,two"},
        {"x 1", 256, "one"},
        // A label that does not fit whole is left out, with all after it.
        {"1 3 2", 10, "one,three"},
        {"1 3 2", 8, "one"},
        {"1 2", 8, "one,two"},
        {"1 2", 7, "one"},
    };
    for (const auto& c : cases) {
        char out[256];
        const size_t length = Code_JoinLabels(out, c.Size, c.Codes, rows, 4);
        EXPECT_STREQ(c.Expected, out) << "\"" << c.Codes << "\" in " << c.Size;
        EXPECT_EQ(strlen(c.Expected), length) << "\"" << c.Codes << "\"";
    }
}

std::string NoticeText()
{
    std::string text;
    for (UINT id = IDS_SEARCH_NOTICE_FIRST; id < IDS_SEARCH_NOTICE_FIRST + 3; ++id)
        text += Util_GetResString(id, 1);
    return text;
}

TEST(SearchNoticeTest, ShowsTheNoticeInBlackOnWhite)
{
    HWND dialog = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_NOTICE), nullptr,
                                     Search_NoticeDlgProc, 0);
    ASSERT_NE(nullptr, dialog);
    HWND edit = GetDlgItem(dialog, IDC_SEARCH_NOTICE_TEXT);
    char text[5000] = "";
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_EQ(NoticeText(), text);
    EXPECT_GT(strlen(text), 100u) << "the three notice texts";
    EXPECT_EQ(nullptr, strstr(text, "$(")) << "the product name is filled in";

    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 0));
    for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC}) {
        const LRESULT brush =
            SendMessageA(dialog, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
        EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)), brush) << "message " << message;
        EXPECT_EQ(RGB(0, 0, 0), GetTextColor(dc)) << "message " << message;
        EXPECT_EQ(RGB(255, 255, 255), GetBkColor(dc)) << "message " << message;
        EXPECT_EQ(OPAQUE, GetBkMode(dc)) << "message " << message;
    }
    DeleteDC(dc);
    DestroyWindow(dialog);
}

void CALLBACK CancelNotice(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = GetActiveWindow();
    if (dialog)
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(SearchNoticeTest, CancelEndsTheDialogWithZero)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, CancelNotice);
    const INT_PTR result = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SEARCH_NOTICE), nullptr,
                                           Search_NoticeDlgProc, 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(0, result);
}

}  // namespace
