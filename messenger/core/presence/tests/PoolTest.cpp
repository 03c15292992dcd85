// Winsock before windows.h.
#include "LoopbackServer.h"

#include "PresenceHarness.h"
#include "PresenceSync.h"

#include "MainMessages.h"
#include "RdfRequest.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

const char kConfig[] =
    "[Server]\r\n"
    "Buddy=http://buddy.home.net\r\n"
    "[Partner]\r\n"
    "DomainName=home.net\r\n"
    "[home.net]\r\n"
    "UserStatus=http://status.home.net/Status\r\n"
    "[a.net]\r\n"
    "UserStatus=http://status.a.net/Status\r\n"
    "[b.net]\r\n"
    "UserStatus=http://status.b.net/Status\r\n"
    "[Messenger]\r\n"
    "StatusRefreshTime=0\r\n"
    "StatusUpdateTime=900\r\n";

RDF_Resource Resource(const std::string& id)
{
    return RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
}

// A folder of `count` buddies "u<n>@<domain>", named after the test.
RDF_Resource Folder(const std::string& name, const char* domain, int count, RDF_Resource into = nullptr)
{
    RDF_Resource folder = into ? into : Resource(Test_UniqueId(("folder-" + name + "-").c_str()));
    for (int i = 0; i < count; ++i)
        RDF_AddChild(folder, Resource("pmtp:///u" + std::to_string(i) + "-" + name + "@" + domain));
    return folder;
}

std::set<std::string> ChildIds(RDF_Resource container)
{
    std::set<std::string> ids;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(children))
        ids.insert(RDF_GetResourceId(child));
    RDF_DisposeCursor(children);
    return ids;
}

std::string HeaderValue(const std::string& block, const std::string& name)
{
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, name.size() + 2, name + ": ") == 0)
            return line.substr(name.size() + 2);
    }
    return "(no " + name + ")";
}

int CountIds(const std::string& list)
{
    std::istringstream words(list);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

std::string Collect(RDF_Resource resource, int reduce)
{
    char* ids = nullptr;
    EXPECT_EQ(1, Main_CollectIds(resource, &ids, reduce));
    std::string text = ids ? ids : "";
    free(ids);
    return text;
}

class PoolTest : public CConfiguredTest {
protected:
    void SetUp() override
    {
        CConfiguredTest::SetUp();
        UseConfig(kConfig);
        m_PoolId = Test_UniqueId("http://testPool");
        m_Pool = Resource(m_PoolId);
    }

    std::string m_PoolId;
    RDF_Resource m_Pool = nullptr;
};

TEST_F(PoolTest, NodesHoldAtMostHundredBuddiesOfOneDomain)
{
    RDF_Resource folder = Folder("many", "a.net", 250);
    RDF_Resource sub = Folder("few", "b.net", 30);
    RDF_AddChild(folder, sub);

    ASSERT_EQ(1, Main_PoolByDomain(m_Pool, folder));
    const std::map<std::string, size_t> expected = {{m_PoolId + "#a.net0", 100},
                                                    {m_PoolId + "#a.net1", 100},
                                                    {m_PoolId + "#a.net2", 50},
                                                    {m_PoolId + "#b.net0", 30}};
    EXPECT_EQ(4u, RDF_CountChildren(m_Pool));
    for (const auto& node : expected) {
        RDF_Resource found = RDF_FindChildById(m_Pool, node.first.c_str());
        ASSERT_NE(nullptr, found) << "node " << node.first << " missing from the pool";
        EXPECT_EQ(node.second, RDF_CountChildren(found)) << "buddies in " << node.first;
        const char* domain = RDF_GetProperty(found, "Domain");
        EXPECT_STREQ(node.first.substr(node.first.find('#') + 1, 5).c_str(), domain ? domain : "(none)")
            << node.first;
    }
    EXPECT_EQ(0, Main_PoolByDomain(m_Pool, nullptr));
}

TEST_F(PoolTest, BuddyWithoutDomainGoesToTheHomeDomain)
{
    RDF_Resource folder = Resource(Test_UniqueId("folder-home-"));
    RDF_AddChild(folder, Resource("pmtp:///" + Test_UniqueId("plain")));
    RDF_AddChild(folder, Resource("pmtp:///" + Test_UniqueId("trailing") + "@"));
    Main_PoolByDomain(m_Pool, folder);
    RDF_Resource node = RDF_FindChildById(m_Pool, (m_PoolId + "#home.net0").c_str());
    ASSERT_NE(nullptr, node) << "pool holds: " << ChildIds(m_Pool).size() << " nodes";
    EXPECT_EQ(2u, RDF_CountChildren(node));
    EXPECT_EQ(1u, RDF_CountChildren(m_Pool));
}

TEST_F(PoolTest, FolderThatHoldsItselfEnds)
{
    RDF_Resource folder = Folder("loop", "a.net", 3);
    RDF_Resource inner = Resource(Test_UniqueId("inner-"));
    RDF_AddChild(folder, inner);
    RDF_AddChild(inner, folder);
    EXPECT_EQ(1, Main_PoolByDomain(m_Pool, folder));
    EXPECT_EQ(3u, RDF_CountChildren(RDF_FindChildById(m_Pool, (m_PoolId + "#a.net0").c_str())));
    EXPECT_EQ(3, CountIds(Collect(folder, 1)));
}

TEST_F(PoolTest, CollectedIdForms)
{
    struct Case {
        const char* id;
        int reduce;
        const char* expected;
    } cases[] = {
        {"pmtp:///kim@a.net", 1, "kim@a.net "},
        {"pmtp:///lee", 0, "lee@home.net "},
        {"pmtp:///12345678@qnet.example", 1, "12345678 "},
        {"pmtp:///12345678@qnet.example", 0, "12345678@qnet.example "},
        {"pmtp:///12345678@QNET.example", 1, "12345678 "},
        {"pmtp:///park@qnet.example.evil", 1, "park@qnet.example.evil "},
        {"pmtp:///", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Collect(Resource(c.id), c.reduce)) << c.id << " reduce " << c.reduce;

    RDF_Resource folder = Folder("pair", "b.net", 2);
    const std::string both = Collect(folder, 0);
    EXPECT_NE(std::string::npos, both.find("u0-pair@b.net ")) << both;
    EXPECT_NE(std::string::npos, both.find("u1-pair@b.net ")) << both;
    EXPECT_EQ(2, CountIds(both)) << both;
}

TEST_F(PoolTest, EachStatusRequestTakesOneNode)
{
    Main_PoolByDomain(m_Pool, Folder("req", "a.net", 250));
    Main_PoolByDomain(m_Pool, Folder("reqb", "b.net", 7));
    std::map<std::string, std::vector<int>> idsPerUrl;
    while (CRdfRequest* request = Main_TakeStatusRequest(m_Pool)) {
        const std::string headers = request->GetHeaders();
        EXPECT_EQ(std::string::npos, headers.find("QPNList")) << headers;
        idsPerUrl[request->GetUrl()].push_back(CountIds(HeaderValue(headers, "idList")));
        delete request;
    }
    std::sort(idsPerUrl["http://status.a.net/Status"].begin(), idsPerUrl["http://status.a.net/Status"].end());
    EXPECT_EQ((std::vector<int>{50, 100, 100}), idsPerUrl["http://status.a.net/Status"]);
    EXPECT_EQ((std::vector<int>{7}), idsPerUrl["http://status.b.net/Status"]);
    EXPECT_EQ(2u, idsPerUrl.size());
    EXPECT_EQ(0u, RDF_CountChildren(m_Pool));
    EXPECT_EQ(0u, RDF_CountChildren(Resource(m_PoolId + "#a.net0"))) << "the node is emptied";

    // Emptied nodes are used again.
    Main_PoolByDomain(m_Pool, Folder("again", "a.net", 1));
    EXPECT_EQ((std::set<std::string>{m_PoolId + "#a.net0"}), ChildIds(m_Pool));
}

TEST_F(PoolTest, NumericDomainListsBareNumbers)
{
    RDF_Resource folder = Resource(Test_UniqueId("numbers-"));
    RDF_AddChild(folder, Resource("pmtp:///12345678@qnet.example"));
    RDF_AddChild(folder, Resource("pmtp:///87654321@qnet.example"));
    Main_PoolByDomain(m_Pool, folder);
    std::unique_ptr<CRdfRequest> request(Main_TakeStatusRequest(m_Pool));
    ASSERT_NE(nullptr, request);
    const std::string list = HeaderValue(request->GetHeaders(), "QPNList");
    EXPECT_TRUE(list == "12345678 87654321 " || list == "87654321 12345678 ") << list;
    EXPECT_EQ(std::string::npos, std::string(request->GetHeaders()).find("idList")) << request->GetHeaders();
}

TEST_F(PoolTest, NodeWithoutIdsGivesNoRequest)
{
    RDF_Resource folder = Resource(Test_UniqueId("empty-ids-"));
    RDF_AddChild(folder, Resource("pmtp:///"));
    Main_PoolByDomain(m_Pool, folder);
    ASSERT_EQ(1u, RDF_CountChildren(m_Pool));
    EXPECT_EQ(nullptr, Main_TakeStatusRequest(m_Pool));
    EXPECT_EQ(0u, RDF_CountChildren(m_Pool)) << "the node leaves the pool anyway";
    EXPECT_EQ(nullptr, Main_TakeStatusRequest(m_Pool)) << "empty pool";
}

// The status requests as a server receives them, from the step that
// pools a folder to the replies that come back as step 40174.
TEST_F(PoolTest, StatusRequestsCarryBuddyTypeAndReplyAsStatusStep)
{
    CLoopbackServer server;
    ASSERT_TRUE(server.Start([&server](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        server.Record(r);
        c.Send(HttpReply("200 OK", "Content-Type: text/xml\r\n",
                         "<RDF:RDF>\n<Topic id=\"ResultList\">\n</Topic>\n</RDF:RDF>\n"));
    }));
    UseConfig(std::string(kConfig) + "[c.net]\r\nUserStatus=" + server.BaseUrl() + "/StatusC\r\n[d.net]\r\nUserStatus="
              + server.BaseUrl() + "/StatusD\r\n");
    CTestMainWindow main;
    RDF_Resource folder = Folder("wire", "c.net", 150);
    Folder("wire", "d.net", 2, folder);

    PostMessageA(main.Handle(), WM_PRESENCECOMMAND, 40178, reinterpret_cast<LPARAM>(folder));
    EXPECT_TRUE(Test_PumpUntil([&main] { return main.Count(WM_PRESENCECOMMAND, 40174) == 3; }, 8000))
        << "status replies: " << main.Count(WM_PRESENCECOMMAND, 40174);
    EXPECT_EQ(1, main.Count(WM_PRESENCECOMMAND, 40195));

    std::map<std::string, std::vector<int>> idsPerPath;
    for (const CRecordedRequest& r : server.Requests()) {
        EXPECT_EQ("1", r.Header("BuddyType")) << r.RequestLine();
        const std::string line = r.RequestLine();
        idsPerPath[line.substr(0, line.find(' ', 4))].push_back(CountIds(r.Header("idList")));
    }
    std::sort(idsPerPath["GET /StatusC"].begin(), idsPerPath["GET /StatusC"].end());
    EXPECT_EQ((std::vector<int>{50, 100}), idsPerPath["GET /StatusC"]);
    EXPECT_EQ((std::vector<int>{2}), idsPerPath["GET /StatusD"]);
    server.Stop();
}

}  // namespace
