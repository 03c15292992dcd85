// The after-login chain against the stand-in.
#include "StepsFixture.h"

#include "LangResIds.h"
#include "LoginSteps.h"
#include "LoginStepsDoubles.h"
#include "OptionStore.h"
#include "LoginStepsIds.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "Session.h"
#include "rdflib.h"

#include <algorithm>

namespace {

std::string Join(const std::vector<WPARAM>& ids)
{
    std::string text;
    for (WPARAM id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

bool Has(const std::vector<WPARAM>& ids, WPARAM id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

RDF_Resource BuddyRoot()
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
}

struct ChainCase {
    const char* Name;
    const char* StockGroupPath;  // null: no StockGroup key
    std::vector<std::string> Served;
    std::vector<WPARAM> Steps;
};

class LoginChainTest : public CStepsTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LoginChainTest, FetchesTheUsersDataOneRequestAtATime)
{
    const ChainCase& c = GetParam();
    if (c.StockGroupPath)
        SetConfig("URL", "StockGroup", BaseUrl() + c.StockGroupPath);
    CreateMainWindow();
    Opt_SetEnableNewsTicker(1);
    // Left over from an earlier login: the chain starts from an empty list.
    RDF_Resource stale = RDF_GetResource(RDFLib_GetDB(), "pmtp:///stale@127.0.0.1", 1);
    RDF_AddChild(RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1), stale);

    SendMessageA(m_Window, WM_LOGINCOMMAND, LOGINSTEP_BEGIN, 0);
    EXPECT_STREQ(Util_GetResString(IDS_LOGIN_FETCHING, 1), Main_GetStatusText())
        << c.Name << ": the user is told while the buddy list is fetched";
    EXPECT_STRNE("", Util_GetResString(IDS_LOGIN_FETCHING, 1));
    ASSERT_TRUE(PumpUntil([&] { return Has(PostedIds(WM_LOGINCOMMAND), 40348); }, 15000))
        << c.Name << ": steps " << Join(PostedIds(WM_LOGINCOMMAND)) << "; served " << ServedText();
    ASSERT_TRUE(WaitRequestsDone());

    EXPECT_EQ(c.Served, Served()) << c.Name << ": served " << ServedText();
    EXPECT_EQ(Join(c.Steps), Join(PostedIds(WM_LOGINCOMMAND))) << c.Name;

    EXPECT_EQ(1, g_Session.GetBuddyListReceived()) << c.Name;
    EXPECT_STREQ("", Main_GetStatusText()) << c.Name << ": the list is there";
    RDF_Resource root = BuddyRoot();
    ASSERT_TRUE(root);
    EXPECT_FALSE(RDF_FindChild(root, stale)) << c.Name << ": the old list was not emptied";
    EXPECT_GE(RDF_CountChildren(root), 1u) << c.Name << ": the seeded group did not arrive";

    EXPECT_EQ(1, g_Doubles.AskAuth) << c.Name << ": the user confirms waiting helper requests first";
    EXPECT_TRUE(g_Doubles.AnswerAuth.empty()) << c.Name << ": nothing is answered unasked";
    EXPECT_EQ(std::vector<UINT>{180000}, g_Doubles.PollIntervals) << c.Name << ": public address, no ini value";
    EXPECT_EQ(1, g_Doubles.StatusRefreshStarts) << c.Name;

    EXPECT_EQ("40347,40463,40464,40357,40170", Join(PostedIds(WM_COMMAND))) << c.Name;
    EXPECT_EQ(std::vector<int>{1}, g_Doubles.TickerShows) << c.Name << ": the news Ticker comes up as its option says";
    const std::vector<PostedMessage> presence = Posted(WM_PRESENCECOMMAND);
    ASSERT_FALSE(presence.empty()) << c.Name;
    EXPECT_EQ(40178u, presence[0].WParam) << c.Name;
    EXPECT_EQ((LPARAM)root, presence[0].LParam) << c.Name << ": presence asks for the buddy-list root";

    char shown[64] = "";
    GetDlgItemTextA(m_Window, 40427, shown, sizeof shown);
    EXPECT_STREQ("Alice", shown) << c.Name << ": the own nickname is shown";
    EXPECT_EQ(m_Window, GetFocus()) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LoginChainTest,
    ::testing::Values(
        ChainCase{"plain",
                  nullptr,
                  {"GET /Resource 200 alice@127.0.0.1", "GET /MyChannel 200 alice@127.0.0.1", "GET /Message 200 alice@127.0.0.1",
                   "GET /MyProfile 200 alice@127.0.0.1"},
                  {40050, 40051, 40571, 40123, 40143, 40174, 40124, 40125, 40145, 40366, 40348}},
        ChainCase{"stock groups",
                  "/CheckNotice",
                  {"GET /Resource 200 alice@127.0.0.1", "GET /CheckNotice 200 alice@127.0.0.1", "GET /MyChannel 200 alice@127.0.0.1",
                   "GET /Message 200 alice@127.0.0.1", "GET /MyProfile 200 alice@127.0.0.1"},
                  {40050, 40051, 40571, 40505, 40123, 40143, 40174, 40124, 40125, 40145, 40366, 40348}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.StockGroupPath ? "Stock" : "Plain"; });

typedef CStepsTest LoginFailureTest;

TEST_F(LoginFailureTest, MissingBuddyListTellsTheUserOnceAndEndsTheRun)
{
    SetConfig("Server", "Resource", BaseUrl() + "/NoSuchList");
    CreateMainWindow();
    const HWND window = m_Window;
    CMessageBoxAnswer answer(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);

    PostMessageA(window, WM_LOGINCOMMAND, LOGINSTEP_BEGIN, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }, 15000)) << "served " << ServedText();
    ASSERT_TRUE(WaitRequestsDone());

    const std::vector<std::string> texts = answer.GetTexts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(Util_GetResString(IDS_BUDDYLIST_FAILED, 1), texts[0]);
    const std::vector<std::string> expected = {"GET /NoSuchList/Resource 404 -", "POST /Logout 200 alice@127.0.0.1"};
    EXPECT_EQ(expected, Served()) << ServedText();
    EXPECT_EQ(std::vector<HWND>{window}, g_Doubles.TrayDeletes);
    EXPECT_EQ(0, g_Session.GetBuddyListReceived());
    EXPECT_STREQ("", Main_GetStatusText()) << "no fetch runs any more";
    EXPECT_EQ(0, g_Doubles.AskAuth) << "helper requests are not offered without a buddy list";
    const std::vector<WPARAM> steps = PostedIds(WM_LOGINCOMMAND);
    EXPECT_FALSE(Has(steps, 40123)) << Join(steps);
}

}  // namespace
