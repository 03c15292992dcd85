#include "PresenceDoubles.h"
#include "PresenceHarness.h"
#include "PresenceSync.h"

#include "LogFile.h"
#include "MainMessages.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

const char kConfig[] =
    "[Partner]\r\n"
    "DomainName=home.net\r\n"
    "[Messenger]\r\n"
    "StatusRefreshTime=0\r\n"
    "StatusUpdateTime=900\r\n";

std::string Describe(const std::vector<CPostedMessage>& posted)
{
    std::ostringstream text;
    for (const CPostedMessage& p : posted)
        text << (p.Message == WM_COMMAND ? "command " : "step ") << p.Id << "/" << p.LParam << "; ";
    return text.str();
}

class TimerTest : public CMainWindowTest {
protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        UseConfig(kConfig);
        // No own status that a server would be sent.
        g_Session.SetOnlineState(9);
    }

    // What the tick posted to the main window.
    std::vector<CPostedMessage> Tick(UINT timerId)
    {
        m_Main->Posted.clear();
        EXPECT_EQ(1, Main_OnTimer(timerId)) << "timer " << timerId;
        Test_PumpFor(100);
        return m_Main->Posted;
    }

    bool Running(UINT timerId) { return KillTimer(m_Main->Handle(), timerId) != 0; }
};

TEST_F(TimerTest, EachTickPostsItsWork)
{
    struct Case {
        UINT timer;
        std::vector<std::pair<UINT, WPARAM>> posts;
    } cases[] = {
        {40498, {{WM_PRESENCECOMMAND, 40381}}},
        {40552, {{WM_PRESENCECOMMAND, 40551}, {WM_PRESENCECOMMAND, 2316}}},
        {40464, {{WM_COMMAND, 40464}}},
        {40380, {{WM_PRESENCECOMMAND, 40379}}},
        {40363, {}},
        {40471, {}},
        {12345, {}},
    };
    for (const Case& c : cases) {
        const std::vector<CPostedMessage> posted = Tick(c.timer);
        std::vector<std::pair<UINT, WPARAM>> got;
        for (const CPostedMessage& p : posted)
            got.push_back({p.Message, p.Id});
        EXPECT_EQ(c.posts, got) << "timer " << c.timer << ": " << Describe(posted);
    }
}

TEST_F(TimerTest, WatcherRenewalIsAFullSet)
{
    const std::vector<CPostedMessage> posted = Tick(40552);
    ASSERT_EQ(2u, posted.size()) << Describe(posted);
    EXPECT_EQ(1, posted[1].LParam) << "step 2316 carries the full-set flag";
}

TEST_F(TimerTest, SearchParameterStepRegistersForTheMainWindow)
{
    g_Doubles.Registrations.clear();
    Tick(40552);
    ASSERT_EQ(1u, g_Doubles.Registrations.size()) << "step 40551 sends one registration";
    EXPECT_EQ(m_Main->Handle(), g_Doubles.Registrations[0]) << "its reply comes to the main window";
}

TEST_F(TimerTest, MailCheckTimerStopsUntilTheCheckRestartsIt)
{
    SetTimer(m_Main->Handle(), 40464, 60000, nullptr);
    Tick(40464);
    EXPECT_FALSE(Running(40464));
}

TEST_F(TimerTest, StatusRefreshWaitsWhileAway)
{
    Main_StartStatusRefreshTimer();
    g_Doubles.AutoAway = 1;
    EXPECT_TRUE(Tick(40380).empty()) << "nothing is asked while away";
    EXPECT_FALSE(Running(40380)) << "the timer stays stopped while away";
    EXPECT_EQ(1, Main_TakeDeferredStatusRefresh());
    EXPECT_EQ(0, Main_TakeDeferredStatusRefresh()) << "taking the flag clears it";

    Tick(40380);
    g_Doubles.AutoAway = 0;
    EXPECT_EQ(1u, Tick(40380).size());
    EXPECT_TRUE(Running(40380)) << "restarted with its period";
    EXPECT_EQ(0, Main_TakeDeferredStatusRefresh()) << "a refresh that ran clears the flag";
}

TEST_F(TimerTest, PeriodsComeFromConfig)
{
    EXPECT_EQ(300000u, Main_GetStatusRefreshInterval()) << "StatusRefreshTime 0 means 300 s";
    EXPECT_EQ(1, Main_StartStatusRefreshTimer());
    EXPECT_TRUE(Running(40380));
    EXPECT_EQ(1, Main_StartStatusUpdateTimer());
    EXPECT_TRUE(Running(40498));
    EXPECT_EQ(1, Main_StartOnlineSearchParamTimer());
    EXPECT_TRUE(Running(40552)) << "the default period runs";
}

TEST_F(TimerTest, UploadStepRestartsTheUpdateTimers)
{
    PostMessageA(m_Main->Handle(), WM_PRESENCECOMMAND, 40381, 0);
    Test_PumpFor(100);
    EXPECT_TRUE(Running(40498));
    EXPECT_TRUE(Running(40552));
}

TEST_F(TimerTest, MemoryLogTickWritesAnEmptyStampedLine)
{
    Test_WriteFile(m_Folder->File("KeloMsgr.ini"), "[Default]\r\nLog=1\r\n");
    const std::string path = m_Folder->File("run.log");
    g_LogFile.Open(path.c_str());
    Tick(40471);
    g_LogFile.Close();
    const std::string text = Test_ReadFile(path);
    // "[hh:mm:ss:mmm-#####K] " carries the working set; nothing follows it.
    EXPECT_EQ(1, std::count(text.begin(), text.end(), '\n')) << text;
    EXPECT_EQ(0u, text.find('[')) << text;
    const size_t stamp = text.find("K] ");
    ASSERT_NE(std::string::npos, stamp) << text;
    const std::string rest = text.substr(stamp + 3);
    EXPECT_TRUE(rest == "\n" || rest == "\r\n") << text;
}

TEST_F(TimerTest, LostDialUpAsksOnceAndYesRestarts)
{
    const std::string caption = Util_GetResString(228, 1);
    const std::string question = Util_GetResString(2185, 1);
    ASSERT_FALSE(question.empty()) << "text 2185 missing from LangRes";
    for (int button : {IDYES, IDNO}) {
        CMessageBoxAnswer answer(caption, button);
        m_Main->Posted.clear();
        // Ticks that come while the question is open ask nothing more.
        for (int i = 0; i < 3; ++i)
            PostMessageA(m_Main->Handle(), WM_TIMER, 40340, 0);
        Main_OnTimer(40340);
        Test_PumpFor(100);
        const std::vector<std::string> texts = answer.GetTexts();
        ASSERT_EQ(1u, texts.size()) << "button " << button;
        EXPECT_EQ(question, texts[0]);
        EXPECT_EQ(button == IDYES ? 1 : 0, m_Main->Count(WM_COMMAND, 40151)) << "button " << button << ": "
                                                                             << Describe(m_Main->Posted);
    }
}

}  // namespace
