// The commands RDF nodes carry, run against a recording main window and a
// loopback service.
#include "LoopbackServer.h"

#include "RdfCommand.h"
#include "MainState.h"
#include "NetLib.h"
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const DWORD kWaitMs = 20000;

struct Property {
    const char* Name;
    const char* Value;
};

RDF_Resource MakeNode(std::initializer_list<Property> properties)
{
    RDF_Resource node = RDF_MakeTempResource();
    for (const Property& p : properties)
        RDF_SetProperty(node, p.Name, p.Value);
    return node;
}

// The main window as the runner sees it: every WM_COMMAND is kept, and the
// reply of a service call has its children's commands run, as the
// program's main window does.
class CMainWindow {
public:
    CMainWindow()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "RdfCommandMain";
        RegisterClassA(&wc);
        m_Window = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                   nullptr);
        s_Commands = &Commands;
        Main_SetWindow(m_Window);
    }
    ~CMainWindow()
    {
        Main_SetWindow(nullptr);
        DestroyWindow(m_Window);
        s_Commands = nullptr;
    }
    std::vector<std::pair<WPARAM, LPARAM>> Commands;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_COMMAND && s_Commands) {
            s_Commands->emplace_back(wParam, lParam);
            if (wParam == kRdfAskReplyCommand && lParam)
                Cmd_RunChildCommands(RDF_GetResultList(reinterpret_cast<RDF_Resource>(lParam)));
            return 1;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static std::vector<std::pair<WPARAM, LPARAM>>* s_Commands;
    HWND m_Window;
};
std::vector<std::pair<WPARAM, LPARAM>>* CMainWindow::s_Commands = nullptr;

TEST(RdfCommand, WindowMessagesReachTheMainWindowOnlyWhenTheRulesAllowThem)
{
    NetTest_Reset();
    CMainWindow main;
    struct Case {
        const char* Name;
        std::initializer_list<Property> Properties;
        WPARAM Expected;  // 0: nothing arrives
    } cases[] = {
        {"post", {{"Command", "PostMessage"}, {"wParam", "40157"}}, 40157},
        {"send with WM_COMMAND by number", {{"Command", "SendMessage"}, {"iMsg", "273"}, {"wParam", "40124"}}, 40124},
        {"iMsg 0 is WM_COMMAND", {{"Command", "PostMessage"}, {"iMsg", "0"}, {"wParam", "40055"}}, 40055},
        {"a wParam that does not read", {{"Command", "PostMessage"}, {"wParam", "abc"}}, 0},
        {"a pointer in lParam", {{"Command", "PostMessage"}, {"wParam", "40157"}, {"lParam", "4096"}}, 0},
        {"a command that is not allowed", {{"Command", "SendMessage"}, {"wParam", "40006"}}, 0},
        {"another message", {{"Command", "PostMessage"}, {"iMsg", "16"}, {"wParam", "40157"}}, 0},
        {"the command word in other case", {{"Command", "postmessage"}, {"wParam", "40157"}}, 0},
        {"no command", {{"wParam", "40157"}}, 0},
    };
    for (const Case& c : cases) {
        main.Commands.clear();
        Cmd_RunRdfCommand(MakeNode(c.Properties));
        NetTest_PumpFor(50);
        if (!c.Expected) {
            EXPECT_TRUE(main.Commands.empty()) << c.Name << ": got " << main.Commands[0].first;
            continue;
        }
        ASSERT_EQ(1u, main.Commands.size()) << c.Name;
        EXPECT_EQ(c.Expected, main.Commands[0].first) << c.Name;
        EXPECT_EQ(0, main.Commands[0].second) << c.Name;
    }
    Cmd_RunRdfCommand(nullptr);
}

TEST(RdfCommand, AskingTheServiceRunsTheCommandsOfItsReply)
{
    NetTest_Reset();
    CMainWindow main;
    CLoopbackServer server;
    const std::string reply = HttpReply(
        "200 OK", "Content-Type: text/xml\r\n",
        "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
        "<child href=\"n1\" Command=\"PostMessage\" wParam=\"40157\" />\n"
        "<child href=\"n2\" Command=\"PostMessage\" wParam=\"40006\" />\n"
        "<child href=\"n3\" Command=\"SendMessage\" wParam=\"40124\" />\n"
        "</Topic>\n</RDF:RDF>\n");
    ASSERT_TRUE(server.Start([&server, reply](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server.Record(request);
        c.Send(reply);
    }));
    const std::string outside = "http://localhost:" + std::to_string(server.Port()) + "/Ask";
    Cmd_RunRdfCommand(MakeNode({{"Command", "AskToServer"}, {"url", outside.c_str()}}));
    const std::string ask = server.BaseUrl() + "/Ask?x=1";
    Cmd_RunRdfCommand(MakeNode({{"Command", "askTOserver"}, {"url", ask.c_str()}}));
    NetTest_PumpUntil([&] { return main.Commands.size() >= 3; }, kWaitMs);
    ASSERT_TRUE(NetTest_WaitIdle(kWaitMs));
    ASSERT_EQ(1u, server.Requests().size()) << "only the service is asked";
    EXPECT_EQ("GET /Ask?x=1 HTTP/1.1", server.Requests()[0].RequestLine());
    // The reply, the child sent during it, then the child posted; the
    // refused child runs nothing.
    std::vector<WPARAM> seen;
    for (const auto& command : main.Commands)
        seen.push_back(command.first);
    EXPECT_EQ((std::vector<WPARAM>{kRdfAskReplyCommand, 40124, 40157}), seen);
    server.Stop();
}

}  // namespace
