// Where the senders' URL forms go, and the parts of a URL.
#include "NetUrlText.h"
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(UrlRewrite, SendersFormsBecomeFullUrls)
{
    const char* base = "http://msg.home.test:8080";
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http:///Message?x=1", "http://msg.home.test:8080/Message?x=1"},
        {"HTTP:///Message", "http://msg.home.test:8080/Message"},
        {"http://other.test/a", "http://other.test/a"},
        {"pmtp://10.0.0.1:7979/Message", "http://10.0.0.1:7979/Message"},
        {"PMTP://10.0.0.1:7979/", "http://10.0.0.1:7979/"},
        {"pop3://u:p@mail.test", "pop3://u:p@mail.test"},
        {"file:///C:/q/list.rdf", "file:///C:/q/list.rdf"},
        {"/x", "http://msg.home.test:8080/x"},
        {"Message", "http://msg.home.test:8080/Message"},
        {"GetList?id=a", "http://msg.home.test:8080/GetList?id=a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NetReq_RewriteUrl(c.url, base)) << "url " << c.url;
}

TEST(UrlParts, ChosenPartsOfAUrl)
{
    const char* url = "pop3://user:pw@mail.test:110/box/in?x=1#top";
    struct Case {
        const char* url;
        unsigned parts;
        const char* expected;
    } cases[] = {
        {url, kUrlScheme, "pop3:"},
        {url, kUrlScheme | kUrlHost, "pop3://mail.test:110"},
        {url, kUrlUser, "user"},
        {url, kUrlPassword, "pw"},
        {url, kUrlHost, "mail.test:110"},
        {url, kUrlPath, "/box/in"},
        {url, kUrlQuery, "?x=1"},
        {url, kUrlFragment, "#top"},
        {"http://a@b@host.test/p", kUrlHost, "host.test"},
        {"http://host.test>junk", kUrlHost, "host.test"},
        {"Message?a=1", kUrlPath, "Message"},
        {"http://host.test", kUrlPath | kUrlQuery, ""},
        {nullptr, kUrlHost, ""},
    };
    for (const Case& c : cases) {
        char* part = NetLib_GetUrlPart(c.url, c.parts);
        ASSERT_NE(nullptr, part);
        EXPECT_STREQ(c.expected, part) << "url " << (c.url ? c.url : "(null)") << " parts " << c.parts;
        free(part);
    }
}

TEST(UrlParts, HostIsCutAt1024Characters)
{
    const std::string url = "http://" + std::string(3000, 'h') + "/p";
    char* host = NetLib_GetUrlPart(url.c_str(), kUrlHost);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(1024u, strlen(host));
    free(host);
}

TEST(ServiceUrl, OnlyTheServiceHostsCount)
{
    NetTest_Reset();
    g_Session.ServiceHosts = {"svc.home.test"};
    struct Case {
        const char* url;
        int expected;
    } cases[] = {
        {"http://svc.home.test/Login", 1},
        {"https://SVC.home.test:443/x", 1},
        {"http://svc.home.test@evil.test/", 0},
        {"http://evil.test\\@svc.home.test/", 0},
        {"http://svc.home.test.evil.test/", 0},
        {"http://evil.test/?svc.home.test", 0},
        {"ftp://svc.home.test/", 0},
        {"file://svc.home.test/C:/x", 0},
        {"svc.home.test/Login", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NetReq_IsServiceUrl(c.url)) << "url " << c.url;
}

}  // namespace
