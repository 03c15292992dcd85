#include "ServiceLink.h"
#include "UrlCoding.h"
#include "UrlHost.h"
#include "UrlId.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(UrlCoding, EncodersFollowTheirTables)
{
    struct Case {
        const char* Text;
        const char* Escaped;
        const char* Encoded;
    };
    const Case cases[] = {
        {"a b", "a+b", "a+b"},
        {"http://h/p?a=1&b=2", "http://h/p?a=1&b=2", "http%3A%2F%2Fh%2Fp%3Fa%3D1%26b%3D2"},
        {"100%25", "100%25", "100%2525"},
        {"%4g", "%254g", "%254g"},
        {"%", "%25", "%25"},
        {"x\xb0y", "x%B0y", "x%B0y"},
        {"*-._@", "*-._@", "*-._@"},
        {"~#+", "%7E%23+", "%7E%23%2B"},
        {"q=a+b%2Bc", "q=a+b%2Bc", "q%3Da%2Bb%252Bc"},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_STREQ(c.Escaped, Util_EscapeUrl(out, sizeof(out), c.Text)) << "escape " << c.Text;
        EXPECT_STREQ(c.Encoded, Util_UrlEncode(out, sizeof(out), c.Text)) << "encode " << c.Text;
        EXPECT_EQ(c.Encoded, Util_UrlEncodeString(c.Text)) << "encode whole " << c.Text;
    }
}

TEST(UrlCoding, DecoderFollowsItsTable)
{
    struct Case {
        const char* Text;
        const char* Decoded;
    };
    const Case cases[] = {
        {"a+b", "a b"}, {"%41%62", "Ab"}, {"end%", "end%"}, {"%4", "%4"}, {"%zz1", "%zz1"}, {"%b0", "\xb0"},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_EQ(strlen(c.Decoded), Util_UrlDecode(out, sizeof(out), c.Text)) << c.Text;
        EXPECT_STREQ(c.Decoded, out) << c.Text;
    }
}

TEST(UrlCoding, OutputIsCutAtWholeEscapes)
{
    char out[6];
    EXPECT_STREQ("ab%26", Util_UrlEncode(out, sizeof(out), "ab&&&&&"));
    EXPECT_STREQ("a+", Util_EscapeUrl(out, 3, "a b c"));
    char tiny[3];
    EXPECT_EQ(2u, Util_UrlDecode(tiny, sizeof(tiny), "abcdef"));
    EXPECT_STREQ("ab", tiny);
}

TEST(UrlCoding, WholeEncodingIsNeverCut)
{
    const std::string text(3000, '&');
    std::string expected;
    for (size_t i = 0; i < text.size(); ++i)
        expected += "%26";
    EXPECT_EQ(expected, Util_UrlEncodeString(text.c_str()));
    EXPECT_EQ("", Util_UrlEncodeString(nullptr));
}

TEST(UrlCoding, PercentEscapeTakesItsBytesWholeOrNotAtAll)
{
    const auto blank = [](char c) { return c == ' ' || c == '\xB0'; };
    const struct {
        const char* Text;
        size_t Count;
        size_t Size;
        int Result;
        const char* Output;
    } cases[] = {
        {"a b", 10, 8, 1, "a%20b"},
        {"a b\xB0", 10, 9, 1, "a%20b%B0"},
        {"a b c", 3, 8, 1, "a%20b"},   // only the first bytes
        {"a b", 10, 6, 1, "a%20b"},    // just room for the terminator
        {"a b", 10, 5, 0, ""},         // one short: nothing, not half
        {"", 10, 1, 1, ""},
    };
    for (const auto& c : cases) {
        char out[16];
        memset(out, 'x', sizeof(out));
        EXPECT_EQ(c.Result, Util_PercentEscape(out, c.Size, c.Text, c.Count, blank)) << c.Text << " in " << c.Size;
        EXPECT_STREQ(c.Output, out) << c.Text << " in " << c.Size;
    }
    char untouched = 'x';
    EXPECT_EQ(0, Util_PercentEscape(&untouched, 0, "a", 10, blank));
    EXPECT_EQ('x', untouched) << "no room at all: nothing is written";
}

TEST(UrlHost, HostsAreReadAsBrowsersReadThem)
{
    struct Case {
        const char* Url;
        const char* Host;
    };
    const Case cases[] = {
        {"http://svc.home.net/path?x=1", "svc.home.net"},
        {"HTTP://Svc.Home.NET:8080/", "svc.home.net"},
        {"http://evil?.home.net", "evil"},
        {"http://evil#.home.net", "evil"},
        {"http://svc.home.net@evil.com/", "evil.com"},
        {"http://a@svc.home.net@evil.com/x@y", "evil.com"},
        {"http://evil.com\\@svc.home.net", "evil.com"},
        {"http://svc.home.net./", "svc.home.net"},
        {"https://[::1]:443/", "[::1]"},
        {"svc.home.net/path", "svc.home.net"},
        {"mailto:kim@home.net", "home.net"},
        {"http:///path", "path"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char host[64];
        EXPECT_EQ(c.Host[0] ? 1 : 0, Url_GetHost(c.Url, host, sizeof(host))) << c.Url;
        EXPECT_STREQ(c.Host, host) << c.Url;
    }
}

TEST(UrlHost, DomainsMatchOnlyAtLabelBoundaries)
{
    EXPECT_EQ(1, Url_HostInDomain("home.net", "home.net"));
    EXPECT_EQ(1, Url_HostInDomain("svc.home.net", "HOME.net"));
    EXPECT_EQ(0, Url_HostInDomain("evilhome.net", "home.net"));
    EXPECT_EQ(0, Url_HostInDomain("home.net.evil.com", "home.net"));
    EXPECT_EQ(0, Url_HostInDomain("home.net", ""));
    char scheme[8];
    EXPECT_EQ(1, Url_GetScheme("HTTPS://x", scheme, sizeof(scheme)));
    EXPECT_STREQ("https", scheme);
    EXPECT_EQ(0, Url_GetScheme("https://x", scheme, 5)) << "a scheme that does not fit";
    EXPECT_STREQ("", scheme);
    EXPECT_EQ(0, Url_GetScheme("/no/scheme", scheme, sizeof(scheme)));
}

// Qualifies like the service map: "@" and the home domain.
void QualifyWithHome(char* id, size_t size)
{
    strncat(id, "@home.net", size - strlen(id) - 1);
}

class UrlIdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SERVICELINK link = {};
        link.QualifyUserId = QualifyWithHome;
        ServiceLink_Install(&link);
    }
    void TearDown() override { ServiceLink_Install(nullptr); }
};

std::string Take(char* text)
{
    std::string copy = text ? text : "(null)";
    free(text);
    return copy;
}

TEST_F(UrlIdTest, SitesAndIdsOfUrls)
{
    struct Case {
        const char* Url;
        const char* Site;
        const char* Id;
    };
    const Case cases[] = {
        {"pmtp:///bob", "pmtp://", "bob@home.net"},
        {"http://10.0.0.1:7979/kim@partner.com", "http://10.0.0.1:7979", "kim@partner.com"},
        {"http://h:1/p?q=1#x", "http://h:1", "x@home.net"},
        {"lee", "lee", "lee@home.net"},
        {"lee@home.net", "lee@home.net", "lee@home.net"},
        {"a/b", "a", ""},
        {"http://host", "http://host", ""},
        {"mailto:x", "mailto:x", ""},
        {" http://h /a b", "http://h", "ab@home.net"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Site, Take(Util_GetUrlSite(c.Url))) << c.Url;
        EXPECT_EQ(c.Id, Take(Util_GetUserIdFromUrl(c.Url))) << c.Url;
    }
    EXPECT_EQ("", Take(Util_GetUrlSite(nullptr)));
    EXPECT_EQ("", Take(Util_GetUserIdFromUrl(nullptr)));
    EXPECT_EQ(nullptr, Util_GetUserIdCopy(nullptr));
}

TEST_F(UrlIdTest, BuddyUrlsAreCanonical)
{
    struct Case {
        const char* Url;
        const char* Expected;
    };
    const Case cases[] = {
        {"lee@home.net", "pmtp:///lee@home.net"},
        {"pmtp:///lee@home.net", "pmtp:///lee@home.net"},
        {"pmtp:///lee", "pmtp:///lee@home.net"},
        {"http://10.0.0.1:7979/kim@partner.com", "http://10.0.0.1:7979/kim@partner.com"},
    };
    for (const Case& c : cases) {
        char out[128];
        EXPECT_EQ(1, Util_NormalizeBuddyUrl(out, sizeof(out), c.Url)) << c.Url;
        EXPECT_STREQ(c.Expected, out) << c.Url;
    }
    char small[10];
    EXPECT_EQ(0, Util_NormalizeBuddyUrl(small, sizeof(small), "lee@home.net")) << "does not fit";
    EXPECT_STREQ("", small);
    EXPECT_EQ(0, Util_NormalizeBuddyUrl(small, sizeof(small), "a/b")) << "no id";
}

// Callers extend the copy in place up to five times its length.
TEST(UrlId, DupIdPathLeavesRoomBehindTheCopy)
{
    for (const char* text : {"pmtp:///lee@home.net", "a/b/c", "x", ""}) {
        char* copy = Util_DupIdPath(text);
        ASSERT_NE(nullptr, copy) << text;
        const size_t length = strlen(text);
        EXPECT_STREQ(text, copy);
        EXPECT_EQ(length * 5 + 1, _msize(copy)) << text;
        for (size_t i = length; i < length * 5 + 1; ++i)
            EXPECT_EQ(0, copy[i]) << text << " byte " << i;
        free(copy);
    }
    EXPECT_EQ(nullptr, Util_DupIdPath(nullptr));
}

TEST(UrlId, LastPathPart)
{
    EXPECT_STREQ("c", Util_LastPathPart("a/b/c"));
    EXPECT_STREQ("a/b/", Util_LastPathPart("a/b/"));
    EXPECT_STREQ("abc", Util_LastPathPart("abc"));
}

}  // namespace
