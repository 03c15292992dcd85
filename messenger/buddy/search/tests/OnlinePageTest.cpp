// The online-search options page worked as a user does: it shows what is
// stored, refuses an incomplete profile, a bad birthday and too few wanted
// values, and stores and registers what was accepted.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "DialogScript.h"
#include "MessageBoxAnswer.h"
#include "SearchFixture.h"

#include "LangResIds.h"
#include "MainState.h"
#include "OnlineOptions.h"
#include "OnlinePage.h"
#include "ResString.h"
#include "SearchIds.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

TEST(OnlinePageRowsTest, BirthHourRowOfAStoredHour)
{
    const struct {
        int Hour;
        int Row;
    } cases[] = {{23, 1}, {0, 1}, {1, 2}, {2, 2}, {19, 11}, {20, 11}, {21, 12}, {22, 12}, {24, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.Row, Search_BirthHourRow(c.Hour)) << "hour " << c.Hour;
}

class OnlinePageTest : public CSearchTest {
protected:
    void SetUp() override
    {
        CSearchTest::SetUp();
        ASSERT_TRUE(m_Service.Start([this](CServerConnection& c) {
            CRecordedRequest request;
            if (!c.ReadHttpRequest(&request))
                return;
            m_Service.Record(request);
            c.Send("HTTP/1.1 200 OK\r\nContent-Type: text/rdf\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }));
        Test_WriteFile(m_Folder->File("config.ini"), Test_ConfigIni(m_Service.BaseUrl()));
        Config_Forget();
        SvcUrl_LoadBases();
        m_Options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
        RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        Main_SetWindow(m_Dialog);
    }
    void TearDown() override
    {
        Main_SetWindow(nullptr);
        m_Service.Stop();
        CSearchTest::TearDown();
    }
    std::string Stored(const char* name) const
    {
        const char* value = RDF_GetProperty(m_Options, name);
        return value ? value : "(none)";
    }
    void Set(const char* name, const char* value) { RDF_SetProperty(m_Options, name, value); }
    // The first request that reached the service, waiting for it a while.
    CRecordedRequest Registration()
    {
        for (int i = 0; i < 300 && m_Service.Requests().empty(); ++i)
            Test_Pump(10);
        const std::vector<CRecordedRequest> requests = m_Service.Requests();
        return requests.empty() ? CRecordedRequest() : requests[0];
    }

    CLoopbackServer m_Service;
    RDF_Resource m_Options = nullptr;
};

int SelectedCode(HWND page, int control)
{
    const LRESULT row = SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0);
    return row < 0 ? -100 : static_cast<int>(SendDlgItemMessageA(page, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

int CodeOfRow(HWND page, int control, int row)
{
    return static_cast<int>(SendDlgItemMessageA(page, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

// Picks a row as the user does, so that the page hears of it.
void Pick(HWND page, int control, int row)
{
    SendDlgItemMessageA(page, control, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, control)));
}

void Click(HWND page, int control)
{
    SendMessageA(GetDlgItem(page, control), BM_CLICK, 0, 0);
}

std::string Text(HWND page, int control)
{
    char text[600] = "";
    GetDlgItemTextA(page, control, text, sizeof text);
    return text;
}

TEST_F(OnlinePageTest, OpensWithTheStoredOptions)
{
    Set("OnlineOption", "set");
    Set("RealName", "Kim Minsu");
    Set("Birthday", "1990052319");
    Set("RandomOption", "SET");
    Set("OpGender", "2");
    Set("MyRegion", "3");
    Set("MatchOption", "Set");
    Set("OpMatchAge", "3");
    struct Seen {
        bool TakePart, Random, WantedEnabled, Match, Band3, Band3Enabled, AgeEnabled;
        std::string Year, Month, Day, Name;
        int HourRow, OpGender, MyRegion;
    } seen = {};
    {
        CDialogScript script(IDC_ONLINE_TAKE_PART, [&](HWND page) {
            seen.TakePart = IsDlgButtonChecked(page, IDC_ONLINE_TAKE_PART) == BST_CHECKED;
            seen.Random = IsDlgButtonChecked(page, IDC_ONLINE_RANDOM) == BST_CHECKED;
            seen.WantedEnabled = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_OP_GENDER)) != FALSE;
            seen.Match = IsDlgButtonChecked(page, IDC_ONLINE_MATCH) == BST_CHECKED;
            seen.Band3 = IsDlgButtonChecked(page, IDC_ONLINE_MATCH_BAND_1 + 2) == BST_CHECKED;
            seen.Band3Enabled = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_MATCH_BAND_1 + 2)) != FALSE;
            seen.AgeEnabled = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_MY_AGE)) != FALSE;
            seen.Year = Text(page, IDC_ONLINE_YEAR);
            seen.Month = Text(page, IDC_ONLINE_MONTH);
            seen.Day = Text(page, IDC_ONLINE_DAY);
            seen.Name = Text(page, IDC_ONLINE_REAL_NAME);
            seen.HourRow = static_cast<int>(SendDlgItemMessageA(page, IDC_ONLINE_BIRTH_HOUR, CB_GETCURSEL, 0, 0));
            seen.OpGender = SelectedCode(page, IDC_ONLINE_OP_GENDER);
            seen.MyRegion = SelectedCode(page, 1080);
            PostMessageA(page, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(0, Search_ShowOnlineOptionsPage(GetResourceHandle(), m_Dialog));
        EXPECT_EQ(1u, script.GetRuns());
    }
    EXPECT_TRUE(seen.TakePart) << "\"set\" in any case takes part";
    EXPECT_TRUE(seen.Random);
    EXPECT_TRUE(seen.WantedEnabled);
    EXPECT_TRUE(seen.Match);
    EXPECT_TRUE(seen.Band3) << "the stored match age band";
    EXPECT_TRUE(seen.Band3Enabled);
    EXPECT_FALSE(seen.AgeEnabled) << "the own age band follows the birthday";
    EXPECT_EQ("1990", seen.Year);
    EXPECT_EQ("05", seen.Month);
    EXPECT_EQ("23", seen.Day);
    EXPECT_EQ(11, seen.HourRow) << "19 o'clock lies in the eleventh period";
    EXPECT_EQ("Kim Minsu", seen.Name);
    EXPECT_EQ(2, seen.OpGender);
    EXPECT_EQ(3, seen.MyRegion);
    EXPECT_EQ("set", Stored("OnlineOption")) << "cancel stores nothing";
}

TEST_F(OnlinePageTest, NotTakingPartNeedsNoProfileAndWithdraws)
{
    Set("Birthday", "19900523");
    bool profileEnabled = true, randomEnabled = true, randomEnabledWhenTakingPart = false;
    int hourRow = -1;
    {
        CDialogScript script(IDC_ONLINE_TAKE_PART, [&](HWND page) {
            profileEnabled = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_YEAR)) != FALSE;
            randomEnabled = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_RANDOM)) != FALSE;
            hourRow = static_cast<int>(SendDlgItemMessageA(page, IDC_ONLINE_BIRTH_HOUR, CB_GETCURSEL, 0, 0));
            Click(page, IDC_ONLINE_TAKE_PART);
            randomEnabledWhenTakingPart = IsWindowEnabled(GetDlgItem(page, IDC_ONLINE_RANDOM)) != FALSE;
            Click(page, IDC_ONLINE_TAKE_PART);
            SendMessageA(page, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(1, Search_ShowOnlineOptionsPage(GetResourceHandle(), m_Dialog))
            << "the empty profile is not asked for";
    }
    EXPECT_FALSE(profileEnabled);
    EXPECT_FALSE(randomEnabled);
    EXPECT_TRUE(randomEnabledWhenTakingPart) << "random proposals follow taking part";
    EXPECT_EQ(0, hourRow) << "a birthday without an hour leaves the default row";
    EXPECT_EQ("Unset", Stored("OnlineOption"));
    EXPECT_EQ("19900523", Stored("Birthday")) << "the birthday is neither checked nor stored";
    const CRecordedRequest request = Registration();
    EXPECT_EQ("Unset", request.Header("Operation"));
    EXPECT_EQ("id:Dummy", request.Body);
}

TEST_F(OnlinePageTest, OkRefusesUntilTheProfileIsCompleteThenStoresAndRegisters)
{
    CMessageBoxAnswer info(Util_GetResString(IDS_INFO_CAPTION, 1), IDOK);
    CMessageBoxAnswer refusal(Util_GetResString(IDS_SEARCH_CAPTION, 1), IDOK);
    std::string focused[2];
    int codes[12] = {};
    {
        CDialogScript script(IDC_ONLINE_TAKE_PART, [&](HWND page) {
            Click(page, IDC_ONLINE_TAKE_PART);
            SetDlgItemTextA(page, IDC_ONLINE_YEAR, "1990");
            SetDlgItemTextA(page, IDC_ONLINE_MONTH, "02");
            SetDlgItemTextA(page, IDC_ONLINE_DAY, "30");
            SendMessageA(page, WM_COMMAND, IDOK, 0);  // no birth hour
            focused[0] = std::to_string(GetDlgCtrlID(GetFocus()));
            Pick(page, IDC_ONLINE_BIRTH_HOUR, 11);
            SendMessageA(page, WM_COMMAND, IDOK, 0);  // 30 February
            focused[1] = std::to_string(GetDlgCtrlID(GetFocus()));
            SetDlgItemTextA(page, IDC_ONLINE_MONTH, "05");
            SetDlgItemTextA(page, IDC_ONLINE_DAY, "23");
            for (int control : {1078, 1080, 1081, 1082})
                Pick(page, control, 1);
            SendMessageA(page, WM_COMMAND, IDOK, 0);  // no style
            Pick(page, IDC_ONLINE_MY_STYLE, 2);
            Click(page, IDC_ONLINE_RANDOM);
            Pick(page, IDC_ONLINE_OP_GENDER, 2);
            Pick(page, 1074, 1);
            SendMessageA(page, WM_COMMAND, IDOK, 0);  // two wanted values
            Pick(page, IDC_ONLINE_OP_STYLE, 1);
            Click(page, IDC_ONLINE_MATCH);
            Click(page, IDC_ONLINE_MATCH_BAND_1 + 4);
            for (int i = 0; i < 6; ++i) {
                codes[i] = SelectedCode(page, 1078 + i);
                codes[6 + i] = SelectedCode(page, 1072 + i);
            }
            SendMessageA(page, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(1, Search_ShowOnlineOptionsPage(GetResourceHandle(), m_Dialog));
    }
    const std::vector<std::string> infos = info.GetTexts();
    ASSERT_EQ(2u, infos.size()) << "a missing hour and a day February lacks";
    EXPECT_EQ(Util_GetResString(IDS_ONLINE_BAD_BIRTHDAY, 1), infos[0]);
    EXPECT_EQ(std::to_string(IDC_ONLINE_BIRTH_HOUR), focused[0]);
    EXPECT_EQ(std::to_string(IDC_ONLINE_YEAR), focused[1]);
    const std::vector<std::string> refusals = refusal.GetTexts();
    ASSERT_EQ(2u, refusals.size());
    EXPECT_EQ(Util_GetResString(IDS_ONLINE_INCOMPLETE, 1), refusals[0]);
    EXPECT_EQ(Util_GetResString(IDS_SEARCH_FEW_CRITERIA, 1), refusals[1]);

    const std::string birthday = "1990052320";
    const struct {
        const char* Name;
        std::string Value;
    } stored[] = {{"OnlineOption", "Set"},
                  {"Birthday", birthday},
                  {"MyAge", std::to_string(Search_AgeBandOfBirthday(birthday.c_str()))},
                  {"MyGender", std::to_string(codes[0])},
                  {"MyRegion", std::to_string(codes[2])},
                  {"MyStyle", std::to_string(codes[5])},
                  {"RandomOption", "Set"},
                  {"OpGender", std::to_string(codes[6])},
                  {"OpAge", "0"},
                  {"OpRegion", std::to_string(codes[8])},
                  {"OpStyle", std::to_string(codes[11])},
                  {"MatchOption", "Set"},
                  {"OpMatchAge", "5"}};
    for (const auto& s : stored)
        EXPECT_EQ(s.Value, Stored(s.Name)) << s.Name;
    EXPECT_NE("0", Stored("MyGender"));
    EXPECT_EQ(codes[6], Search_GetOnlineOption()->OpGender) << "the working record is read again";

    bool savePosted = false;
    MSG posted;
    while (PeekMessageA(&posted, m_Dialog, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        savePosted = savePosted || posted.wParam == 40157;
    EXPECT_TRUE(savePosted) << "the buddy list that keeps the options is saved";

    const CRecordedRequest request = Registration();
    EXPECT_EQ("Set", request.Header("Operation"));
    const std::string lines[] = {"MyBirthday:" + birthday, "OpGender:" + std::to_string(codes[6]), "OpAge:255",
                                 "MatchAge:5"};
    for (const std::string& line : lines)
        EXPECT_NE(std::string::npos, request.Body.find(line + "\r\n")) << line << " in\n" << request.Body;
}

}  // namespace
