// The mailbox check against a scripted loopback POP3 server.
#include "LoopbackServer.h"
#include "TestListener.h"

#include <gtest/gtest.h>

namespace {

struct CDialogue {
    std::string Password = "secret";
    bool Uidl = true;
    const char* BreakAt = nullptr;  // a command after which the server hangs up
    const char* Garbage = nullptr;  // a command answered with a line that is no reply
};

// A small POP3 server with two messages; it records each command.
CLoopbackServer::Script Pop3Script(CLoopbackServer* server, CDialogue d)
{
    return [server, d](CServerConnection& c) {
        c.Send("+OK ready\r\n");
        std::string line;
        while (c.ReadLine(&line)) {
            CRecordedRequest command;
            command.Head = line;
            server->Record(command);
            std::string verb = line.substr(0, line.find(' '));
            if (d.BreakAt && verb == d.BreakAt)
                return;
            if (d.Garbage && verb == d.Garbage) {
                c.Send("hello there\r\n");
                continue;
            }
            if (verb == "USER")
                c.Send("+OK\r\n");
            else if (verb == "PASS")
                c.Send(line == "PASS " + d.Password ? "+OK 2 messages\r\n" : "-ERR invalid password\r\n");
            else if (verb == "STAT")
                c.Send("+OK 2 3400\r\n");
            else if (verb == "LIST")
                c.Send("+OK 2 messages\r\n1 1200\r\n2 2200\r\n.\r\n");
            else if (verb == "UIDL")
                c.Send(d.Uidl ? "+OK\r\n1 a<&\"1\r\n2 b2\r\n.\r\n" : "-ERR not supported\r\n");
            else if (verb == "QUIT") {
                c.Send("+OK bye\r\n");
                return;
            } else
                c.Send("-ERR unknown\r\n");
        }
    };
}

const char kMailbox[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"mailbox\" Count=\"2\" Size=\"3400\" />\n"
    "<child href=\"msg1\" Number=\"1\" Size=\"1200\" UIDL=\"a&lt;&amp;&quot;1\" />\n"
    "<child href=\"msg2\" Number=\"2\" Size=\"2200\" UIDL=\"b2\" />\n"
    "</Topic>\n</RDF:RDF>";
const char kMailboxNoUidl[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"mailbox\" Count=\"2\" Size=\"3400\" />\n"
    "<child href=\"msg1\" Number=\"1\" Size=\"1200\" />\n"
    "<child href=\"msg2\" Number=\"2\" Size=\"2200\" />\n"
    "</Topic>\n</RDF:RDF>";

TEST(Pop3, MailboxCheck)
{
    struct Case {
        const char* name;
        CDialogue dialogue;
        const char* host;
        const char* user;
        nsresult expected;
        const char* body;
        const char* lastCommand;
    } cases[] = {
        {"login ok", {}, "127.0.0.1", "kim", NS_OK, kMailbox, "QUIT"},
        {"user with its own domain, host by name", {}, "localhost", "kim@quill.example", NS_OK, kMailbox, "QUIT"},
        {"no UIDL", {"secret", false}, "127.0.0.1", "kim", NS_OK, kMailboxNoUidl, "QUIT"},
        {"bad password", {"other"}, "127.0.0.1", "kim", NS_ERROR_POP3_LOGIN, "", "PASS secret"},
        {"hangs up in the list", {"secret", true, "LIST"}, "127.0.0.1", "kim", NS_ERROR_NET_INTERRUPT, "", "LIST"},
        {"no reply to STAT", {"secret", true, nullptr, "STAT"}, "127.0.0.1", "kim", NS_ERROR_POP3_PROTOCOL, "",
         "STAT"},
    };
    for (const Case& k : cases) {
        CLoopbackServer server;
        ASSERT_TRUE(server.Start(Pop3Script(&server, k.dialogue))) << k.name;
        CTestListener* l = CTestListener::Create();
        CRequestPlan plan;
        plan.Url = std::string("pop3://") + k.user + ":secret@" + k.host + ":" + std::to_string(server.Port());
        ASSERT_EQ(NS_OK, StartRequest(plan, l)) << k.name;
        PumpUntil([l] { return l->Stops > 0; }, 15000);
        PumpFor(200);
        EXPECT_EQ(1, l->Stops) << k.name;
        EXPECT_EQ(k.expected, l->StopStatus) << k.name << ": 0x" << std::hex << l->StopStatus;
        EXPECT_EQ(k.body, l->Body) << k.name;
        EXPECT_EQ(k.expected == NS_OK ? 200 : 0, l->StatusCode) << k.name;
        EXPECT_EQ("127.0.0.1", l->LocalAddress) << k.name;
        if (k.expected == NS_OK) {
            EXPECT_EQ("text/xml", l->ContentType) << k.name;
        }
        std::vector<CRecordedRequest> commands = server.Requests();
        ASSERT_FALSE(commands.empty()) << k.name;
        EXPECT_EQ(std::string("USER ") + k.user, commands[0].Head) << k.name;
        EXPECT_EQ(k.lastCommand, commands.back().Head) << k.name;
        l->Release();
        server.Stop();
        EXPECT_EQ(0, CTestListener::Alive()) << k.name;
        bool named = false;
        for (const std::string& line : TestLogLines()) {
            EXPECT_EQ(std::string::npos, line.find("secret")) << k.name << ": logged " << line;
            named = named || line.find("pop3://" + std::string(k.host) + ":" + std::to_string(server.Port())) !=
                                 std::string::npos;
        }
        EXPECT_TRUE(named) << k.name << ": the transfer was not logged";
    }
}

// User and password travel percent-encoded, so that '@', ':' and '/' of
// theirs leave the URL whole; decoded, they must not end a command line.
TEST(Pop3, UserInformationIsDecodedAndChecked)
{
    struct Case {
        const char* name;
        const char* userInfo;
        nsresult expected;
        const char* userCommand;
    } cases[] = {
        {"escaped name and password", "kim%40quill.example:p%2Fw%3A%40d", NS_OK, "USER kim@quill.example"},
        {"a line end in the name", "kim%0D%0ADELE%201:p%2Fw%3A%40d", NS_ERROR_POP3_LOGIN, nullptr},
        {"a line end in the password", "kim:x%0APASS%20y", NS_ERROR_POP3_LOGIN, nullptr},
    };
    for (const Case& k : cases) {
        CLoopbackServer server;
        CDialogue dialogue;
        dialogue.Password = "p/w:@d";
        ASSERT_TRUE(server.Start(Pop3Script(&server, dialogue))) << k.name;
        CTestListener* l = CTestListener::Create();
        CRequestPlan plan;
        plan.Url = std::string("pop3://") + k.userInfo + "@127.0.0.1:" + std::to_string(server.Port());
        ASSERT_EQ(NS_OK, StartRequest(plan, l)) << k.name;
        PumpUntil([l] { return l->Stops > 0; }, 15000);
        EXPECT_EQ(k.expected, l->StopStatus) << k.name << ": 0x" << std::hex << l->StopStatus;
        const std::vector<CRecordedRequest> commands = server.Requests();
        if (k.userCommand) {
            ASSERT_LE(2u, commands.size()) << k.name;
            EXPECT_EQ(k.userCommand, commands[0].Head) << k.name;
            EXPECT_EQ("PASS p/w:@d", commands[1].Head) << k.name;
        } else {
            EXPECT_TRUE(commands.empty()) << k.name << ": sent " << commands[0].Head;
        }
        l->Release();
        server.Stop();
    }
}

TEST(Pop3, SilentServerTimesOut)
{
    CLoopbackServer server;
    ASSERT_TRUE(server.Start([](CServerConnection& c) { c.Hang(); }));
    CTestListener* l = CTestListener::Create();
    CRequestPlan plan;
    plan.Url = "pop3://kim:pw@127.0.0.1:" + std::to_string(server.Port());
    plan.ConnectMs = 5000;
    plan.IdleMs = 800;
    plan.TotalMs = 30000;
    DWORD start = GetTickCount();
    ASSERT_EQ(NS_OK, StartRequest(plan, l));
    PumpUntil([l] { return l->Stops > 0; }, 10000);
    DWORD took = l->StopTick - start;
    EXPECT_EQ(NS_ERROR_NET_TIMEOUT, l->StopStatus) << std::hex << l->StopStatus;
    EXPECT_GE(took, 700u);
    EXPECT_LE(took, 3000u);
    l->Release();
}

TEST(Pop3, RefusedConnection)
{
    CTestListener* l = CTestListener::Create();
    CRequestPlan plan;
    plan.Url = "pop3://kim:pw@127.0.0.1:" + std::to_string(ClosedPort());
    ASSERT_EQ(NS_OK, StartRequest(plan, l));
    PumpUntil([l] { return l->Stops > 0; }, 10000);
    PumpFor(100);
    EXPECT_EQ(1, l->Stops);
    EXPECT_EQ(NS_ERROR_CONNECTION_REFUSED, l->StopStatus) << std::hex << l->StopStatus;
    l->Release();
}

} // namespace
