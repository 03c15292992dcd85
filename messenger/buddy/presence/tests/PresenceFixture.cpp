#include "PresenceFixture.h"

#include "Base64.h"
#include "NetLib.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "rdflib.h"

#include <cstring>

const char* const CPresenceTest::kDomain = "127.0.0.1";

namespace {

CLoopbackServer::Script Recorder(CLoopbackServer* server)
{
    return [server](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        c.Send(HttpReply("200 OK", "Content-Type: text/plain\r\nConnection: close\r\n", ""));
    };
}

int StartPeer(int port, const char*)
{
    return port;
}

int StopPeer()
{
    return 1;
}

}  // namespace

std::string Test_Base64(const std::string& text)
{
    std::string code(Base64_EncodedSize(text.size()) + 1, '\0');
    Base64_Encode(text.data(), text.size(), &code[0]);
    code.resize(strlen(code.c_str()));
    return code;
}

void CPresenceTest::SetUp()
{
    CItemsTest::SetUp();
    ASSERT_TRUE(m_Peer.Start(Recorder(&m_Peer)));
    ASSERT_TRUE(m_Service.Start(Recorder(&m_Service)));
    m_Folder.reset(new CTempProgramFolder());
    const std::string service = m_Service.BaseUrl();
    Test_WriteFile(m_Folder->File("config.ini"), "[Partner]\r\nDomainName=" + std::string(kDomain) + "\r\n["
                                                     + kDomain + "]\r\nSystemMessage=" + service
                                                     + "/SystemMessage\r\nUserStatusEx=" + service + "/StatusEx\r\n");
    Config_Forget();
    SvcUrl_LoadBases();
    SvcUrl_Install();
    Session_Install();
    SESSIONPEERSERVER peer = {StartPeer, StopPeer, nullptr};
    Session_SetPeerServer(&peer);
    g_Session.SetLoginId("alice");
    g_Session.SetCredentials("alice", "pw");
    g_Session.SetNickName("Alice & \"Co\" <3>");
    // A reply without a session key still names the own node.
    g_Session.HandleLoginResult(RDF_GetResource(RDFLib_GetDB(), "http://127.0.0.1/AuthUser#reply", 1));
    RDF_Resource own = g_Session.GetLoginResult();
    ASSERT_NE(nullptr, own);
    // The own node lives for the run: each test starts it without a custom
    // presence.
    RDF_DeleteAllArcs(RDFLib_GetDB(), own);
    RDF_Resource login = RDF_GetResource(RDFLib_GetDB(), (service + "/Login#r1").c_str(), 1);
    RDF_SetProperty(login, "IsPrivateIP", "0");
    g_Session.ApplyLoginInfo(login);
    g_Session.SetLocalAddress("127.0.0.1");
    g_Session.SetOnlineState(1, 0);
}

void CPresenceTest::TearDown()
{
    Test_Pump(0);
    for (int i = 0; i < 200 && NetLib_GetOutstandingCount() > 0; ++i)
        Test_Pump(10);
    m_Peer.Stop();
    m_Service.Stop();
    g_Session.SetOnlineState(0, 0);
    m_Folder.reset();
    Config_Forget();
    SvcUrl_LoadBases();
    CItemsTest::TearDown();
}

RDF_Resource CPresenceTest::Buddy(const std::string& id,
                                  const std::vector<std::pair<std::string, std::string>>& properties)
{
    RDF_Resource resource = Resource("pmtp:///" + id, properties);
    Insert(&m_Pane, resource);
    return resource;
}

std::string CPresenceTest::Prop(RDF_Resource resource, const char* name)
{
    const char* value = RDF_GetProperty(resource, name);
    return value ? value : "(none)";
}

void CPresenceTest::WaitForRequests(size_t count)
{
    for (int i = 0; i < 300 && m_Peer.Requests().size() + m_Service.Requests().size() < count; ++i)
        Test_Pump(10);
}

std::vector<CRecordedRequest> CPresenceTest::AllRequests()
{
    std::vector<CRecordedRequest> all = m_Peer.Requests();
    for (const CRecordedRequest& request : m_Service.Requests())
        all.push_back(request);
    return all;
}
