#include "Harness.h"
#include "TestModule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

namespace {

std::string Repeat(char c, size_t n)
{
    return std::string(n, c);
}

std::string RepeatText(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

std::string Get(const std::string& uri, const std::string& extra = "")
{
    return "GET " + uri + " HTTP/1.1\r\nHost: peer\r\nContent-Type: test/x\r\n" + extra + "\r\n";
}

// A folder with a blank in a path of more than 80 bytes: the start record
// takes the server root as a text of any length the file system allows, not
// in a fixed field. It holds the files the tests fetch.
class HttpCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_Root = std::string(temp) + "httpcore-" + std::to_string(GetCurrentProcessId()) + "-"
                 + Repeat('r', 90) + " with space";
        for (char& c : m_Root)
            if (c == '\\')
                c = '/';
        ASSERT_GT(m_Root.size(), 80u);
        for (const char* sub : {"", "/htdocs", "/pmdocs", "/pmdocs/file"})
            CreateDirectoryA((m_Root + sub).c_str(), nullptr);
        m_Big.resize(3 * 1024 * 1024 + 17);
        unsigned x = 12345;
        for (char& c : m_Big) {
            x = x * 1103515245 + 12345;
            c = static_cast<char>(x >> 16);
        }
        Write("abc.txt", "abc");
        Write("empty.txt", "");
        Write("big.bin", m_Big);
    }

    void TearDown() override
    {
        httpd_set_limits(nullptr);
        Harness_GiveNoTime(false);
        for (const char* f : {"abc.txt", "empty.txt", "big.bin"})
            DeleteFileA((m_Root + "/pmdocs/file/" + f).c_str());
        for (const char* sub : {"/pmdocs/file", "/pmdocs", "/htdocs", ""})
            RemoveDirectoryA((m_Root + sub).c_str());
    }

    // Stamped a day back: a file changed within the last second only gets
    // a weak entity tag, which ranges and If-Match cannot use.
    void Write(const std::string& name, const std::string& data)
    {
        std::string path = m_Root + "/pmdocs/file/" + name;
        {
            std::ofstream f(path, std::ios::binary);
            f << data;
        }
        HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER t = {{now.dwLowDateTime, now.dwHighDateTime}};
        t.QuadPart -= 24ULL * 3600 * 10000000;
        FILETIME past = {t.LowPart, t.HighPart};
        SetFileTime(h, nullptr, nullptr, &past);
        CloseHandle(h);
    }

    bool Run(const std::function<void(int)>& client, CStepStats* stats = nullptr,
             const std::vector<std::string>& extra = {})
    {
        return Harness_Run(m_Root, extra, client, stats);
    }

    std::string m_Root;
    std::string m_Big;
};

TEST_F(HttpCoreTest, AnswersRequestTable)
{
    struct Case {
        const char* Name;
        std::string Request;
        int Status;
        std::string Body;
    };
    const std::vector<Case> cases = {
        {"module text", Get("/text"), 200, "hello"},
        {"absolute URI", Get("http://peer:7979/text"), 200, "hello"},
        {"no module claims it", "GET /text HTTP/1.1\r\nHost: peer\r\n\r\n", 404, ""},
        {"module's own status", Get("/status/671"), 671, ""},
        {"HEAD drops the body", "HEAD /text HTTP/1.1\r\nContent-Type: test/x\r\n\r\n", 200, ""},
        {"other method", "DELETE /text HTTP/1.1\r\nContent-Type: test/x\r\n\r\n", 602, ""},
        {"unknown method", "BREW /text HTTP/1.1\r\nContent-Type: test/x\r\n\r\n", 603, ""},
        {"URI not absolute", Get("text"), 400, ""},
        {"dot segments stay inside", Get("/a/../../../file/abc.txt"), 200, "abc"},
        {"escaped path", Get("/file/%61bc.txt"), 200, "abc"},
        {"bad escape", Get("/file/%zz"), 400, ""},
        {"NUL byte in the target", Get(std::string("/text\0junk", 10)), 400, ""},
        {"NUL byte in a header", Get("/text", std::string("X-A: a\0b\r\n", 10)), 400, ""},
        {"malformed line", "GARBAGE\r\n\r\n", 400, ""},
        {"header without colon", "GET /text HTTP/1.1\r\nbroken\r\n\r\n", 400, ""},
        {"HTTP/2.0", "GET /text HTTP/2.0\r\n\r\n", 505, ""},
        {"folded header", "GET /text HTTP/1.1\r\nX-A: one\r\n two\r\nContent-Type: test/x\r\n\r\n", 200, "hello"},
        {"long request line", Get("/text?" + Repeat('q', 9000)), 414, ""},
        {"large header", Get("/text", "X-Big: " + Repeat('h', 20000) + "\r\n"), 200, "hello"},
        {"oversized head", Get("/text", "X-Big: " + Repeat('h', 40000) + "\r\n"), 431, ""},
        {"body over core cap", "PUT /echo HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n", 413, ""},
        {"body over module cap", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 100000\r\n\r\n", 413, ""},
        {"chunked body",
         "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nTransfer-Encoding: chunked\r\n\r\n"
         "5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\nX-Trailer: t\r\n\r\n",
         200, "reads=1 bytes=11\nhello world"},
        {"bad chunk size", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400, ""},
        {"chunks over core cap",
         "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nTransfer-Encoding: chunked\r\n\r\n200000\r\n", 413, ""},
        {"unknown transfer coding", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nTransfer-Encoding: gzip\r\n\r\n", 501, ""},
        {"bad length", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 12x\r\n\r\n", 400, ""},
        {"two lengths", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400, ""},
        {"PUT body", "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 10\r\n\r\n0123456789", 200,
         "reads=1 bytes=10\n0123456789"},
        {"NUL bytes go out whole",
         std::string("PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 3\r\n\r\na\0b", 66), 200,
         std::string("reads=1 bytes=3\na\0b", 19)},
        {"require without a deciding hook", Get("/text"), 200, "hello"},
        {"section the module guards", Get("/secure/text"), 401, ""},
        {"guarded, with the user", Get("/secure/text", "X-User: admin\r\n"), 200, "hello"},
    };
    std::vector<CResponse> got(cases.size());
    ASSERT_TRUE(Run(
        [&](int port) {
            for (size_t i = 0; i < cases.size(); ++i)
                got[i] = Client_Exchange(port, cases[i].Request, cases[i].Request.compare(0, 4, "HEAD") == 0);
        },
        nullptr, {"<Directory " + m_Root + "/pmdocs/secure>", "AuthName rdf", "require user admin", "</Directory>"}));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].Status, got[i].Status) << cases[i].Name;
        EXPECT_EQ(cases[i].Body, got[i].Body) << cases[i].Name;
    }
    EXPECT_EQ("5", got[4].Header("Content-Length")) << "HEAD names the length of the body it drops";
}

TEST_F(HttpCoreTest, ReadsBodiesAcrossSegmentsAndSteps)
{
    std::string body = Repeat('b', 5000);
    CResponse segmented, chunks, shortBody, firstOfTwo, rest, continued, interim;
    bool longClosedSilently = false;
    ASSERT_TRUE(Run([&](int port) {
        SOCKET s = Client_Connect(port);
        Client_Send(s, "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Len");
        Sleep(150);
        Client_Send(s, "gth: 5000\r\n\r\n" + body.substr(0, 1000));
        Sleep(150);
        Client_Send(s, body.substr(1000, 3000));
        Sleep(150);
        Client_Send(s, body.substr(4000));
        segmented = Client_Read(s);
        closesocket(s);

        s = Client_Connect(port);
        Client_Send(s, "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nTransfer-Encoding: chunked\r\n\r\n7D0\r");
        Sleep(150);
        Client_Send(s, "\n" + body.substr(0, 1500));
        Sleep(150);
        Client_Send(s, body.substr(1500, 500) + "\r\n0\r\n");
        Sleep(150);
        Client_Send(s, "\r\n");
        chunks = Client_Read(s);
        closesocket(s);

        // Content-Length larger than what comes: the client gives up.
        s = Client_Connect(port);
        Client_Send(s, "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 50\r\n\r\nonly this");
        shutdown(s, SD_SEND);
        shortBody = Client_Read(s);
        longClosedSilently = shortBody.Status == 0 && shortBody.Closed;
        closesocket(s);

        // Content-Length smaller than what comes: the rest is read as the
        // next request, which is not one.
        s = Client_Connect(port);
        Client_Send(s, "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nContent-Length: 5\r\n\r\n0123456789\r\n\r\n");
        firstOfTwo = Client_Read(s);
        rest = Client_Read(s);
        closesocket(s);

        s = Client_Connect(port);
        Client_Send(s, "PUT /echo HTTP/1.1\r\nContent-Type: test/x\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
        interim = Client_Read(s);
        Client_Send(s, "xyz");
        continued = Client_Read(s);
        closesocket(s);
    }));
    EXPECT_EQ(200, segmented.Status);
    EXPECT_EQ("reads=3 bytes=5000\n" + body, segmented.Body);
    EXPECT_EQ("reads=1 bytes=2000\n" + body.substr(0, 2000), chunks.Body);
    EXPECT_TRUE(longClosedSilently) << "status " << shortBody.Status;
    EXPECT_EQ("reads=1 bytes=5\n01234", firstOfTwo.Body);
    EXPECT_EQ(400, rest.Status);
    EXPECT_EQ(100, interim.Status);
    EXPECT_EQ("reads=1 bytes=3\nxyz", continued.Body);
}

TEST_F(HttpCoreTest, KeepsAliveAsTheProtocolAsks)
{
    struct Case {
        const char* Name;
        std::string Request;
        bool StaysOpen;
        std::string Connection;
    };
    const Case cases[] = {
        {"1.1 default", Get("/text"), true, ""},
        {"1.1 close", Get("/text", "Connection: close\r\n"), false, "close"},
        {"1.0 default", "GET /text HTTP/1.0\r\nContent-Type: test/x\r\n\r\n", false, "close"},
        {"1.0 keep-alive", "GET /text HTTP/1.0\r\nContent-Type: test/x\r\nConnection: Keep-Alive\r\n\r\n", true,
         "Keep-Alive"},
    };
    struct Result {
        CResponse First, Second;
    } results[4];
    ASSERT_TRUE(Run([&](int port) {
        for (int i = 0; i < 4; ++i) {
            SOCKET s = Client_Connect(port);
            Client_Send(s, cases[i].Request);
            results[i].First = Client_Read(s);
            if (Client_Send(s, cases[i].Request))
                results[i].Second = Client_Read(s);
            closesocket(s);
        }
    }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(200, results[i].First.Status) << cases[i].Name;
        EXPECT_EQ(cases[i].Connection, results[i].First.Header("Connection")) << cases[i].Name;
        EXPECT_EQ(cases[i].StaysOpen ? 200 : 0, results[i].Second.Status) << cases[i].Name;
    }
}

// Clients that asked to close and keep their end open after the answer:
// their connections must not linger against the address's limit.
TEST_F(HttpCoreTest, AnsweredClosingConnectionsLeaveAtOnce)
{
    httpd_limits_rec limits = {0, 0, 2, 0};
    httpd_set_limits(&limits);
    const int kRequests = 5;
    std::vector<int> statuses;
    ASSERT_TRUE(Run([&](int port) {
        SOCKET silent = Client_Connect(port);
        std::vector<SOCKET> open;
        for (int i = 0; i < kRequests; ++i) {
            SOCKET s = Client_Connect(port, 3000);
            Client_Send(s, Get("/text", "Connection: close\r\n"));
            statuses.push_back(Client_Read(s).Status);
            open.push_back(s);
        }
        for (SOCKET s : open)
            closesocket(s);
        closesocket(silent);
    }));
    EXPECT_EQ(std::vector<int>(kRequests, 200), statuses);
}

TEST_F(HttpCoreTest, ServesFilesWithRangesAndConditions)
{
    CResponse whole, abc, empty, missing, head;
    std::vector<CResponse> conditional;
    std::vector<std::string> conditions;
    ASSERT_TRUE(Run([&](int port) {
        whole = Client_Exchange(port, Get("/file/big.bin"));
        abc = Client_Exchange(port, Get("/file/abc.txt"));
        empty = Client_Exchange(port, Get("/file/empty.txt"));
        missing = Client_Exchange(port, Get("/file/none.txt"));
        head = abc;
        std::string etag = abc.Header("ETag"), modified = abc.Header("Last-Modified");
        conditions = {
            "If-Modified-Since: " + modified,
            "If-Modified-Since: Sat, 01 Jan 2000 00:00:00 GMT",
            "If-Modified-Since: Thursday, 01-Jan-37 00:00:00 GMT",
            "If-Modified-Since: Fri Jan  1 00:00:00 2100",
            "If-None-Match: " + etag,
            "If-None-Match: \"other\"",
            "If-Match: \"other\"",
            "If-Match: " + etag,
            "If-Match: *",
            "If-Unmodified-Since: Sat, 01 Jan 2000 00:00:00 GMT",
            "Range: bytes=1-1",
            "Range: bytes=-2",
            "Range: bytes=0-0,2-2",
            "Range: bytes=5-9",
            "Range: bytes=1-1\r\nIf-Range: " + etag,
            "Range: bytes=1-1\r\nIf-Range: \"stale\"",
            "Range: bytes=1-1\r\nIf-Range: " + modified,
            "Range: lines=1-1",
            "Range: bytes=0-0" + RepeatText(",0-0", 16),
        };
        for (const std::string& c : conditions)
            conditional.push_back(Client_Exchange(port, Get("/file/abc.txt", c + "\r\n")));
    }));
    EXPECT_EQ(200, whole.Status);
    EXPECT_TRUE(whole.Body == m_Big) << "whole file: " << whole.Body.size() << " of " << m_Big.size() << " bytes";
    EXPECT_EQ("bytes", whole.Header("Accept-Ranges"));
    EXPECT_EQ("kAFQmDzST7DWlj99KOF/cg==", abc.Header("Content-MD5")) << "MD5 of \"abc\"";
    EXPECT_EQ("abc", abc.Body);
    EXPECT_FALSE(abc.Header("ETag").empty());
    EXPECT_EQ(200, empty.Status);
    EXPECT_EQ("0", empty.Header("Content-Length"));
    EXPECT_EQ(672, missing.Status);

    struct Expect {
        int Status;
        std::string Body;
    };
    const Expect expected[] = {
        {304, ""}, {200, "abc"}, {200, "abc"}, {200, "abc"}, {304, ""}, {200, "abc"}, {412, ""},
        {200, "abc"}, {200, "abc"}, {412, ""}, {206, "b"}, {206, "bc"}, {206, "multipart"}, {200, "abc"},
        {206, "b"}, {200, "abc"}, {206, "b"}, {200, "abc"}, {200, "abc"},
    };
    ASSERT_EQ(conditions.size(), conditional.size());
    for (size_t i = 0; i < conditions.size(); ++i) {
        const CResponse& r = conditional[i];
        EXPECT_EQ(expected[i].Status, r.Status) << conditions[i];
        if (expected[i].Body == "multipart") {
            EXPECT_NE(std::string::npos, r.Header("Content-Type").find("multipart/byteranges")) << conditions[i];
            EXPECT_NE(std::string::npos, r.Body.find("Content-Range: bytes 0-0/3\r\n\r\na")) << r.Body;
            EXPECT_NE(std::string::npos, r.Body.find("Content-Range: bytes 2-2/3\r\n\r\nc")) << r.Body;
        } else {
            EXPECT_EQ(expected[i].Body, r.Body) << conditions[i];
        }
    }
    EXPECT_EQ("bytes 1-1/3", conditional[10].Header("Content-Range"));
    EXPECT_EQ(abc.Header("ETag"), conditional[0].Header("ETag")) << "a 304 carries the validators";
}

TEST_F(HttpCoreTest, ResumedDownloadMatchesTheFile)
{
    const size_t cut = 1234567;
    CResponse first, resumed;
    ASSERT_TRUE(Run([&](int port) {
        SOCKET s = Client_Connect(port);
        Client_Send(s, Get("/file/big.bin"));
        first = Client_Read(s, false, cut);
        closesocket(s);
        resumed = Client_Exchange(port, Get("/file/big.bin", "Range: bytes=" + std::to_string(cut)
                                                                 + "-\r\nIf-Range: " + first.Header("ETag") + "\r\n"));
    }));
    ASSERT_EQ(cut, first.Body.size());
    EXPECT_EQ(206, resumed.Status);
    EXPECT_EQ("bytes " + std::to_string(cut) + "-" + std::to_string(m_Big.size() - 1) + "/"
                  + std::to_string(m_Big.size()),
              resumed.Header("Content-Range"));
    EXPECT_TRUE(first.Body + resumed.Body == m_Big) << "resumed " << resumed.Body.size() << " bytes";
}

// The two ways a step runs out of time: limits of 1 ms, or a deadline that
// has already come when the owner shares its time among several calls.
void LimitTime(bool deadlineCome)
{
    httpd_limits_rec limits = {0, 0, 0, 1};
    httpd_set_limits(deadlineCome ? nullptr : &limits);
    Harness_GiveNoTime(deadlineCome);
}

// A step that sends for 1 ms at most stops long before the socket is full:
// no notice comes for the rest, and no step runs to send it.
TEST_F(HttpCoreTest, AnAnswerCutShortByTimeGoesOnWithoutAStep)
{
    for (bool deadlineCome : {false, true}) {
        LimitTime(deadlineCome);
        CResponse whole;
        ASSERT_TRUE(Harness_RunOnNotices(m_Root, [&](int port) {
            SOCKET s = Client_Connect(port, 5000);
            if (Client_Send(s, Get("/file/big.bin")))
                whole = Client_Read(s);
            closesocket(s);
        }));
        EXPECT_EQ(200, whole.Status) << "deadline come: " << deadlineCome;
        EXPECT_TRUE(whole.Body == m_Big) << "deadline come: " << deadlineCome << ", whole file: " << whole.Body.size()
                                         << " of " << m_Big.size() << " bytes";
    }
}

TEST_F(HttpCoreTest, StallingClientsNeverHoldUpTheStep)
{
    CStepStats stats;
    int served = 0;
    CResponse slow;
    ASSERT_TRUE(Run(
        [&](int port) {
            SOCKET idle = Client_Connect(port);
            Client_Send(idle, "GET /text HTTP/1.1\r\nContent-Type: te");
            SOCKET reader = Client_Connect(port);
            Client_Send(reader, Get("/file/big.bin"));
            for (int i = 0; i < 20; ++i)
                served += Client_Exchange(port, Get("/text")).Body == "hello";
            Sleep(1000);
            slow = Client_Read(reader);
            closesocket(reader);
            closesocket(idle);
        },
        &stats));
    EXPECT_EQ(20, served);
    EXPECT_TRUE(slow.Body == m_Big) << "slow reader got " << slow.Body.size() << " bytes";
    // The timer runs every 10 ms; a step that waited on a client would show
    // as long as the reader's second of sleep; a loaded machine stays well
    // below that on its own.
    EXPECT_LT(stats.LongestStep, 600u) << stats.Steps << " steps";
    EXPECT_LT(stats.LongestGap, 900u) << stats.Steps << " steps";
}

TEST_F(HttpCoreTest, AStepBeginsNoWorkOnceItsTimeIsUp)
{
    // Each busy answer takes longer than a step may: every step gives one,
    // and the next step goes on with the rest.
    for (bool deadlineCome : {false, true}) {
        LimitTime(deadlineCome);
        const int count = 12;
        int busy = 0;
        CStepStats stats;
        ASSERT_TRUE(Run(
            [&](int port) {
                std::vector<SOCKET> sockets;
                // One answer on each first: all are taken in and kept alive
                // before the busy requests come together.
                for (int i = 0; i < count; ++i) {
                    sockets.push_back(Client_Connect(port));
                    Client_Send(sockets.back(), Get("/text"));
                    Client_Read(sockets.back());
                }
                for (SOCKET s : sockets)
                    Client_Send(s, Get("/busy"));
                for (SOCKET s : sockets) {
                    busy += Client_Read(s).Body == "busy";
                    closesocket(s);
                }
            },
            &stats));
        EXPECT_EQ(count, busy) << "deadline come: " << deadlineCome;
        EXPECT_EQ(1, stats.MostBusyAnswersInAStep) << "deadline come: " << deadlineCome << ", " << stats.Steps
                                                   << " steps";
    }
}

TEST_F(HttpCoreTest, IdleConnectionsTimeOut)
{
    bool idleClosed = false, partialClosed = false;
    DWORD elapsed = 0;
    ASSERT_TRUE(Run([&](int port) {
        DWORD start = GetTickCount();
        SOCKET idle = Client_Connect(port);
        SOCKET partial = Client_Connect(port);
        Client_Send(partial, "GET /text HTTP/1.1\r\n");
        idleClosed = Client_WaitClosed(idle, 15000);
        elapsed = GetTickCount() - start;
        partialClosed = Client_WaitClosed(partial, 3000);
        closesocket(idle);
        closesocket(partial);
    }));
    EXPECT_TRUE(idleClosed);
    EXPECT_TRUE(partialClosed);
    EXPECT_GE(elapsed, 9000u) << "closed too early";
}

TEST_F(HttpCoreTest, ServesManyConnectionsAtOnce)
{
    const int count = 120;
    int ok = 0;
    ASSERT_TRUE(Run([&](int port) {
        std::vector<SOCKET> sockets;
        for (int i = 0; i < count; ++i)
            sockets.push_back(Client_Connect(port));
        for (SOCKET s : sockets)
            Client_Send(s, Get("/file/abc.txt"));
        for (SOCKET s : sockets) {
            ok += Client_Read(s).Body == "abc";
            closesocket(s);
        }
    }));
    EXPECT_EQ(count, ok);
}

TEST_F(HttpCoreTest, RefusesBadStarts)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"unknown directive", {"NoSuchThing on"}},
        {"open section", {"<Directory " + m_Root + ">"}},
        {"close without open", {"</Directory>"}},
        {"missing folder", {"TestRoot " + m_Root + "/none"}},
        {"iterate needs two", {"AddTestHandler only-one"}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Run([](int) {}, nullptr, c.Lines)) << c.Name;

    bool secondRefused = false;
    ASSERT_TRUE(Run([&](int port) {
        std::string line = "DocumentRoot " + m_Root;
        const char* lines[] = {line.c_str(), ""};
        httpd_start_rec again = {m_Root.c_str(), port, lines, nullptr};
        secondRefused = !httpd_init(&again, nullptr);
    }));
    EXPECT_TRUE(secondRefused) << "a second server while one runs";

    const char* lines[] = {""};
    for (const char* address : {"localhost", "127.0.0", "300.1.2.3"}) {
        httpd_start_rec start = {m_Root.c_str(), 0, lines, address};
        EXPECT_FALSE(httpd_init(&start, nullptr)) << "bind address " << address;
        httpd_close();
    }
}

} // namespace
