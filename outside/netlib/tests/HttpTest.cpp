// HTTP transfers against a loopback server that misbehaves on purpose.
#include "LoopbackServer.h"
#include "NetService.h"
#include "TestListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

const DWORD kWaitMs = 15000;

// Serves one scripted reply per connection and records the request.
CLoopbackServer::Script Replying(CLoopbackServer* server, std::string reply)
{
    return [server, reply](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        c.Send(reply);
    };
}

struct CRun {
    CTestListener* Listener;
    nsresult OpenResult;
    DWORD Start;
};

CRun RunRequest(const CRequestPlan& plan, DWORD waitMs = kWaitMs)
{
    CRun run;
    run.Listener = CTestListener::Create();
    run.Start = GetTickCount();
    run.OpenResult = StartRequest(plan, run.Listener);
    CTestListener* l = run.Listener;
    PumpUntil([l] { return l->Stops > 0; }, waitMs);
    // A second stop would come right behind the first.
    PumpFor(200);
    return run;
}

std::string Pattern(size_t size)
{
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
        text[i] = (char)('a' + (i * 7 + i / 251) % 26);
    return text;
}

class HttpTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_Server.Stop();
        EXPECT_EQ(0, CTestListener::Alive()) << "the library kept a listener";
    }
    CLoopbackServer m_Server;
};

// A download that resumes judges the reply by its head: a part of the file
// or the whole of it.
TEST_F(HttpTest, TheReplyHeadStaysWithTheRecord)
{
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> lines;
    } cases[] = {
        {"a range", HttpReply("206 Partial Content", "Content-Range: bytes 5-9/10\r\n", "fghij"),
         {"HTTP/1.1 206 Partial Content\r\n", "Content-Range: bytes 5-9/10\r\n", "Content-Length: 5\r\n"}},
        {"the whole", HttpReply("200 OK", "", "abcdefghij"), {"HTTP/1.1 200 OK\r\n", "Content-Length: 10\r\n"}},
    };
    for (const auto& k : cases) {
        CLoopbackServer server;
        ASSERT_TRUE(server.Start(Replying(&server, k.reply))) << k.name;
        CRequestPlan plan;
        plan.Url = server.BaseUrl() + "/File/x";
        CRun run = RunRequest(plan);
        for (const std::string& line : k.lines)
            EXPECT_NE(std::string::npos, run.Listener->ReplyHead.find(line)) << k.name << ":\n" << run.Listener->ReplyHead;
        run.Listener->Release();
        server.Stop();
    }
}

TEST_F(HttpTest, RepliesArriveAsTheyAre)
{
    const std::string longType = "text/plain; note=\"" + std::string(600, 'x') + "\"";
    struct Case {
        const char* name;
        std::string reply;
        int status;
        std::string contentType;
        std::string body;
    } cases[] = {
        {"ok", HttpReply("200 OK", "Content-Type: quill/rdf\r\n", "<RDF:RDF/>"), 200, "quill/rdf", "<RDF:RDF/>"},
        {"redirect kept", HttpReply("302 Found", "Location: http://127.0.0.1:1/elsewhere\r\n", "moved"), 302, "",
         "moved"},
        {"server error", HttpReply("500 Internal Server Error", "Content-Type: text/html\r\n", "oops"), 500,
         "text/html", "oops"},
        {"own status code", HttpReply("674 Not Online", "", "x"), 674, "", "x"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n"
         "5\r\nhello\r\n7\r\n, world\r\n0\r\n\r\n",
         200, "text/xml", "hello, world"},
        {"600-byte content type", HttpReply("200 OK", "Content-Type: " + longType + "\r\n", "t"), 200, longType, "t"},
        {"empty body", HttpReply("204 No Content", "", ""), 204, "", ""},
    };
    for (const Case& k : cases) {
        CLoopbackServer server;
        ASSERT_TRUE(server.Start(Replying(&server, k.reply))) << k.name;
        CRequestPlan plan;
        plan.Url = server.BaseUrl() + "/path?q=1";
        CRun run = RunRequest(plan);
        CTestListener* l = run.Listener;
        EXPECT_EQ(NS_OK, run.OpenResult) << k.name;
        EXPECT_EQ(1, l->Stops) << k.name;
        EXPECT_EQ(NS_OK, l->StopStatus) << k.name;
        EXPECT_EQ(1, l->Starts) << k.name;
        EXPECT_FALSE(l->Misordered) << k.name;
        EXPECT_EQ(k.status, l->StatusCode) << k.name;
        EXPECT_EQ(k.contentType, l->ContentType) << k.name;
        EXPECT_EQ(k.body, l->Body) << k.name;
        EXPECT_EQ("127.0.0.1", l->LocalAddress) << k.name;
        std::vector<CRecordedRequest> requests = server.Requests();
        ASSERT_EQ(1u, requests.size()) << k.name << ": a redirect must not be followed";
        EXPECT_EQ("GET /path?q=1 HTTP/1.1", requests[0].RequestLine()) << k.name;
        l->Release();
        server.Stop();
    }
}

TEST_F(HttpTest, TransportFailuresEndOnceWithFailure)
{
    const std::string full = HttpReply("200 OK", "", Pattern(5000));
    struct Case {
        const char* name;
        CLoopbackServer::Script script;  // null: nobody listens
        nsresult expected;
    } cases[] = {
        {"refused", nullptr, NS_ERROR_CONNECTION_REFUSED},
        {"closed mid-body",
         [full](CServerConnection& c) {
             CRecordedRequest r;
             c.ReadHttpRequest(&r);
             c.Send(full.substr(0, full.size() - 1000));
         },
         NS_ERROR_NET_INTERRUPT},
        {"closed before answering",
         [](CServerConnection& c) {
             CRecordedRequest r;
             c.ReadHttpRequest(&r);
         },
         0},
        {"garbage reply",
         [](CServerConnection& c) {
             CRecordedRequest r;
             c.ReadHttpRequest(&r);
             c.Send("this is no HTTP\r\n\r\n");
         },
         0},
    };
    for (const Case& k : cases) {
        CLoopbackServer server;
        CRequestPlan plan;
        if (k.script) {
            ASSERT_TRUE(server.Start(k.script)) << k.name;
            plan.Url = server.BaseUrl() + "/";
        } else {
            plan.Url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
        }
        CRun run = RunRequest(plan);
        CTestListener* l = run.Listener;
        EXPECT_EQ(1, l->Stops) << k.name;
        EXPECT_TRUE(NS_FAILED(l->StopStatus)) << k.name << ": 0x" << std::hex << l->StopStatus;
        if (k.expected) {
            EXPECT_EQ(k.expected, l->StopStatus) << k.name << ": 0x" << std::hex << l->StopStatus;
        }
        EXPECT_FALSE(l->Misordered) << k.name;
        l->Release();
        server.Stop();
    }
}

TEST_F(HttpTest, TimeoutsFireWithinTheirBound)
{
    struct Case {
        const char* name;
        bool trickle;  // a byte every 200 ms: never idle, but never done
        uint32_t idleMs, totalMs;
        DWORD atLeast, atMost;
    } cases[] = {
        {"idle: accepts and never answers", false, 1000, 60000, 900, 3000},
        {"total: answers too slowly", true, 1000, 2500, 2400, 4500},
    };
    for (const Case& k : cases) {
        CLoopbackServer server;
        bool trickle = k.trickle;
        ASSERT_TRUE(server.Start([trickle](CServerConnection& c) {
            CRecordedRequest r;
            c.ReadHttpRequest(&r);
            if (!trickle) {
                c.Hang();
                return;
            }
            c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            for (int i = 0; i < 100 && c.Send("x"); ++i)
                Sleep(200);
        }));
        CRequestPlan plan;
        plan.Url = server.BaseUrl() + "/";
        plan.ConnectMs = 5000;
        plan.IdleMs = k.idleMs;
        plan.TotalMs = k.totalMs;
        CRun run = RunRequest(plan);
        CTestListener* l = run.Listener;
        EXPECT_EQ(1, l->Stops) << k.name;
        EXPECT_EQ(NS_ERROR_NET_TIMEOUT, l->StopStatus) << k.name << ": 0x" << std::hex << l->StopStatus;
        DWORD took = l->StopTick - run.Start;
        EXPECT_GE(took + 250, k.atLeast) << k.name << ": ended after " << took << " ms";
        EXPECT_LE(took, k.atMost) << k.name << ": ended after " << took << " ms";
        l->Release();
        server.Stop();
    }
}

// A transfer that is slow but never idle ends at its total time even while
// others keep starting: each start once pushed the deadline tick back.
TEST_F(HttpTest, DeadlinesHoldWhileTransfersKeepStarting)
{
    CLoopbackServer slow;
    ASSERT_TRUE(slow.Start([](CServerConnection& c) {
        CRecordedRequest r;
        c.ReadHttpRequest(&r);
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        for (int i = 0; i < 100 && c.Send("x"); ++i)
            Sleep(200);
    }));
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", "quick"))));
    CRequestPlan plan;
    plan.Url = slow.BaseUrl() + "/";
    plan.ConnectMs = 5000;
    plan.IdleMs = 1000;
    plan.TotalMs = 2500;
    CTestListener* l = CTestListener::Create();
    const DWORD start = GetTickCount();
    ASSERT_EQ(NS_OK, StartRequest(plan, l));
    std::vector<CTestListener*> others;
    while (!l->Stops && GetTickCount() - start < 8000) {
        others.push_back(CTestListener::Create());
        CRequestPlan quick;
        quick.Url = m_Server.BaseUrl() + "/q";
        StartRequest(quick, others.back());
        PumpFor(50);
    }
    EXPECT_EQ(1, l->Stops);
    EXPECT_EQ(NS_ERROR_NET_TIMEOUT, l->StopStatus) << std::hex << l->StopStatus;
    const DWORD took = l->StopTick - start;
    EXPECT_GE(took + 250, 2500u) << "ended after " << took << " ms";
    EXPECT_LE(took, 4500u) << "ended after " << took << " ms";
    PumpUntil(
        [&] {
            for (CTestListener* o : others)
                if (!o->Stops)
                    return false;
            return true;
        },
        kWaitMs);
    for (CTestListener* o : others) {
        EXPECT_EQ(1, o->Stops);
        o->Release();
    }
    l->Release();
    slow.Stop();
}

TEST_F(HttpTest, ConnectTimeoutWhenNobodyAccepts)
{
    // A listening socket whose queue is full drops further connection
    // attempts, so the connect itself never finishes.
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    ASSERT_EQ(0, bind(listener, (sockaddr*)&address, sizeof address));
    ASSERT_EQ(0, listen(listener, 0));
    getsockname(listener, (sockaddr*)&address, &size);
    std::vector<SOCKET> fillers;
    for (int i = 0; i < 4; ++i) {
        SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        u_long nonBlocking = 1;
        ioctlsocket(s, FIONBIO, &nonBlocking);
        connect(s, (sockaddr*)&address, sizeof address);
        fillers.push_back(s);
    }
    Sleep(200);
    CRequestPlan plan;
    plan.Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    plan.ConnectMs = 1000;
    plan.IdleMs = 60000;
    plan.TotalMs = 60000;
    CRun run = RunRequest(plan);
    DWORD took = run.Listener->StopTick - run.Start;
    EXPECT_EQ(1, run.Listener->Stops);
    EXPECT_EQ(NS_ERROR_NET_TIMEOUT, run.Listener->StopStatus) << std::hex << run.Listener->StopStatus;
    EXPECT_GE(took, 900u);
    EXPECT_LE(took, 3000u);
    run.Listener->Release();
    for (SOCKET s : fillers)
        closesocket(s);
    closesocket(listener);
}

TEST_F(HttpTest, PutWithHeadersAndBodyArrivesWhole)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", "done"))));
    std::string body = "<child href=\"a\" Content=\"\x00\x01\xff\" />";
    body.append(1, '\0');
    body += Pattern(3000);
    CRequestPlan plan;
    plan.Url = m_Server.BaseUrl() + "/Message";
    plan.Method = NET_PUT_METHOD;
    plan.Headers = "Content-Type: quill/rdf\r\nAuthKey: 0123abcd\r\nid: kim@quill";
    plan.Body = body;
    plan.HasBody = true;
    CRun run = RunRequest(plan);
    EXPECT_EQ(NS_OK, run.Listener->StopStatus);
    EXPECT_EQ(200, run.Listener->StatusCode);
    run.Listener->Release();
    std::vector<CRecordedRequest> requests = m_Server.Requests();
    ASSERT_EQ(1u, requests.size());
    const CRecordedRequest& r = requests[0];
    EXPECT_EQ("PUT /Message HTTP/1.1", r.RequestLine());
    EXPECT_EQ("quill/rdf", r.Header("Content-Type"));
    EXPECT_EQ("0123abcd", r.Header("AuthKey"));
    EXPECT_EQ("kim@quill", r.Header("id"));
    EXPECT_EQ(std::to_string(body.size()), r.Header("Content-Length"));
    EXPECT_TRUE(r.Body == body) << "body of " << r.Body.size() << " bytes, sent " << body.size();
}

TEST_F(HttpTest, MethodsAndLongHeaderBlocksGoOutWhole)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", ""))));
    std::string block;
    for (int i = 0; i < 40; ++i)
        block += (i ? "\r\n" : "") + std::string("X-Item") + std::to_string(i) + ": " + Pattern(500);
    block += "\r\nCookie: From=Quill;id=kim;" + Pattern(3000);
    struct Case {
        int method;
        const char* verb;
        bool body;
    } cases[] = {{NET_GET_METHOD, "GET", false}, {NET_POST_METHOD, "POST", true}, {NET_DELETE_METHOD, "DELETE", false}};
    for (const Case& k : cases) {
        CRequestPlan plan;
        plan.Url = m_Server.BaseUrl() + "/x";
        plan.Method = k.method;
        plan.Headers = block;
        plan.HasBody = k.body;
        plan.Body = k.body ? "a=1&b=2" : "";
        CRun run = RunRequest(plan);
        EXPECT_EQ(NS_OK, run.Listener->StopStatus) << k.verb;
        run.Listener->Release();
    }
    std::vector<CRecordedRequest> requests = m_Server.Requests();
    ASSERT_EQ(3u, requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const CRecordedRequest& r = requests[i];
        EXPECT_EQ(std::string(cases[i].verb) + " /x HTTP/1.1", r.RequestLine());
        EXPECT_EQ(Pattern(500), r.Header("X-Item39")) << cases[i].verb;
        EXPECT_EQ("From=Quill;id=kim;" + Pattern(3000), r.Header("Cookie")) << cases[i].verb;
        EXPECT_EQ(cases[i].body ? "a=1&b=2" : "", r.Body) << cases[i].verb;
    }
}

TEST_F(HttpTest, ReplyBodiesAreCapped)
{
    const std::string big = Pattern(5 * 1024 * 1024);
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", big))));
    CRequestPlan plan;
    plan.Url = m_Server.BaseUrl() + "/big";
    CRun whole = RunRequest(plan, 60000);
    EXPECT_EQ(NS_OK, whole.Listener->StopStatus);
    EXPECT_TRUE(whole.Listener->Body == big) << "got " << whole.Listener->Body.size() << " bytes";
    EXPECT_GT(whole.Listener->Progresses, 0);
    whole.Listener->Release();

    plan.MaxBody = 1024 * 1024;
    CRun capped = RunRequest(plan, 60000);
    EXPECT_EQ(1, capped.Listener->Stops);
    EXPECT_EQ(NS_ERROR_BODY_TOO_LARGE, capped.Listener->StopStatus) << std::hex << capped.Listener->StopStatus;
    EXPECT_LE(capped.Listener->Body.size(), plan.MaxBody);
    capped.Listener->Release();
}

TEST_F(HttpTest, TheStartOfABodyArrivesWhileTheReplyGoesOn)
{
    // The server holds the rest back until the listener has the first five
    // bytes, far fewer than the library gathers before it wakes.
    auto seen = std::make_shared<std::atomic<bool>>(false);
    ASSERT_TRUE(m_Server.Start([seen](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello");
        for (int i = 0; i < 6000 && !*seen; ++i)
            Sleep(5);
        c.Send("world");
    }));
    CRequestPlan plan;
    plan.Url = m_Server.BaseUrl() + "/start";
    CTestListener* l = CTestListener::Create();
    ASSERT_EQ(NS_OK, StartRequest(plan, l));
    EXPECT_TRUE(PumpUntil([l] { return l->Body == "hello"; }, kWaitMs)) << "got \"" << l->Body << "\"";
    EXPECT_EQ(0, l->Stops);
    *seen = true;
    EXPECT_TRUE(PumpUntil([l] { return l->Stops > 0; }, kWaitMs));
    EXPECT_EQ("helloworld", l->Body);
    EXPECT_FALSE(l->Misordered);
    l->Release();
}

TEST_F(HttpTest, CancelDeliversNothingAfterwards)
{
    ASSERT_TRUE(m_Server.Start([](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: 200000\r\n\r\n");
        for (int i = 0; i < 40 && c.Send(std::string(5000, 'z')); ++i)
            Sleep(10);
    }));
    struct Case {
        const char* name;
        int where;  // 0 right after opening, 1 in OnStartBinding, 2 in the first OnDataAvailable
    } cases[] = {{"before the start", 0}, {"at the reply head", 1}, {"in the data", 2}};
    for (const Case& k : cases) {
        CTestListener* l = CTestListener::Create();
        CRequestPlan plan;
        plan.Url = m_Server.BaseUrl() + "/slow";
        nsIURL* held = nullptr;
        size_t bodyAtCancel = 0;
        auto cancel = [&held, &bodyAtCancel, l](nsIURL* url) {
            if (!held) {
                held = url;
                bodyAtCancel = l->Body.size();
                url->Cancel();
            }
        };
        if (k.where == 1)
            l->OnStartHook = cancel;
        if (k.where == 2)
            l->OnDataHook = cancel;
        if (k.where == 0) {
            ASSERT_EQ(NS_OK, NS_NewURL(&held, nsString(plan.Url.c_str())));
            ASSERT_EQ(NS_OK, held->Open(l));
            EXPECT_EQ(NS_OK, held->Cancel());
            held->Release();
        } else {
            ASSERT_EQ(NS_OK, StartRequest(plan, l));
        }
        PumpFor(1500);
        EXPECT_EQ(0, l->Stops) << k.name;
        EXPECT_EQ(k.where == 0 ? 0 : 1, l->Starts) << k.name;
        EXPECT_EQ(bodyAtCancel, l->Body.size()) << k.name << ": data after the cancel";
        EXPECT_EQ(0, l->Progresses) << k.name;
        l->Release();
        EXPECT_EQ(0, CTestListener::Alive()) << k.name << ": the library still holds the listener";
    }
}

TEST_F(HttpTest, ModalLoopInsideANotificationKeepsOrder)
{
    const std::string body = Pattern(20000);
    ASSERT_TRUE(m_Server.Start([body](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n");
        for (size_t at = 0; at < body.size(); at += 2000) {
            c.Send(body.substr(at, 2000));
            Sleep(20);
        }
    }));
    CTestListener* l = CTestListener::Create();
    bool inside = false, stoppedInside = false;
    l->OnDataHook = [&](nsIURL*) {
        if (inside)
            return;
        // As a message box in a notification would.
        inside = true;
        PumpFor(600);
        stoppedInside = l->Stops > 0;
        inside = false;
    };
    CRequestPlan plan;
    plan.Url = m_Server.BaseUrl() + "/modal";
    ASSERT_EQ(NS_OK, StartRequest(plan, l));
    PumpUntil([l] { return l->Stops > 0; }, kWaitMs);
    PumpFor(200);
    EXPECT_FALSE(stoppedInside) << "the stop came inside a data notification";
    EXPECT_EQ(1, l->Stops);
    EXPECT_EQ(NS_OK, l->StopStatus);
    EXPECT_FALSE(l->Misordered);
    EXPECT_TRUE(l->Body == body) << "got " << l->Body.size() << " bytes";
    l->Release();
}

TEST_F(HttpTest, ManyRequestsAtOnceEachEndOnce)
{
    ASSERT_TRUE(m_Server.Start([this](CServerConnection& c) {
        CRecordedRequest r;
        if (!c.ReadHttpRequest(&r))
            return;
        m_Server.Record(r);
        std::string path = r.RequestLine().substr(4);
        path = path.substr(0, path.find(' '));
        Sleep(50);
        c.Send(HttpReply("200 OK", "", "reply to " + path));
    }));
    const int count = 12;
    CTestListener* listeners[count];
    for (int i = 0; i < count; ++i) {
        listeners[i] = CTestListener::Create();
        CRequestPlan plan;
        plan.Url = m_Server.BaseUrl() + "/n" + std::to_string(i);
        ASSERT_EQ(NS_OK, StartRequest(plan, listeners[i]));
    }
    PumpUntil(
        [&] {
            for (CTestListener* l : listeners)
                if (!l->Stops)
                    return false;
            return true;
        },
        kWaitMs);
    PumpFor(300);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(1, listeners[i]->Stops) << "request " << i;
        EXPECT_EQ("reply to /n" + std::to_string(i), listeners[i]->Body) << "request " << i;
        listeners[i]->Release();
    }
}

// Connections open at once, counted over any number of servers. Each reply
// is held until as many are open as the library may run (or a generous bound
// passed), so a library that starts more would be seen doing it.
struct COpenCount {
    std::atomic<int> Open{0};
    std::atomic<int> Most{0};
    int Expected = 0;

    CLoopbackServer::Script Script()
    {
        return [this](CServerConnection& c) {
            const int now = ++Open;
            for (int seen = Most; now > seen && !Most.compare_exchange_weak(seen, now);) {
            }
            CRecordedRequest r;
            if (!c.ReadHttpRequest(&r)) {
                --Open;
                return;
            }
            std::string path = r.RequestLine().substr(4);
            path = path.substr(0, path.find(' '));
            for (DWORD start = GetTickCount(); Most < Expected && GetTickCount() - start < 3000;)
                Sleep(5);
            --Open;
            c.Send(HttpReply("200 OK", "", "reply to " + path));
        };
    }
};

// Starts the requests, one per path, spread over the servers in turn, and
// checks that each ended once with its own reply.
void RunBurst(const std::vector<CLoopbackServer*>& servers, int count)
{
    std::vector<CTestListener*> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(CTestListener::Create());
        CRequestPlan plan;
        plan.Url = servers[static_cast<size_t>(i) % servers.size()]->BaseUrl() + "/b" + std::to_string(i);
        ASSERT_EQ(NS_OK, StartRequest(plan, listeners.back()));
    }
    PumpUntil(
        [&] {
            for (CTestListener* l : listeners)
                if (!l->Stops)
                    return false;
            return true;
        },
        4 * kWaitMs);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(1, listeners[i]->Stops) << "request " << i;
        EXPECT_EQ(NS_OK, listeners[i]->StopStatus) << "request " << i;
        EXPECT_EQ("reply to /b" + std::to_string(i), listeners[i]->Body) << "request " << i;
        listeners[i]->Release();
    }
}

TEST_F(HttpTest, ABurstToOneHostOpensOnlyItsShareOfConnections)
{
    COpenCount count;
    count.Expected = static_cast<int>(NET_MAX_TRANSFERS_PER_HOST);
    ASSERT_TRUE(m_Server.Start(count.Script()));
    RunBurst({&m_Server}, 3 * count.Expected);
    EXPECT_EQ(count.Expected, count.Most.load()) << "connections open at once";
}

TEST_F(HttpTest, ABurstToManyHostsRunsOnlyTheLibrarysShareAtOnce)
{
    COpenCount count;
    count.Expected = static_cast<int>(NET_MAX_TRANSFERS);
    // Enough hosts that their own shares together pass the library's.
    const size_t hostCount = NET_MAX_TRANSFERS / NET_MAX_TRANSFERS_PER_HOST + 2;
    std::vector<std::unique_ptr<CLoopbackServer>> others;
    std::vector<CLoopbackServer*> servers{&m_Server};
    ASSERT_TRUE(m_Server.Start(count.Script()));
    while (servers.size() < hostCount) {
        others.emplace_back(new CLoopbackServer);
        ASSERT_TRUE(others.back()->Start(count.Script()));
        servers.push_back(others.back().get());
    }
    RunBurst(servers, static_cast<int>(hostCount * NET_MAX_TRANSFERS_PER_HOST));
    EXPECT_EQ(count.Expected, count.Most.load()) << "connections open at once";
    for (auto& server : others)
        server->Stop();
}

TEST_F(HttpTest, ProxyCarriesRequestsWhileSelected)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", "via"))));
    std::string proxy = "127.0.0.1:" + std::to_string(m_Server.Port());
    ASSERT_EQ(1, NET_SetProxyServer(NET_HTTP_PROXY, proxy.c_str()));
    EXPECT_EQ(0, NET_SetProxyServer(1, proxy.c_str())) << "only HTTP proxies";
    EXPECT_EQ(0, NET_SetProxyServer(NET_HTTP_PROXY, "bad host:80"));

    NET_SelectProxyStyle(NET_PROXY_STYLE_MANUAL);
    CRequestPlan plan;
    plan.Url = "http://quill.invalid:7979/Message";
    CRun viaProxy = RunRequest(plan);
    EXPECT_EQ(NS_OK, viaProxy.Listener->StopStatus) << std::hex << viaProxy.Listener->StopStatus;
    EXPECT_EQ("via", viaProxy.Listener->Body);
    viaProxy.Listener->Release();

    NET_SelectProxyStyle(NET_PROXY_STYLE_DIRECT);
    plan.Url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/direct";
    CRun direct = RunRequest(plan);
    EXPECT_TRUE(NS_FAILED(direct.Listener->StopStatus)) << "the proxy was still used";
    direct.Listener->Release();

    std::vector<CRecordedRequest> requests = m_Server.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET http://quill.invalid:7979/Message HTTP/1.1", requests[0].RequestLine());
}

TEST_F(HttpTest, LocalFilesOnlyForMarkedRequests)
{
    char folder[MAX_PATH], path[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "nl", 0, path);
    const std::string content = "<RDF:RDF>\n" + Pattern(70000) + "\n</RDF:RDF>";
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), (DWORD)content.size(), &written, nullptr);
    CloseHandle(file);
    std::string url = std::string("file:///") + path;

    struct Case {
        const char* name;
        std::string url;
        uint32_t attribs;
        nsresult expected;
        std::string body;
    } cases[] = {
        {"marked", url, NS_LOAD_LOCAL_FILE, NS_OK, content},
        {"marked, two slashes", std::string("file://") + path, NS_LOAD_LOCAL_FILE, NS_OK, content},
        {"not marked", url, 0, NS_ERROR_ACCESS_DENIED, ""},
        {"marked, missing", url + ".missing", NS_LOAD_LOCAL_FILE, NS_ERROR_FILE_NOT_FOUND, ""},
    };
    for (const Case& k : cases) {
        CRequestPlan plan;
        plan.Url = k.url;
        plan.Attribs = k.attribs;
        CRun run = RunRequest(plan);
        EXPECT_EQ(1, run.Listener->Stops) << k.name;
        EXPECT_EQ(k.expected, run.Listener->StopStatus) << k.name << ": 0x" << std::hex << run.Listener->StopStatus;
        EXPECT_TRUE(run.Listener->Body == k.body) << k.name << ": " << run.Listener->Body.size() << " bytes";
        if (k.expected == NS_OK) {
            EXPECT_EQ(200, run.Listener->StatusCode) << k.name;
        }
        run.Listener->Release();
    }
    DeleteFileA(path);
}

TEST_F(HttpTest, UrlObjectRules)
{
    const char* bad[] = {"ftp://host/x", "http://", "http://host:0/", "http://host:99999/", "http://host:8a/",
                         "http://host/a b", "http://host/a\r\nX: y", "pop3://mail.example", "mailto:kim@quill", ""};
    for (const char* plan : bad) {
        nsIURL* url = reinterpret_cast<nsIURL*>(1);
        EXPECT_EQ(NS_ERROR_MALFORMED_URI, NS_NewURL(&url, nsString(plan))) << "'" << plan << "'";
        EXPECT_EQ(nullptr, url) << plan;
    }

    nsIURL* url = nullptr;
    ASSERT_EQ(NS_OK, NS_NewURL(&url, nsString("http://127.0.0.1:1/a")));
    const nsIID ids[] = {NS_IURL_IID, NS_ISUPPORTS_IID, NS_IPOSTTOSERVER_IID, NS_ICONNECTIONINFO_IID};
    for (const nsIID& id : ids) {
        nsISupports* i = nullptr;
        EXPECT_EQ(NS_OK, url->QueryInterface(id, (void**)&i)) << std::hex << id.m0;
        if (i)
            i->Release();
    }
    const nsIID listenerId = NS_ISTREAMLISTENER_IID;
    void* none = nullptr;
    EXPECT_EQ(NS_ERROR_NO_INTERFACE, url->QueryInterface(listenerId, &none));

    nsIConnectionInfo* info = nullptr;
    url->QueryInterface(NS_ICONNECTIONINFO_IID, (void**)&info);
    const char* badBlocks[] = {"X: a\r\nno colon here", "X: a\rb", "X: a\nb", "Bad Name: x", ": x"};
    for (const char* block : badBlocks)
        EXPECT_EQ(NS_ERROR_ILLEGAL_VALUE, info->SetRequestHeaders(block)) << block;
    EXPECT_EQ(NS_OK, info->SetRequestHeaders("A: 1\r\nB:\r\nC: x: y"));
    info->Release();

    nsIPostToServer* post = nullptr;
    url->QueryInterface(NS_IPOSTTOSERVER_IID, (void**)&post);
    const std::string wrongLength = "Content-length:9\r\n\r\nabc";
    EXPECT_EQ(NS_ERROR_ILLEGAL_VALUE, post->SendData(wrongLength.data(), (uint32_t)wrongLength.size()));
    const std::string good = "Content-length:3\r\n\r\nabc";
    EXPECT_EQ(NS_OK, post->SendData(good.data(), (uint32_t)good.size()));
    uint32_t length = 0;
    post->GetPostLength(&length);
    EXPECT_EQ(3u, length);
    post->Release();

    CTestListener* l = CTestListener::Create();
    EXPECT_EQ(NS_OK, url->Open(l));
    EXPECT_EQ(NS_ERROR_ALREADY_OPENED, url->Open(l));
    url->Release();
    PumpUntil([l] { return l->Stops > 0; }, kWaitMs);
    EXPECT_EQ(1, l->Stops);
    l->Release();

    CRequestPlan unknownMethod;
    unknownMethod.Url = "http://127.0.0.1:1/";
    unknownMethod.Method = 2;
    CRun run = RunRequest(unknownMethod);
    EXPECT_EQ(1, run.Listener->Stops);
    EXPECT_EQ(NS_ERROR_ILLEGAL_VALUE, run.Listener->StopStatus) << std::hex << run.Listener->StopStatus;
    run.Listener->Release();
}

} // namespace
