// The fetches of a pane: replies that come after their pane went reach
// nothing, and commands in replies run only for the service's own URLs.
#include "PanesFixture.h"

#include "ChannelPane.h"
#include "ChannelPanes.h"
#include "ChannelTabs.h"
#include "PaneRequest.h"

#include "NetLink.h"
#include "ServiceLink.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Commands;

void RecordCommand(RDF_ResourceStruct* resource)
{
    const char* command = RDF_GetProperty(resource, "Command");
    g_Commands.push_back(command ? command : "");
}

int OnlyServiceHost(const char* host)
{
    return host && _stricmp(host, "svc.test") == 0;
}

const std::string kListBody = Test_ResultList("<child href=\"http://svc.test/a\" name=\"A\"/>\n"
                                              "<child href=\"http://svc.test/b\" name=\"B\"/>\n");

RDF_Resource MakeChannel(const char* id)
{
    RDF_Resource channel = RDF_GetResource(RDFLib_GetDB(), id, 1);
    RDF_SetContainer(channel, 1);
    return channel;
}

int TreeCount(CChannelPane* pane)
{
    return static_cast<int>(TreeView_GetCount(pane->GetTreeWindow()));
}

int Complete(CNetRequest* request, const std::string& body)
{
    const int result = request->OnComplete(1, "text/xml", body.c_str(), body.size());
    delete request;
    return result;
}

using PaneRequestTest = CPanesTest;

TEST_F(PaneRequestTest, RepliesReachTheirLivingPaneOnly)
{
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), MakeChannel("test:requests"), 0);
    ASSERT_TRUE(pane);

    // A living pane opens with its reply.
    Complete(new CPaneRootRequest("http://svc.test/live", pane), kListBody);
    EXPECT_EQ(2, TreeCount(pane)) << "the reply's two children fill the tree";

    CPaneRequest* root = new CPaneRootRequest("http://svc.test/late", pane);
    CPaneRequest* item = new CPaneItemRequest("http://svc.test/late-item", pane, nullptr, TVI_LAST, 1);
    EXPECT_EQ(2u, pane->GetRequestCount());
    delete pane;
    EXPECT_EQ(nullptr, root->GetPane()) << "the pane detached its root request";
    EXPECT_EQ(nullptr, item->GetPane()) << "the pane detached its item request";
    EXPECT_EQ(0, Complete(root, kListBody)) << "a late reply reaches nothing";
    EXPECT_EQ(0, Complete(item, kListBody));
    CPaneRequest* failed = new CPaneRootRequest("http://svc.test/failed", nullptr);
    EXPECT_EQ(0, failed->OnComplete(0, "", "", 0)) << "a failure without a pane reaches nothing either";
    delete failed;
}

TEST_F(PaneRequestTest, AFinishedRequestLeavesItsPane)
{
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), MakeChannel("test:finished"), 0);
    ASSERT_TRUE(pane);
    Complete(new CPaneRootRequest("http://svc.test/done", pane), kListBody);
    EXPECT_EQ(0u, pane->GetRequestCount()) << "a deleted request is no longer the pane's";
    delete pane;
}

TEST_F(PaneRequestTest, CommandsInRepliesRunOnlyForServiceUrls)
{
    SERVICELINK service = {};
    service.IsServiceHost = OnlyServiceHost;
    ServiceLink_Install(&service);
    NETREQLINK net = {};
    net.RunRdfCommand = RecordCommand;
    NetLink_Install(&net);
    // The reply root carries the command, as a service reply's does.
    const std::string body = kListBody;
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), MakeChannel("test:commands"), 0);
    ASSERT_TRUE(pane);
    struct Case {
        const char* url;
        size_t runs;
    } cases[] = {{"http://svc.test/panes/list", 1}, {"http://evil.test/panes/list", 0}, {"file:///C:/list.rdf", 0}};
    for (const Case& c : cases) {
        RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), (std::string(c.url) + "#QP:ReplyRoot").c_str(), 1);
        RDF_SetProperty(root, "Command", "PostMessage");
        RDF_SetProperty(root, "wParam", "40157");
        g_Commands.clear();
        Complete(new CPaneRootRequest(c.url, pane), body);
        EXPECT_EQ(c.runs, g_Commands.size()) << c.url;
        g_Commands.clear();
        Complete(new CPaneItemRequest(c.url, pane, nullptr, TVI_LAST, 0), body);
        EXPECT_EQ(c.runs, g_Commands.size()) << "item request, " << c.url;
    }
    delete pane;
    const SERVICELINK noService = {};
    ServiceLink_Install(&noService);
    const NETREQLINK noNet = {};
    NetLink_Install(&noNet);
}

} // namespace
