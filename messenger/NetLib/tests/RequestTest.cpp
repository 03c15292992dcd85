// Requests against loopback servers that misbehave on purpose.
#include "LoopbackServer.h"
#include "NetLayer.h"
#include "NetLib.h"
#include "NetTestSupport.h"
#include "ProgramFolders.h"
#include "RequestContext.h"
#include "StandardHeaders.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const DWORD kWaitMs = 20000;
const char kResultList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"item1\" name=\"first\" />\n</Topic>\n</RDF:RDF>\n";

CLoopbackServer::Script Replying(CLoopbackServer* server, const std::string& reply)
{
    return [server, reply](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        c.Send(reply);
    };
}

CLoopbackServer::Script Hanging(CLoopbackServer* server)
{
    return [server](CServerConnection& c) {
        CRecordedRequest request;
        if (c.ReadHttpRequest(&request))
            server->Record(request);
        c.Hang();
    };
}

std::string Ok(const std::string& body)
{
    return HttpReply("200 OK", "Content-Type: text/xml\r\n", body);
}

class RequestTest : public ::testing::Test {
protected:
    void SetUp() override { NetTest_Reset(); }
    void TearDown() override
    {
        EXPECT_TRUE(NetTest_WaitIdle(kWaitMs)) << "requests left outstanding: " << NetLib_GetOutstandingCount();
        m_Server.Stop();
        m_Offline.Stop();
    }
    // Sends a silent GET and waits for its completion.
    void Run(CNetRequest* request, CCompletion* done)
    {
        request->SetMode(kNetModeSilent);
        request->Send();
        NetTest_PumpUntil([done] { return done->Calls > 0; }, kWaitMs);
        EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
    }
    CLoopbackServer m_Server;
    CLoopbackServer m_Offline;
};

TEST_F(RequestTest, UrlsAreRewrittenAndEscapedOnce)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("x"))));
    const std::string base = m_Server.BaseUrl();
    g_Session.ServerBase = base;
    const std::string port = std::to_string(m_Server.Port());
    struct Case {
        std::string constructed;  // kept as given
        std::string sent;         // handed to Send, escaped
        const char* path;
    } cases[] = {
        {base + "/Find?name=a b&x=%41", "", "/Find?name=a+b&x=%41"},
        {"", base + "/Find?name=a b", "/Find?name=a+b"},
        {"Find?q=a b", "", "/Find?q=a+b"},
        {"", "Find?q=a b", "/Find?q=a+b"},
        {"/x", "", "/x"},
        {"http:///Msg?to=kim lee", "", "/Msg?to=kim+lee"},
        {"pmtp://127.0.0.1:" + port + "/Message", "", "/Message"},
        {"", base + "/Q?nick=%ED%80%BC", "/Q?nick=%ED%80%BC"},
        {"", base + "/Long?q=" + std::string(3000, 'a') + " b", ""},
    };
    const std::string longPath = "/Long?q=" + std::string(3000, 'a') + "+b";
    for (const Case& c : cases) {
        CCompletion done;
        CRecordingRequest* request = new CRecordingRequest(c.constructed.c_str(), &done);
        request->SetMode(kNetModeSilent);
        request->Send(c.sent.empty() ? nullptr : c.sent.c_str());
        NetTest_PumpUntil([&done] { return done.Calls > 0; }, kWaitMs);
        EXPECT_EQ(1, done.Calls) << c.constructed << c.sent;
        EXPECT_EQ(1, done.Ok) << c.constructed << c.sent;
    }
    std::vector<CRecordedRequest> got = m_Server.Requests();
    ASSERT_EQ(sizeof cases / sizeof cases[0], got.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(std::string("GET ") + (*cases[i].path ? cases[i].path : longPath) + " HTTP/1.1", got[i].RequestLine())
            << "case " << i << ": " << cases[i].constructed << cases[i].sent;
}

TEST_F(RequestTest, MisbehavingServersCompleteOnce)
{
    struct Case {
        const char* name;
        std::function<CLoopbackServer::Script(CLoopbackServer*)> script;  // null: nobody listens
        int ok;
        std::string body;
        std::string contentType;
    } cases[] = {
        {"refused", nullptr, 0, "", ""},
        {"accepts and hangs", [](CLoopbackServer* s) { return Hanging(s); }, 0, "", ""},
        {"closes mid-body",
         [](CLoopbackServer*) {
             return [](CServerConnection& c) {
                 CRecordedRequest r;
                 c.ReadHttpRequest(&r);
                 c.Send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'b'));
             };
         },
         0, "", ""},
        {"302", [](CLoopbackServer* s) { return Replying(s, HttpReply("302 Found", "Location: http://127.0.0.1:1/\r\n", "moved")); },
         0, "moved", "*"},
        {"500", [](CLoopbackServer* s) { return Replying(s, HttpReply("500 Oops", "", "broken")); }, 0, "broken", "*"},
        {"chunked",
         [](CLoopbackServer* s) {
             return Replying(s, HttpReply("200 OK", "Transfer-Encoding: chunked\r\nContent-Type: text/xml\r\n",
                                          "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n"));
         },
         1, "hello world", "text/xml"},
        {"body above the cap", [](CLoopbackServer* s) { return Replying(s, Ok(std::string(1024 * 1024, 'z'))); }, 0, "", ""},
        {"600-byte content type",
         [](CLoopbackServer* s) {
             return Replying(s, HttpReply("200 OK", "Content-Type: text/" + std::string(595, 'x') + "\r\n", "fine"));
         },
         1, "fine", "text/" + std::string(595, 'x')},
    };
    for (const Case& c : cases) {
        CLoopbackServer server;
        std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/Case";
        if (c.script) {
            ASSERT_TRUE(server.Start(c.script(&server))) << c.name;
            url = server.BaseUrl() + "/Case";
        }
        CCompletion done;
        Run(new CRecordingRequest(url.c_str(), &done), &done);
        EXPECT_EQ(1, done.Calls) << c.name;
        EXPECT_EQ(c.ok, done.Ok) << c.name;
        EXPECT_EQ(c.body, done.Body) << c.name;
        if (c.contentType != "*") {
            EXPECT_EQ(c.contentType, done.ContentType) << c.name;
        }
        EXPECT_EQ(0, NetLib_GetOutstandingCount()) << c.name;
        server.Stop();
    }
}

TEST_F(RequestTest, HeaderBlocksOfAnySizeAndBodiesGoOutWhole)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("x"))));
    CCompletion done;
    CRecordingRequest* request = new CRecordingRequest((m_Server.BaseUrl() + "/Upload").c_str(), &done);
    const std::string big(10000, 'v');
    request->AddHeader("X-Big", big.c_str());
    EXPECT_EQ(0, request->AddHeader("X-Bad", "a\r\nX-Injected: 1"));
    EXPECT_EQ(0, request->AddHeaderLine("X-Line: 1\r\nX-Injected: 2"));
    const std::string body = "<RDF:RDF>" + std::string(5000, 'm') + "</RDF:RDF>";
    request->AddPostText(body.c_str());
    request->SetMethod(kNetPut);
    Run(request, &done);
    std::vector<CRecordedRequest> got = m_Server.Requests();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ("PUT /Upload HTTP/1.1", got[0].RequestLine());
    EXPECT_EQ(big, got[0].Header("X-Big"));
    EXPECT_EQ("", got[0].Header("X-Injected"));
    EXPECT_EQ(body, got[0].Body);
    EXPECT_EQ("2.2", got[0].Header("MSGR-VER")) << "standard headers follow the sender's";
}

TEST_F(RequestTest, PeerRequestsCarryTheContentTypeAndToken)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("x"))));
    struct Case {
        const char* name;
        std::set<std::string> serviceHosts;
        const char* targetId;
        const char* contentType;
        bool credentials;
        bool token;  // the peer token
    } cases[] = {
        {"peer", {}, "lee@home.test", "quill/rdf", true, true},
        {"service", {"127.0.0.1"}, "", "", true, false},
        {"outside host from a document", {}, "", "", false, false},
    };
    for (const Case& c : cases) {
        g_Session.ServiceHosts = c.serviceHosts;
        CCompletion done;
        CRecordingRequest* request =
            new CRecordingRequest(("pmtp://127.0.0.1:" + std::to_string(m_Server.Port()) + "/Message").c_str(), &done);
        request->SetTargetId(c.targetId);
        Run(request, &done);
    }
    std::vector<CRecordedRequest> got = m_Server.Requests();
    ASSERT_EQ(3u, got.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(c.contentType, got[i].Header("Content-Type")) << c.name;
        EXPECT_EQ(c.token, !got[i].Header("AuthKey").empty()) << c.name;
        const std::string cookie = got[i].Header("Cookie");
        EXPECT_EQ(c.credentials, cookie.find("SessionSecret55") != std::string::npos) << c.name << ": " << cookie;
        EXPECT_EQ(std::string::npos, cookie.find("pw=")) << c.name;
        EXPECT_EQ(std::string::npos, got[i].Head.find("StoredSecret77")) << c.name;
    }
}

// The header lines of a recorded request but the peer token, which is
// made anew for each, in order.
std::vector<std::string> HeaderLinesBesidesToken(const CRecordedRequest& request)
{
    std::vector<std::string> lines;
    size_t start = request.Head.find("\r\n");
    while (start != std::string::npos && start + 2 < request.Head.size()) {
        const size_t end = request.Head.find("\r\n", start + 2);
        const std::string line = request.Head.substr(start + 2, end == std::string::npos ? end : end - start - 2);
        if (!line.empty() && line.compare(0, 8, "AuthKey:") != 0)
            lines.push_back(line);
        start = end;
    }
    return lines;
}

// A burst of requests reads the settings texts once: what each request
// carries stays what it would carry alone, its own target and host
// included, and a change made after the burst shows again.
TEST_F(RequestTest, RequestsOfABatchCarryWhatEachWouldAlone)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("x"))));
    const std::string url = "http://127.0.0.1:" + std::to_string(m_Server.Port()) + "/Message";
    const std::string outside = "http://localhost:" + std::to_string(m_Server.Port()) + "/Message";
    struct Case {
        const std::string* url;
        const char* targetId;
        int toService;
    } cases[] = {
        {&url, "lee@home.test", 0}, {&url, "kim@home.test", 0}, {&url, "", 0}, {&url, "lee@home.test", 1},
        {&outside, "", 0},
    };
    auto sendAll = [&](bool batched) {
        CCompletion done[5];
        {
            std::unique_ptr<CNetHeaderBatch> batch(batched ? new CNetHeaderBatch : nullptr);
            for (size_t i = 0; i < 5; ++i) {
                CRecordingRequest* request = new CRecordingRequest(cases[i].url->c_str(), &done[i]);
                request->SetTargetId(cases[i].targetId);
                request->SetToService(cases[i].toService);
                request->SetMode(kNetModeSilent);
                request->Send();
            }
        }
        NetTest_PumpUntil([&] { return std::all_of(done, done + 5, [](const CCompletion& c) { return c.Calls > 0; }); },
                          kWaitMs);
    };
    sendAll(false);
    sendAll(true);
    std::vector<CRecordedRequest> got = m_Server.Requests();
    ASSERT_EQ(10u, got.size());
    std::vector<std::vector<std::string>> alone, batched;
    for (size_t i = 0; i < 5; ++i) {
        alone.push_back(HeaderLinesBesidesToken(got[i]));
        batched.push_back(HeaderLinesBesidesToken(got[5 + i]));
    }
    // The server takes connections in any order: compare as sets.
    std::sort(alone.begin(), alone.end());
    std::sort(batched.begin(), batched.end());
    EXPECT_EQ(alone, batched);
    int tokens = 0;
    for (size_t i = 5; i < 10; ++i)
        tokens += !got[i].Header("AuthKey").empty();
    EXPECT_EQ(2, tokens) << "each peer request has a token of its own";

    g_Session.SessionCookie = "TM_TOKEN=Renewed88";
    CCompletion done;
    CRecordingRequest* request = new CRecordingRequest(url.c_str(), &done);
    request->SetTargetId("lee@home.test");
    Run(request, &done);
    got = m_Server.Requests();
    ASSERT_EQ(11u, got.size());
    EXPECT_NE(std::string::npos, got.back().Header("Cookie").find("Renewed88")) << "the batch ended with its burst";
}

TEST_F(RequestTest, FailedPeerSendsGoOnceToTheOfflineServer)
{
    struct Case {
        const char* name;
        std::function<CLoopbackServer::Script(CLoopbackServer*)> peer;  // null: refused
    } cases[] = {
        {"refused", nullptr},
        {"hangs", [](CLoopbackServer* s) { return Hanging(s); }},
        {"500", [](CLoopbackServer* s) { return Replying(s, HttpReply("500 Busy", "", "")); }},
    };
    ASSERT_TRUE(m_Offline.Start(Replying(&m_Offline, Ok("stored"))));
    g_Session.OfflineUrl = m_Offline.BaseUrl() + "/OfflineMessage?to=lee";
    const char* message = "<RDF:RDF><child href=\"m1\" Content=\"hi\" /></RDF:RDF>";
    for (const Case& c : cases) {
        CLoopbackServer peer;
        std::string url = "pmtp://127.0.0.1:" + std::to_string(ClosedPort()) + "/Message";
        if (c.peer) {
            ASSERT_TRUE(peer.Start(c.peer(&peer))) << c.name;
            url = "pmtp://127.0.0.1:" + std::to_string(peer.Port()) + "/Message";
        }
        CCompletion done;
        CRecordingRequest* request = new CRecordingRequest(url.c_str(), &done);
        request->SetTargetId("lee@home.test");
        request->SetFallback(1);
        request->AddPostText(message);
        request->SetMethod(kNetPut);
        Run(request, &done);
        EXPECT_EQ(1, done.Calls) << c.name;
        EXPECT_EQ(1, done.Ok) << c.name;
        EXPECT_EQ("stored", done.Body) << c.name;
        peer.Stop();
    }
    std::vector<CRecordedRequest> got = m_Offline.Requests();
    ASSERT_EQ(3u, got.size()) << "one resend per failed send";
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ("PUT /OfflineMessage?to=lee HTTP/1.1", got[i].RequestLine()) << cases[i].name;
        EXPECT_EQ(message, got[i].Body) << cases[i].name;
        EXPECT_EQ("tester@home.test", got[i].Header("id")) << cases[i].name;
        EXPECT_EQ("", got[i].Header("AuthKey")) << cases[i].name << ": the peer token went to the offline server";
        EXPECT_EQ("2.2", got[i].Header("MSGR-VER")) << cases[i].name;
        const std::string cookie = got[i].Header("Cookie");
        EXPECT_NE(std::string::npos, cookie.find("TM_TOKEN=SessionSecret55")) << cases[i].name << ": " << cookie;
        EXPECT_EQ(std::string::npos, cookie.find("pw=")) << cases[i].name;
    }
    EXPECT_TRUE(g_Session.MarkedOffline.empty());
}

TEST_F(RequestTest, FailuresWithoutARescueCompleteOnceWithFailure)
{
    struct Case {
        const char* name;
        int fallback;
        bool offlineUrl;
        size_t marked;
    } cases[] = {
        {"no fallback: the buddy is marked offline", 0, true, 1},
        {"offline server refuses too", 1, true, 1},
        {"no offline server known", 1, false, 0},
    };
    for (const Case& c : cases) {
        NetTest_Reset();
        g_Session.OfflineUrl = c.offlineUrl ? "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/Offline" : "";
        CCompletion done;
        CRecordingRequest* request =
            new CRecordingRequest(("pmtp://127.0.0.1:" + std::to_string(ClosedPort()) + "/Message").c_str(), &done);
        request->SetTargetId("lee@home.test");
        request->SetFallback(c.fallback);
        Run(request, &done);
        EXPECT_EQ(1, done.Calls) << c.name;
        EXPECT_EQ(0, done.Ok) << c.name;
        EXPECT_EQ(c.marked, g_Session.MarkedOffline.size()) << c.name;
    }
}

TEST_F(RequestTest, TransportFailuresBringAnErrorTextForTheUser)
{
    const std::string port = std::to_string(ClosedPort());
    struct Case {
        const char* name;
        bool service;
        const char* targetName;
        const char* targetId;
        int mode;
        std::vector<std::string> holds;  // empty: no text at all
    } cases[] = {
        {"service", true, "", "", kNetModeNormal, {"\n(http://127.0.0.1:" + port + "/Login)"}},
        {"peer by name and id", false, "Lee", "lee@home.test", kNetModeNormal, {"Lee", "lee@home.test"}},
        {"peer by id", false, "", "lee@home.test", kNetModeNormal, {"lee@home.test"}},
        {"peer by name", false, "Lee", "", kNetModeNormal, {"Lee"}},
        {"nobody known", false, "", "", kNetModeNormal, {}},
        {"silent", true, "Lee", "lee@home.test", kNetModeSilent, {}},
    };
    for (const Case& c : cases) {
        g_Session.ServiceHosts = c.service ? std::set<std::string>{"127.0.0.1"} : std::set<std::string>{};
        CCompletion done;
        CRecordingRequest* request =
            new CRecordingRequest(("http://127.0.0.1:" + port + "/Login?id=a&pw=UrlSecret11").c_str(), &done);
        request->SetTargetName(c.targetName);
        request->SetTargetId(c.targetId);
        request->SetMode(c.mode);
        request->Send();
        NetTest_PumpUntil([&done] { return done.Calls > 0; }, kWaitMs);
        ASSERT_EQ(1, done.Calls) << c.name;
        EXPECT_EQ(0, done.Ok) << c.name;
        EXPECT_EQ(c.holds.empty(), done.Body.empty()) << c.name << ": " << done.Body;
        for (const std::string& part : c.holds)
            EXPECT_NE(std::string::npos, done.Body.find(part)) << c.name << ": " << done.Body;
        EXPECT_EQ(std::string::npos, done.Body.find("UrlSecret11")) << c.name;
        EXPECT_EQ(done.Body.size(), done.Size) << c.name;
    }
}

TEST_F(RequestTest, OnlyTheProgramsOwnFileRequestsReadFiles)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "nrq", 0, path);
    FILE* file = fopen(path, "wb");
    ASSERT_NE(nullptr, file);
    fputs(kResultList, file);
    fclose(file);
    std::string url = std::string("file:///") + path;
    for (char& ch : url)
        if (ch == '\\')
            ch = '/';
    for (int own = 1; own >= 0; --own) {
        CCompletion done;
        CRecordingRequest* request = new CRecordingRequest(url.c_str(), &done);
        request->SetLocalFile(own);
        Run(request, &done);
        EXPECT_EQ(1, done.Calls) << "own " << own;
        EXPECT_EQ(own, done.Ok) << "own " << own;
        EXPECT_EQ(own ? kResultList : "", done.Body) << "own " << own;
    }
    DeleteFileA(path);
}

TEST_F(RequestTest, RdfRequestsReportToTheirOwner)
{
    ASSERT_TRUE(m_Server.Start([this](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        m_Server.Record(r);
        if (r.RequestLine().find("/Broken") != std::string::npos)
            c.Send(HttpReply("500 Oops", "", "<html>server trouble</html>"));
        else
            c.Send(Ok(kResultList));
    }));
    struct Case {
        const char* name;
        const char* path;
        int method;
        int reply;  // 0 none, 1 the value 1, 2 a resource
    } cases[] = {
        {"list", "/List", kNetGet, 2},
        {"message", "/Message", kNetPut, 1},
        {"server error", "/Broken", kNetGet, 0},
    };
    COwnerWindow owner;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        CRdfRequest* request = new CRdfRequest((m_Server.BaseUrl() + c.path).c_str(), 0);
        request->SetOwner(owner.Handle(), kOwnerMessage, 100 + i);
        if (c.method == kNetPut)
            request->AddPostText("<RDF:RDF />");
        request->SetMethod(c.method);
        request->Send();
        NetTest_PumpUntil([&owner, i] { return owner.Received.size() > i; }, kWaitMs);
        ASSERT_EQ(i + 1, owner.Received.size()) << c.name;
        EXPECT_EQ(100 + i, owner.Received[i].first) << c.name;
        const LPARAM reply = owner.Received[i].second;
        if (c.reply == 2) {
            EXPECT_GT((UINT_PTR)reply, (UINT_PTR)1) << c.name;
        } else {
            EXPECT_EQ(c.reply, reply) << c.name;
        }
    }
}

// A burst sent in rounds: nothing goes during the calls nor before a message
// posted after them; a round with no time left hands one request to netlib,
// one with time all of them; each request completes once (one without a URL
// at once, with failure), and an owner that closed meanwhile gets nothing.
TEST_F(RequestTest, BurstsGoInRoundsBetweenOtherMessages)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok(kResultList))));
    struct Case {
        unsigned roundMs;
        std::vector<int> handedPerRound;
    } cases[] = {
        {0, {1, 1, 1, 1}},
        {1000, {4}},
    };
    const UINT probe = WM_APP + 31;
    for (const Case& c : cases) {
        NetLib_SetSendRoundMs(c.roundMs);
        const std::string url = m_Server.BaseUrl() + "/List";
        CCompletion done[3];
        COwnerWindow closed, kept;
        CRecordingRequest* first = new CRecordingRequest(url.c_str(), &done[0]);
        CRdfRequest* toClosed = new CRdfRequest(url.c_str(), 0);
        toClosed->SetOwner(closed.Handle(), kOwnerMessage, 1);
        CRecordingRequest* noUrl = new CRecordingRequest("", &done[1]);
        CRecordingRequest* fourth = new CRecordingRequest(url.c_str(), &done[2]);
        CRdfRequest* toKept = new CRdfRequest(url.c_str(), 0);
        toKept->SetOwner(kept.Handle(), kOwnerMessage, 2);
        const int before = NetLayer_GetTotal();
        for (CNetRequest* request : std::initializer_list<CNetRequest*>{first, toClosed, noUrl, fourth, toKept}) {
            request->SetMode(kNetModeSilent);
            EXPECT_EQ(request != noUrl, request->SendInRounds());
        }
        EXPECT_EQ(1, done[1].Calls) << "a request without a URL failed at once";
        EXPECT_EQ(before, NetLayer_GetTotal()) << "sent during the call";
        NetLib_CancelRequests(closed.Handle());
        closed.Destroy();
        PostMessageA(NetLayer_GetWindow(), probe, 0, 0);

        std::vector<int> handed;
        int atProbe = -1;
        const DWORD start = GetTickCount();
        while (kept.Received.empty() && GetTickCount() - start < kWaitMs) {
            MSG msg;
            if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            if (msg.message == probe)
                atProbe = NetLayer_GetTotal() - before;
            const bool round =
                msg.message == WM_TIMER && msg.hwnd == NetLayer_GetWindow() && msg.wParam == kNetSendTimer;
            const int total = NetLayer_GetTotal();
            DispatchMessageA(&msg);
            if (round)
                handed.push_back(NetLayer_GetTotal() - total);
        }
        EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
        EXPECT_EQ(0, atProbe) << "a message posted after the burst waited for it";
        EXPECT_EQ(c.handedPerRound, handed) << "round of " << c.roundMs << " ms";
        EXPECT_EQ(1, done[0].Calls);
        EXPECT_EQ(1, done[0].Ok);
        EXPECT_EQ(1, done[1].Calls);
        EXPECT_EQ(0, done[1].Ok);
        EXPECT_EQ(1, done[2].Calls);
        EXPECT_EQ(1, done[2].Ok);
        EXPECT_EQ(1u, kept.Received.size());
        EXPECT_TRUE(closed.Received.empty()) << "a closed owner got a completion";
    }
    NetLib_SetSendRoundMs(5);
    EXPECT_EQ(8u, m_Server.Requests().size());
}

TEST_F(RequestTest, RawRequestsHandOverTheReplyTextAndTheOwnAddressIsLearnt)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("<raw reply>"))));
    COwnerWindow owner;
    owner.ReadText = true;
    const std::string urls[] = {m_Server.BaseUrl() + "/Login", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"};
    for (const std::string& url : urls) {
        CRawRequest* request = new CRawRequest(url.c_str(), 0);
        request->SetOwner(owner.Handle(), kOwnerMessage, 9);
        request->SetMode(kNetModeSilent);
        request->Send();
    }
    ASSERT_TRUE(NetTest_WaitIdle(kWaitMs));
    ASSERT_EQ(2u, owner.Texts.size());
    std::sort(owner.Texts.begin(), owner.Texts.end());
    EXPECT_EQ("(null)", owner.Texts[0]) << "a failure hands over no text";
    EXPECT_EQ("<raw reply>", owner.Texts[1]);
    EXPECT_EQ("127.0.0.1", g_Session.ReportedAddress) << "the connection's own address reaches the session";
}

// Streams to its owner: the chunks and the end as they arrive.
class CStreamingRequest : public CNetRequest {
public:
    CStreamingRequest(const char* url, std::string* chunks, CCompletion* done)
        : CNetRequest(url, 1), m_Chunks(chunks), m_Done(done)
    {
    }
    int OnData(const char* chunk, size_t length) override
    {
        EXPECT_EQ(0, chunk[length]) << "chunk not terminated";
        m_Chunks->append(chunk, length);
        return 1;
    }
    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override
    {
        ++m_Done->Calls;
        m_Done->Ok = ok;
        m_Done->ContentType = contentType;
        m_Done->Body = body ? "(body)" : "";
        m_Done->Size = size;
        return 1;
    }

private:
    std::string* m_Chunks;
    CCompletion* m_Done;
};

TEST_F(RequestTest, StreamingRepliesPassTheCapChunkByChunk)
{
    std::string body(600 * 1024, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = (char)('a' + i % 23);
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok(body))));
    std::string chunks;
    CCompletion done;
    CStreamingRequest* request = new CStreamingRequest((m_Server.BaseUrl() + "/Module").c_str(), &chunks, &done);
    Run(request, &done);
    EXPECT_EQ(1, done.Calls);
    EXPECT_EQ(1, done.Ok);
    EXPECT_EQ("", done.ContentType);
    EXPECT_EQ("", done.Body) << "a streaming request gets no collected body";
    EXPECT_EQ(body.size(), done.Size);
    EXPECT_TRUE(chunks == body) << "streamed " << chunks.size() << " of " << body.size() << " bytes";
}

TEST_F(RequestTest, JapaneseRepliesAreReadInShiftJis)
{
    // "\x82\xa0" is the Shift_JIS form of the character the reply sends in
    // ISO-2022-JP.
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, Ok("<RDF:RDF><Topic id=\"ResultList\"><child href=\"j1\" "
                                                      "name=\"\x1b$B$\"\x1b(B\" /></Topic></RDF:RDF>"))));
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string saved = Util_GetModuleFolder();
    const std::string program = std::string(folder) + "netreq-ja";
    CreateDirectoryA(program.c_str(), nullptr);
    const std::string inf = program + "\\resource.inf";
    WritePrivateProfileStringA("Default", "Language", "Japanese", inf.c_str());
    Util_SetModuleFolder(program.c_str());
    COwnerWindow owner;
    CRdfRequest* request = new CRdfRequest((m_Server.BaseUrl() + "/Ja").c_str(), 0);
    request->SetOwner(owner.Handle(), kOwnerMessage, 1);
    request->Send();
    NetTest_PumpUntil([&owner] { return !owner.Received.empty(); }, kWaitMs);
    Util_SetModuleFolder(saved.c_str());
    DeleteFileA(inf.c_str());
    RemoveDirectoryA(program.c_str());
    ASSERT_EQ(1u, owner.Received.size());
    RDF_Resource first = RDF_GetFirstResult((RDF_Resource)owner.Received[0].second);
    ASSERT_NE(nullptr, first);
    const char* name = RDF_GetProperty(first, "name");
    EXPECT_STREQ("\x82\xa0", name ? name : "(none)");
}

TEST_F(RequestTest, NoCompletionReachesAGoneOwner)
{
    ASSERT_TRUE(m_Server.Start([this](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        m_Server.Record(r);
        Sleep(300);
        c.Send(Ok(kResultList));
    }));
    COwnerWindow cancelled;
    COwnerWindow destroyed;
    COwnerWindow kept;
    COwnerWindow* owners[] = {&cancelled, &destroyed, &kept};
    for (COwnerWindow* owner : owners) {
        CRdfRequest* request = new CRdfRequest((m_Server.BaseUrl() + "/List").c_str(), 0);
        request->SetOwner(owner->Handle(), kOwnerMessage, 5);
        request->Send();
    }
    EXPECT_EQ(3, NetLib_GetOutstandingCount());
    NetLib_CancelRequests(cancelled.Handle());
    NetLib_CancelRequests(destroyed.Handle());
    destroyed.Destroy();
    EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
    EXPECT_EQ(3u, m_Server.Requests().size());
    EXPECT_TRUE(cancelled.Received.empty()) << "a cancelled owner got a completion";
    EXPECT_EQ(1u, kept.Received.size()) << "the owner still waiting lost its completion";
}

TEST_F(RequestTest, TheLogOfALoginHoldsNoSecret)
{
    ASSERT_TRUE(m_Server.Start(Replying(
        &m_Server, Ok("<RDF:RDF><Topic id=\"ResultList\"><child href=\"me\" auth=\"ReplyAuth44\" key=\"ReplyKey55\" "
                      "DummyKey=\"ReplyDummy66\" Password=\"ReplyPw77\" SessionKey=\"ReplySession88\" /></Topic></RDF:RDF>"))));
    g_Session.LocalAddress = "127.0.0.1";
    CCompletion done;
    CRecordingRequest* request =
        new CRecordingRequest((m_Server.BaseUrl() + "/Login?id=tester&pw=UrlSecret11").c_str(), &done);
    request->AddPostText("id=tester&pw=BodySecret22&arg3=BodySecret33");
    request->SetMode(kNetModeSilent);
    request->Send(nullptr, "tester", "ArgSecret99", 1);
    NetTest_PumpUntil([&done] { return done.Calls > 0; }, kWaitMs);
    ASSERT_TRUE(NetTest_WaitIdle(kWaitMs));
    NetLib_DumpRequests();
    std::vector<CRecordedRequest> got = m_Server.Requests();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(NetReq_BasicAuth("1234", "StoredSecret77"), got[0].Header("Authorization"))
        << "the authentication request carries the stored login";
    EXPECT_EQ("", got[0].Header("AuthKey")) << "the peer token is for peers alone";
    ASSERT_NE(std::string::npos, g_Log.find("/Login")) << g_Log;
    const std::string secrets[] = {"UrlSecret11", "BodySecret22", "BodySecret33", "StoredSecret77",
                                   got[0].Header("Authorization").substr(6), "SessionSecret55",
                                   "SessionKey66", "ArgSecret99", "ReplyAuth44", "ReplyKey55", "ReplyDummy66",
                                   "ReplyPw77", "ReplySession88"};
    for (const std::string& secret : secrets)
        EXPECT_EQ(std::string::npos, g_Log.find(secret)) << "the log holds " << secret;
}

}  // namespace
