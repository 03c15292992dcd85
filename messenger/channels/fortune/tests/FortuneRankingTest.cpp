// The match search's ranking: the candidates of a result folder scored
// against the user's online-search birthday, the best twelve added under
// the folder or sent the fortune notice.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "DriverWindows.h"
#include "FortuneCompat.h"
#include "FortuneReading.h"
#include "ItemsFixture.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Res(unsigned id)
{
    char text[256] = "";
    LoadStringA(GetResourceHandle(), id, text, sizeof text);
    return text;
}

// The mean the views give the pair of the two birth texts.
int MeanOf(const char* user, const char* other)
{
    Fortune_PersonStruct persons[2];
    Fortune_InitPerson(&persons[0], "", "", user, 0, nullptr);
    Fortune_InitPerson(&persons[1], "", "", other, 0, nullptr);
    Fortune_CompatRecord records[2] = {};
    EXPECT_EQ(1, Fortune_FillCompatRecord(&persons[0], &records[0])) << user;
    EXPECT_EQ(1, Fortune_FillCompatRecord(&persons[1], &records[1])) << other;
    Fortune_CompatResults results = {};
    Fortune_CompatScores(&records[0], &records[1], &results);
    return results.Score[7];
}

const char kUserBirthday[] = "1984070912";

class FortuneRankingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
        RDF_SetProperty(m_Options, "Birthday", kUserBirthday);
        RDF_SetProperty(m_Options, "MyGender", "M");
        m_Pane = CTestPane();
    }
    void TearDown() override { RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options); }

    // A result folder of candidates with the birth texts (null: none),
    // each "pmtp:///m<folder>-<index>@home.net" with the url given.
    RDF_Resource Folder(const std::vector<const char*>& births, const std::string& url = "")
    {
        static int folders = 0;
        const std::string prefix = "m" + std::to_string(++folders) + "-";
        RDF_Resource folder = RDF_GetResource(RDFLib_GetDB(), ("QP:RankingFolder" + prefix).c_str(), 1);
        RDF_SetContainer(folder, 1);
        for (size_t i = 0; i < births.size(); ++i) {
            const std::string id = "pmtp:///" + prefix + std::to_string(i) + "@home.net";
            RDF_Resource child = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
            if (births[i])
                RDF_SetProperty(child, "Birthday", births[i]);
            if (!url.empty())
                RDF_SetProperty(child, "url", url.c_str());
            RDF_AppendChild(folder, child);
        }
        return folder;
    }

    // What the ranking should give: among the first hundred readable
    // candidates, the means of the best twelve, highest first.
    static std::vector<int> BestMeans(const std::vector<const char*>& births, std::set<std::string>* eligible)
    {
        std::vector<int> means;
        for (const char* birth : births) {
            if (!birth || strlen(birth) < 10 || means.size() == 100)
                continue;
            Fortune_PersonStruct person;
            Fortune_CompatRecord record;
            Fortune_InitPerson(&person, "", "", birth, 0, nullptr);
            if (!Fortune_FillCompatRecord(&person, &record))
                continue;
            means.push_back(MeanOf(kUserBirthday, birth));
            eligible->insert(birth);
        }
        std::sort(means.begin(), means.end(), std::greater<int>());
        if (means.size() > 12)
            means.resize(12);
        return means;
    }

    static std::vector<int> MeansOf(const std::vector<RDF_Resource>& chosen)
    {
        std::vector<int> means;
        for (RDF_Resource child : chosen)
            means.push_back(MeanOf(kUserBirthday, RDF_GetProperty(child, "Birthday")));
        return means;
    }

    std::vector<RDF_Resource> AddedUnder(HTREEITEM folder)
    {
        std::vector<RDF_Resource> added;
        for (const auto& item : m_Pane.Added) {
            EXPECT_EQ(folder, item.first) << "added under another item";
            added.push_back(item.second);
        }
        return added;
    }

    RDF_Resource m_Options = nullptr;
    CTestPane m_Pane;
};

// Birth texts over many years, months, days and hours; text i is the
// same whenever it is asked for.
std::vector<std::string> Births(int count, int seed)
{
    std::vector<std::string> births;
    for (int i = 0; i < count; ++i) {
        const int n = i * 7 + seed;
        char text[16];
        snprintf(text, sizeof text, "%04d%02d%02d%02d", 1950 + n % 50, 1 + n % 12, 1 + (n * 3) % 28, n % 24);
        births.push_back(text);
    }
    return births;
}

std::vector<const char*> Pointers(const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(text.c_str());
    return pointers;
}

TEST_F(FortuneRankingTest, AddsTheBestTwelveOfTheFirstHundredByMean)
{
    const std::vector<std::string> births = Births(130, 3);
    std::vector<const char*> candidates = Pointers(births);
    // Short, missing and impossible birth texts are passed over and do not
    // count towards the hundred.
    candidates.insert(candidates.begin() + 5, "1990");
    candidates.insert(candidates.begin() + 9, nullptr);
    candidates.insert(candidates.begin() + 20, "1990133012");
    candidates.insert(candidates.begin() + 30, "0000000000");
    std::set<std::string> eligible;
    const std::vector<int> expected = BestMeans(candidates, &eligible);
    ASSERT_EQ(100u, eligible.size()) << "the fixture must hold more than a hundred readable candidates";

    RDF_Resource folder = Folder(candidates);
    const HTREEITEM item = reinterpret_cast<HTREEITEM>(0x1234);
    EXPECT_EQ(1, Fortune_AddBestMatches(m_Pane.AsPane(), item, folder));
    const std::vector<RDF_Resource> added = AddedUnder(item);
    ASSERT_EQ(12u, added.size());
    EXPECT_EQ(expected, MeansOf(added)) << "best mean first";
    for (RDF_Resource child : added)
        EXPECT_TRUE(eligible.count(RDF_GetProperty(child, "Birthday")))
            << RDF_GetResourceId(child) << " is not among the first hundred readable candidates";

    // Every scored candidate is of the other gender than the user (male
    // here); the passed-over ones and those beyond the hundred are not
    // touched.
    int index = 0;
    RDF_Cursor children = RDF_GetChildren(folder);
    while (RDF_Resource child = RDF_Next(children)) {
        const char* birth = RDF_GetProperty(child, "Birthday");
        const bool scored = birth && eligible.count(birth);
        EXPECT_STREQ(scored ? "2" : nullptr, RDF_GetProperty(child, "Gender"))
            << "candidate " << index << " born " << (birth ? birth : "-");
        ++index;
    }
    RDF_DisposeCursor(children);
}

TEST_F(FortuneRankingTest, FewCandidatesAreAllAddedAndAFemaleUserGetsMales)
{
    RDF_SetProperty(m_Options, "MyGender", "F");
    const std::vector<std::string> births = Births(5, 11);
    std::vector<const char*> candidates = Pointers(births);
    std::set<std::string> eligible;
    const std::vector<int> expected = BestMeans(candidates, &eligible);
    RDF_Resource folder = Folder(candidates);
    EXPECT_EQ(1, Fortune_AddBestMatches(m_Pane.AsPane(), nullptr, folder));
    const std::vector<RDF_Resource> added = AddedUnder(nullptr);
    EXPECT_EQ(expected, MeansOf(added));
    for (RDF_Resource child : added)
        EXPECT_STREQ("1", RDF_GetProperty(child, "Gender"));
}

TEST_F(FortuneRankingTest, NothingWithoutTheUsersFullBirthdayOrAnyReadableCandidate)
{
    const std::vector<std::string> births = Births(4, 1);
    struct Case {
        const char* Name;
        const char* UserBirthday;
        std::vector<const char*> Candidates;
    } cases[] = {
        {"no own birthday", nullptr, Pointers(births)},
        {"a year alone", "1984", Pointers(births)},
        {"an impossible own date", "1984133012", Pointers(births)},
        {"no candidate with a full birthday", kUserBirthday, {"1990", nullptr, "19900101"}},
        {"no candidates", kUserBirthday, {}},
    };
    for (const Case& c : cases) {
        if (c.UserBirthday)
            RDF_SetProperty(m_Options, "Birthday", c.UserBirthday);
        else
            RDF_DeleteAllArcs(RDFLib_GetDB(), m_Options);
        m_Pane = CTestPane();
        RDF_Resource folder = Folder(c.Candidates);
        EXPECT_EQ(0, Fortune_AddBestMatches(m_Pane.AsPane(), nullptr, folder)) << c.Name;
        EXPECT_TRUE(m_Pane.Added.empty()) << c.Name;
        EXPECT_EQ(0, Fortune_QueryBestMatches(folder)) << c.Name;
    }
}

// The request layer finishes its requests by window messages.
void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

std::string Attribute(const std::string& element, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const size_t at = element.find(key);
    if (at == std::string::npos)
        return "";
    const size_t start = at + key.size();
    return element.substr(start, element.find('"', start) - start);
}

TEST_F(FortuneRankingTest, QueryTellsTheBestTwelveDirectlyAndSetsNoGender)
{
    CLoopbackServer peers;
    ASSERT_TRUE(peers.Start([&peers](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        peers.Record(request);
        c.Send(HttpReply("200 OK", "Content-Type: text/rdf\r\n", ""));
    }));
    const std::vector<std::string> births = Births(20, 5);
    std::vector<const char*> candidates = Pointers(births);
    candidates.insert(candidates.begin() + 2, "1990");
    std::set<std::string> eligible;
    const std::vector<int> expected = BestMeans(candidates, &eligible);
    RDF_Resource folder = Folder(candidates, peers.BaseUrl());

    EXPECT_EQ(1, Fortune_QueryBestMatches(folder));
    Drive_WaitUntil([&peers] { return peers.Requests().size() >= 12; }, 10000, PumpMessages);
    // A thirteenth notice would come now.
    Drive_WaitUntil([] { return false; }, 200, PumpMessages);
    const std::vector<CRecordedRequest> requests = peers.Requests();
    peers.Stop();
    ASSERT_EQ(12u, requests.size()) << "one notice to each of the best twelve";
    std::vector<RDF_Resource> told;
    std::set<std::string> recipients;
    for (const CRecordedRequest& request : requests) {
        EXPECT_EQ(0u, request.RequestLine().find("PUT ")) << request.RequestLine();
        EXPECT_EQ("SetInfo", Attribute(request.Body, "MsgType"));
        EXPECT_EQ(Res(0x200), Attribute(request.Body, "MsgParam"));
        const std::string to = Attribute(request.Body, "Toid");
        recipients.insert(to);
        told.push_back(RDF_GetResource(RDFLib_GetDB(), ("pmtp:///" + to).c_str(), 0));
        ASSERT_TRUE(told.back()) << to << " is no candidate";
    }
    EXPECT_EQ(12u, recipients.size()) << "nobody is told twice";
    std::vector<int> means = MeansOf(told);
    std::sort(means.begin(), means.end(), std::greater<int>());
    EXPECT_EQ(expected, means);
    RDF_Cursor children = RDF_GetChildren(folder);
    while (RDF_Resource child = RDF_Next(children))
        EXPECT_EQ(nullptr, RDF_GetProperty(child, "Gender")) << RDF_GetResourceId(child);
    RDF_DisposeCursor(children);
}

}  // namespace
