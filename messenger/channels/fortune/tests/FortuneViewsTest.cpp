// The compatibility views as a user sees them: the explanation a pair's
// elements compose, the couple and friend forms of the pair view, the
// group view's sorting and buttons, and the birth-date fetch against a
// scripted profile service.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "FortuneViews.h"

#include "FortuneIds.h"
#include "FortuneReading.h"
#include "LangResIds.h"
#include "NetLib.h"
#include "ServiceConfig.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class CFortuneEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        ASSERT_EQ(1, NetLib_Initialize()) << "the request layer did not start";
    }
    void TearDown() override { NetLib_Shutdown(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CFortuneEnvironment);

const char* Numbered(unsigned id)
{
    static std::string texts[8];
    static int slot = 0;
    std::string& text = texts[slot++ % 8];
    text = "[" + std::to_string(id) + "]";
    return text.c_str();
}

Fortune_CompatResults Results(int score2, std::initializer_list<int> levels)
{
    Fortune_CompatResults results = {};
    results.Score[2] = score2;
    int e = 0;
    for (int level : levels)
        results.Levels[e++] = level;
    return results;
}

TEST(FortuneExplanation, ComposesTheFormsHeadingsAndElementLists)
{
    struct Case {
        const char* Name;
        Fortune_CompatResults Results;
        int Couple;
        const char* Text;
    } cases[] = {
        {"friend form, nothing lacking or in excess: headings and separators only", Results(70, {1, 1, 1, 1, 1}), 0,
         "[464][498]\r\n\r\n\r\n\r\n[464][499]\r\n\r\n"},
        {"friend form, wood and fire lacking, water in excess", Results(70, {0, 0, 1, 1, 2}), 0,
         "[464][498]\r\n\r\n[475][480][493][479][476][477][478][483]\r\n\r\n[464][499]\r\n\r\n"
         "[466][501][493][502][484]\r\n\r\n[492][505]"},
        {"couple form: the grade text of score 2 (74: grade 3 -> 2211), then every part", Results(74, {1, 1, 0, 1, 2}),
         1,
         "[464][515][2211]\r\n\r\n[464][516][2211]\r\n\r\n[464][517][2211]\r\n\r\n[464][465]\r\n\r\n"
         "[466][468][472][473][471][474]\r\n\r\n[464][498]\r\n\r\n[475][482][476][477][478][483]\r\n\r\n"
         "[464][499]\r\n\r\n[466][503][484]\r\n\r\n[492][505]\r\n\r\n[464][500]\r\n\r\n"
         "[495]\r\n\r\n[508][497]\r\n\r\n[496]\r\n\r\n[510][497]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Text, Fortune_ExplanationText(&c.Results, c.Couple, Numbered)) << c.Name;
}

// Thirty double-byte characters: as the nature list's wood text (room 19)
// nine are kept, as the advice's wood text (room 249) all of them.
const std::string& WideText()
{
    static const std::string wide = [] {
        std::string text;
        for (int i = 0; i < 30; ++i)
            text += "\xB0\xA1";
        return text;
    }();
    return wide;
}

const char* WideWood(unsigned id)
{
    return id == 480 || id == 506 ? WideText().c_str() : Numbered(id);
}

TEST(FortuneExplanation, TextsAreCutToTheirRoomWithoutSplittingACharacter)
{
    const Fortune_CompatResults results = Results(70, {0, 1, 1, 1, 1});
    const std::string text = Fortune_ExplanationText(&results, 1, WideWood);
    EXPECT_NE(std::string::npos, text.find("[475]" + WideText().substr(0, 18) + "[476]")) << text;
    EXPECT_NE(std::string::npos, text.find("[495]\r\n\r\n" + WideText() + "[497]")) << text;
}

// A modal view runs its own loop: a timer inside it looks at the dialog,
// does what the case asks and closes it.
HWND g_Dialog = nullptr;
std::function<void(HWND)> g_Look;

BOOL CALLBACK FindView(HWND window, LPARAM)
{
    if (IsWindowVisible(window) && GetDlgItem(window, IDC_FORTUNE_LIST))
        g_Dialog = window;
    return TRUE;
}

void CALLBACK LookOnce(HWND, UINT, UINT_PTR timer, DWORD)
{
    g_Dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindView, 0);
    if (!g_Dialog || !g_Look)
        return;
    KillTimer(nullptr, timer);
    auto look = std::move(g_Look);
    g_Look = nullptr;
    look(g_Dialog);
    PostMessageA(g_Dialog, WM_COMMAND, IDCANCEL, 0);
}

void WhileShown(std::function<void(HWND)> look)
{
    g_Look = std::move(look);
    SetTimer(nullptr, 0, 30, LookOnce);
}

std::string Cell(HWND list, int row, int column, int* image = nullptr)
{
    char text[256] = "";
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (image)
        *image = item.iImage;
    return text;
}

std::string Header(HWND list, int column)
{
    char text[128] = "";
    LVCOLUMNA item = {};
    item.mask = LVCF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string Res(unsigned id)
{
    char text[256] = "";
    LoadStringA(GetResourceHandle(), id, text, sizeof text);
    return text;
}

Fortune_CompatRecord Person(const char* id, const char* name, int gender, std::initializer_list<int> branches,
                            std::initializer_list<int> counts)
{
    Fortune_CompatRecord record = {};
    std::copy(branches.begin(), branches.end(), record.Branches);
    std::copy(counts.begin(), counts.end(), record.Counts);
    record.Gender = gender;
    snprintf(record.Id, sizeof record.Id, "%s", id);
    snprintf(record.Name, sizeof record.Name, "%s", name);
    snprintf(record.Age, sizeof record.Age, "27");
    return record;
}

class FortuneViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder.reset(new CTempProgramFolder("[Default]\r\nTitle=Quill\r\n"));
        Config_Forget();
    }
    void TearDown() override { Config_Forget(); }
    std::unique_ptr<CTempProgramFolder> m_Folder;
};

TEST_F(FortuneViewTest, PairViewShowsTheCoupleOrTheFriendForm)
{
    // No relation between the branches (score 0 = 60); the pair's counts
    // n = {3, 3, 4, 3, 3} give scores 60 70 100 75 75, score 5 100, mean 76.
    const Fortune_CompatRecord user = Person("", "", 1, {0, 0, 0, 0}, {2, 1, 2, 1, 2});
    struct Case {
        const char* Name;
        int Gender;
        std::vector<std::string> Texts;
        std::vector<int> Images;  // set (column) and grade
        int Width;
    } cases[] = {
        {"couple", 2, {Res(456), Res(457), Res(458), Res(459), Res(460), Res(461)}, {1, 1, 2, 3, 3, 8, 4, 4, 5, 4, 6, 4}, 65},
        {"friend", 1, {Res(456), Res(2220), Res(2222), Res(459), Res(2221)}, {1, 1, 2, 3, 3, 8, 4, 4, 5, 8}, 72},
    };
    for (const Case& c : cases) {
        const Fortune_CompatRecord other = Person("kim@home.net", "Kim", c.Gender, {1, 1, 1, 1}, {1, 2, 2, 2, 1});
        bool looked = false;
        WhileShown([&](HWND dialog) {
            looked = true;
            HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
            HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
            ASSERT_EQ(static_cast<int>(c.Texts.size()) + 1, static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)))
                << c.Name;
            EXPECT_EQ(0, SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0)) << c.Name << ": the first column is hidden";
            for (size_t k = 0; k < c.Texts.size(); ++k) {
                const int column = static_cast<int>(k) + 1;
                EXPECT_EQ(c.Width, SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)) << c.Name;
                EXPECT_EQ(c.Texts[k], Cell(list, 0, column)) << c.Name << " column " << column;
                int image = -2;
                Cell(list, 1, column, &image);
                EXPECT_EQ((c.Images[2 * k] - 1) * 9 + c.Images[2 * k + 1], image) << c.Name << " column " << column;
            }
            char text[64] = "";
            GetDlgItemTextA(dialog, IDC_FORTUNE_NAME, text, sizeof text);
            EXPECT_STREQ("Kim", text);
            GetDlgItemTextA(dialog, IDC_FORTUNE_ID, text, sizeof text);
            EXPECT_STREQ("kim@home.net", text);
            GetDlgItemTextA(dialog, IDC_FORTUNE_AGE, text, sizeof text);
            EXPECT_STREQ("27", text);
            char explanation[4000] = "";
            GetDlgItemTextA(dialog, IDC_FORTUNE_TEXT, explanation, sizeof explanation);
            EXPECT_EQ(0u, std::string(explanation).find(Res(IDS_FORTUNE_BULLET) + (c.Gender != 1 ? Res(515) : Res(498))))
                << c.Name << ": " << explanation;
        });
        Fortune_ShowPairView(nullptr, GetResourceHandle(), &user, &other);
        EXPECT_TRUE(looked) << c.Name << ": the view did not show";
    }
}

void ClickColumn(HWND dialog, int column)
{
    NMLISTVIEW click = {};
    click.hdr.hwndFrom = GetDlgItem(dialog, IDC_FORTUNE_LIST);
    click.hdr.idFrom = IDC_FORTUNE_LIST;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageA(dialog, WM_NOTIFY, IDC_FORTUNE_LIST, reinterpret_cast<LPARAM>(&click));
}

std::string Ids(HWND list)
{
    std::string ids;
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
        ids += (row ? " " : "") + Cell(list, row, 1);
    return ids;
}

TEST_F(FortuneViewTest, GroupViewSortsByAColumnBothWaysAndEnablesButtonsForASelection)
{
    const Fortune_CompatRecord user = Person("", "", 1, {0, 0, 0, 0}, {2, 1, 2, 1, 2});
    // Score 0: a has 60, b 99 (harmonies), c 39 (a month clash with 0).
    const Fortune_CompatRecord others[] = {
        Person("a@home.net", "A", 2, {1, 1, 1, 1}, {1, 2, 2, 2, 1}),
        Person("b@home.net", "B", 2, {4, 4, 4, 4}, {1, 2, 2, 2, 1}),
        Person("c@home.net", "C", 2, {7, 7, 7, 7}, {1, 2, 2, 2, 1}),
    };
    bool looked = false;
    WhileShown([&](HWND dialog) {
        looked = true;
        HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
        EXPECT_EQ("a@home.net b@home.net c@home.net", Ids(list)) << "rows in the given order";
        int image = -2;
        Cell(list, 1, 3, &image);
        EXPECT_EQ(8, image) << "b's score 0 (99) has grade 8 in set 1";
        Cell(list, 2, 3, &image);
        EXPECT_EQ(0, image) << "c's score 0 (39) has grade 0";
        for (int control : {IDC_FORTUNE_USER_MENU, IDC_FORTUNE_TALK_MENU, IDOK})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, control))) << control << " before a selection";

        ClickColumn(dialog, 3);
        EXPECT_EQ("b@home.net a@home.net c@home.net", Ids(list)) << "first click: highest first";
        EXPECT_EQ(Res(456) + Res(IDS_SORT_DOWN), Header(list, 3));
        ClickColumn(dialog, 3);
        EXPECT_EQ("c@home.net a@home.net b@home.net", Ids(list)) << "second click: lowest first";
        EXPECT_EQ(Res(456) + Res(IDS_SORT_UP), Header(list, 3));
        EXPECT_EQ(Res(IDS_FORTUNE_COL_ID), Header(list, 1)) << "other headers lose their mark";

        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED;
        state.state = LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
        for (int control : {IDC_FORTUNE_USER_MENU, IDC_FORTUNE_TALK_MENU, IDOK})
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, control))) << control << " with a row selected";
    });
    Fortune_ShowGroupDialog(nullptr, GetResourceHandle(), &user, others, 3);
    EXPECT_TRUE(looked) << "the group view did not show";
}

class BirthdateTest : public FortuneViewTest {
protected:
    // The fetch's result for the person with the profile service answering
    // the reply text; the requests it made are kept.
    int Fetch(Fortune_PersonStruct* person, const std::string& reply)
    {
        m_Service.reset(new CLoopbackServer);
        CLoopbackServer* service = m_Service.get();
        EXPECT_TRUE(service->Start([service, reply](CServerConnection& c) {
            CRecordedRequest request;
            if (!c.ReadHttpRequest(&request))
                return;
            service->Record(request);
            c.Send(HttpReply("200 OK", "Content-Type: text/rdf\r\n", reply));
        }));
        Test_WriteFile(m_Folder->File("config.ini"), "[Partner]\r\nDomainName=home.net\r\n[home.net]\r\nUserProfile=" +
                                                         service->BaseUrl() + "/Profile?id=\r\n");
        Config_Forget();
        const int result = Fortune_ShowBirthdateDialog(nullptr, person);
        service->Stop();
        return result;
    }
    std::unique_ptr<CLoopbackServer> m_Service;
};

// A message box is the visible dialog of this thread that is not the
// fetch's own.
BOOL CALLBACK AnswerOneBox(HWND window, LPARAM)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && strcmp(name, "#32770") == 0 && !GetDlgItem(window, IDC_FORTUNE_WAIT))
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), AnswerOneBox, 0);
}

// Each reply names a user of its own: the store keeps what an earlier
// reply said of a user.
std::string Profile(const std::string& attributes)
{
    static int replies = 0;
    return "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"pmtp:///kim" + std::to_string(++replies) +
           "@home.net\" " + attributes + " />\n</Topic>\n</RDF:RDF>\n";
}

TEST_F(BirthdateTest, AKnownPersonNeedsNoFetchAndAProfileFillsTheRest)
{
    Fortune_PersonStruct known;
    Fortune_InitPerson(&known, "lee@home.net", "Lee", "1984070912", 2, nullptr);
    EXPECT_EQ(1, Fortune_ShowBirthdateDialog(nullptr, &known)) << "year, gender and name known";

    Fortune_PersonStruct person;
    Fortune_InitPerson(&person, "kim@home.net", "", nullptr, 0, nullptr);
    ASSERT_EQ(1, Fetch(&person, Profile("Birthdate=\"1990031523\" Sex=\"2\" NickName=\"Kimmy\"")));
    EXPECT_EQ(1990, person.Year);
    EXPECT_EQ(3, person.Month);
    EXPECT_EQ(15, person.Day);
    EXPECT_EQ(23, person.Hour);
    EXPECT_EQ(2, person.Gender);
    EXPECT_STREQ("Kimmy", person.Name);
    const std::vector<CRecordedRequest> requests = m_Service->Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET /Profile?id=kim HTTP/1.1", requests[0].RequestLine());
    EXPECT_EQ("kim@home.net", requests[0].Header("TargetQPN"));
    EXPECT_EQ("1", requests[0].Header("MyFriend"));
}

TEST_F(BirthdateTest, AProfileWithoutGenderOrFullBirthTextEndsWithNothing)
{
    struct Case {
        const char* Name;
        std::string Reply;
    } cases[] = {
        {"no gender", Profile("Birthday=\"1990031523\" NickName=\"Kimmy\"")},
        {"a short birth text", Profile("Birthdate=\"199003\" Gender=\"1\"")},
        {"no result", "<RDF:RDF>\n</RDF:RDF>\n"},
    };
    for (const Case& c : cases) {
        Fortune_PersonStruct person;
        Fortune_InitPerson(&person, "kim@home.net", "", nullptr, 0, nullptr);
        // The box that tells the user is answered by a timer of its own.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
        EXPECT_EQ(0, Fetch(&person, c.Reply)) << c.Name;
        KillTimer(nullptr, timer);
        EXPECT_EQ(0, person.Year) << c.Name;
        EXPECT_EQ(0, person.Gender) << c.Name;
    }
}

}  // namespace

namespace {

// The grade text of a match buddy: the user's online-search birthday set
// against the buddy's, or nothing while either is missing.
TEST(FortuneScoreText, NamesTheGradeOfTheMeanOrLeavesTheTextAlone)
{
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
    RDF_Resource buddy = RDF_GetResource(RDFLib_GetDB(), "pmtp:///score@home.net", 1);
    RDF_SetProperty(buddy, "Birthday", "1990031523");
    char text[64] = "kept";
    RDF_SetProperty(options, "Birthday", "1984");
    EXPECT_EQ(0, Fortune_ScoreText(text, sizeof text, buddy)) << "a birthday without all ten digits";
    EXPECT_STREQ("kept", text);
    RDF_SetProperty(options, "Birthday", "1984070912");
    EXPECT_EQ(0, Fortune_ScoreText(text, sizeof text, nullptr));
    EXPECT_EQ(0, Fortune_ScoreText(text, sizeof text, RDF_GetResource(RDFLib_GetDB(), "http://not.a/user", 1)))
        << "not a user";
    EXPECT_STREQ("kept", text);

    // The same pair as the views score it.
    Fortune_PersonStruct persons[2];
    Fortune_InitPerson(&persons[0], "", "", "1984070912", 0, nullptr);
    Fortune_InitPerson(&persons[1], "", "", "1990031523", 0, nullptr);
    Fortune_CompatRecord records[2] = {};
    ASSERT_EQ(1, Fortune_FillCompatRecord(&persons[0], &records[0]));
    ASSERT_EQ(1, Fortune_FillCompatRecord(&persons[1], &records[1]));
    Fortune_CompatResults results = {};
    Fortune_CompatScores(&records[0], &records[1], &results);
    const int mean = results.Score[7];
    const unsigned expected = mean > 94 ? 2206 : mean > 89 ? 2207 : mean > 84 ? 2208 : mean > 79 ? 2209 :
                              mean > 74 ? 2210 : mean > 69 ? 2211 : mean > 64 ? 2212 : mean > 59 ? 2213 : 2214;
    ASSERT_EQ(1, Fortune_ScoreText(text, sizeof text, buddy));
    EXPECT_EQ(Res(expected), text) << "mean " << mean;
}

}  // namespace
