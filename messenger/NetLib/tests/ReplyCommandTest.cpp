// Which commands carried in a reply reach the command runner.
#include "ReplyCommand.h"
#include "NetTestSupport.h"

#include "rdflib.h"

#include <gtest/gtest.h>

namespace {

struct Property {
    const char* name;
    const char* value;
};

RDF_Resource MakeCommand(std::initializer_list<Property> properties)
{
    RDF_Resource r = RDF_MakeTempResource();
    for (const Property& p : properties)
        RDF_SetProperty(r, p.name, p.value);
    return r;
}

TEST(ReplyCommand, OnlyServiceRepliesAndAllowedCommandsRun)
{
    NetTest_Reset();
    g_Session.ServiceHosts = {"svc.home.test"};
    const char* service = "http://svc.home.test/Notice";
    struct Case {
        const char* name;
        const char* url;
        std::initializer_list<Property> properties;
        bool runs;
    } cases[] = {
        {"allowed post", service, {{"Command", "PostMessage"}, {"wParam", "40157"}}, true},
        {"allowed send, iMsg 273", service, {{"Command", "SendMessage"}, {"iMsg", "273"}, {"wParam", "40124"}}, true},
        {"allowed post from a peer", "http://10.0.0.9:7979/Message", {{"Command", "PostMessage"}, {"wParam", "40157"}}, false},
        {"allowed post from a look-alike host", "http://svc.home.test.evil.test/", {{"Command", "PostMessage"}, {"wParam", "40157"}}, false},
        {"command not on the list", service, {{"Command", "PostMessage"}, {"wParam", "40006"}}, false},
        {"pointer command", service, {{"Command", "PostMessage"}, {"wParam", "40168"}}, false},
        {"lParam given", service, {{"Command", "PostMessage"}, {"wParam", "40157"}, {"lParam", "4096"}}, false},
        {"other message", service, {{"Command", "PostMessage"}, {"iMsg", "16"}, {"wParam", "40157"}}, false},
        {"home page http", service, {{"Command", "GoHomePage"}, {"HomeURL", "http://news.test/"}}, true},
        {"home page https by url", service, {{"Command", "GoHomePage"}, {"url", "https://news.test/"}}, true},
        {"home page file", service, {{"Command", "GoHomePage"}, {"HomeURL", "file:///C:/windows/notepad.exe"}}, false},
        {"home page program", service, {{"Command", "GoHomePage"}, {"url", "C:\\evil.exe"}}, false},
        {"ask the service", service, {{"Command", "asktoserver"}, {"url", "http://svc.home.test/Ask"}}, true},
        {"ask an outside host", service, {{"Command", "AskToServer"}, {"url", "http://evil.test/Ask"}}, false},
        {"notice box", service, {{"Command", "MessageBox"}, {"MBText", "hi"}}, true},
        {"notice box with a program link", service, {{"Command", "MessageBox"}, {"MBURL", "file:///C:/x.exe"}}, false},
        {"notice box posting a bad command", service, {{"Command", "MessageBox"}, {"MBCommand", "PostMessage"}, {"wParam", "40006"}}, false},
        {"unknown command", service, {{"Command", "Format"}}, false},
        {"no command", service, {{"url", "http://svc.home.test/"}}, false},
    };
    for (const Case& c : cases) {
        g_Session.Commands.clear();
        RDF_Resource r = MakeCommand(c.properties);
        NetReq_RunReplyCommand(c.url, r);
        EXPECT_EQ(c.runs ? 1u : 0u, g_Session.Commands.size()) << c.name;
    }
    g_Session.Commands.clear();
    NetReq_RunReplyCommand(service, nullptr);
    EXPECT_TRUE(g_Session.Commands.empty()) << "null resource";
}

}  // namespace
