// URL splitting, header and post data checks, and the POP3 mailbox reply.
#include "Pop3Mailbox.h"
#include "RequestText.h"
#include "UrlParts.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlParts, SplitsWhatNetlibAccepts)
{
    struct Case {
        const char* plan;
        const char* protocol;
        const char* user;
        const char* password;
        const char* host;
        uint32_t port;
        const char* file;
        const char* search;
        const char* ref;
    } cases[] = {
        {"http://10.0.0.1:7979/Message", "http", "", "", "10.0.0.1", 7979, "/Message", "", ""},
        {"HTTP://Host", "http", "", "", "Host", 80, "/", "", ""},
        {"http://h/a/b?x=1&pw=2#top", "http", "", "", "h", 80, "/a/b", "x=1&pw=2", "top"},
        {"http://u:p@h:81/?q@x", "http", "u", "p", "h", 81, "/", "q@x", ""},
        {"pop3://kim:pw@mail.quill", "pop3", "kim", "pw", "mail.quill", 110, "/", "", ""},
        {"pop3://kim@quill.example:p@w:d@mail:1110", "pop3", "kim@quill.example", "p@w:d", "mail", 1110, "/", "", ""},
        {"file:///C:/Quill/a.rdf", "file", "", "", "", 0, "C:/Quill/a.rdf", "", ""},
        {"file://C:/Quill/a#b.rdf", "file", "", "", "", 0, "C:/Quill/a#b.rdf", "", ""},
    };
    for (const Case& k : cases) {
        CUrlParts p;
        ASSERT_TRUE(NETURL_Parse(k.plan, &p)) << k.plan;
        EXPECT_EQ(k.protocol, p.Protocol) << k.plan;
        EXPECT_EQ(k.user, p.User) << k.plan;
        EXPECT_EQ(k.password, p.Password) << k.plan;
        EXPECT_EQ(k.host, p.Host) << k.plan;
        EXPECT_EQ(k.port, p.Port) << k.plan;
        EXPECT_EQ(k.file, p.File) << k.plan;
        EXPECT_EQ(k.search, p.Search) << k.plan;
        EXPECT_EQ(k.ref, p.Ref) << k.plan;
    }
    const char* bad[] = {nullptr, "", "gopher://h/", "http://", "http://:80/", "http://h:/", "http://h:65536/",
                         "http://h/a b", "http://h/\t", "http://h/\x7f", "pop3://mail", "pop3://:pw@mail",
                         "file://", "http://u@/x"};
    for (const char* plan : bad) {
        CUrlParts p;
        EXPECT_FALSE(NETURL_Parse(plan, &p)) << (plan ? plan : "(null)");
    }
}

TEST(UrlParts, RequestTargetAndLogName)
{
    CUrlParts p;
    ASSERT_TRUE(NETURL_Parse("http://h:8/\xc7\xd1/x?name=\xb1\xdb&pw=secret#frag", &p));
    EXPECT_EQ("/%C7%D1/x?name=%B1%DB&pw=secret", NETURL_RequestTarget(p));
    EXPECT_EQ("http://h:8", NETURL_LogName(p));
    ASSERT_TRUE(NETURL_Parse("pop3://kim:secret@mail", &p));
    EXPECT_EQ("pop3://mail:110", NETURL_LogName(p));
}

TEST(RequestText, HeaderBlocks)
{
    struct Case {
        const char* block;
        bool ok;
    } cases[] = {
        {"", true},
        {"id: kim@quill\r\nQPN: 123\r\nCookie: a=1;b=2", true},
        {"A: 1\r\n\r\nB: 2\r\n", true},
        {"Empty:", true},
        {"A: 1\r\nB 2", false},
        {"A: 1\nB: 2", false},
        {"A: 1\rB: 2", false},
        {"Bad Name: x", false},
        {"Bad(Name): x", false},
        {": x", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.ok, NETREQ_CheckHeaderBlock(k.block)) << "'" << k.block << "'";
    EXPECT_FALSE(NETREQ_CheckHeaderBlock(std::string("A: 1\0B", 6)));
}

TEST(RequestText, PostData)
{
    struct Case {
        std::string data;
        bool ok;
        const char* headers;
        std::string body;
    } cases[] = {
        {"Content-length:5\r\n\r\nhello", true, "", "hello"},
        {"CONTENT-LENGTH: 5 \r\nContent-Type: quill/rdf\r\n\r\nhello", true, "Content-Type: quill/rdf", "hello"},
        {"\r\nraw\r\n\r\nbody", true, "", "raw\r\n\r\nbody"},
        {std::string("Content-length:3\r\n\r\n\0\r\n", 23), true, "", std::string("\0\r\n", 3)},
        {"Content-length:0\r\n\r\n", true, "", ""},
        {"Content-length:6\r\n\r\nhello", false, "", ""},
        {"Content-length:x\r\n\r\nhello", false, "", ""},
        {"Content-length:5\r\nhello", false, "", ""},
        {"no header\r\n\r\nhello", false, "", ""},
    };
    for (const Case& k : cases) {
        std::string headers = "old", body = "old";
        bool ok = NETREQ_SplitPostData(k.data.data(), k.data.size(), &headers, &body);
        EXPECT_EQ(k.ok, ok) << k.data;
        if (ok && k.ok) {
            EXPECT_EQ(k.headers, headers) << k.data;
            EXPECT_TRUE(k.body == body) << k.data << " gave " << body.size() << " bytes";
        } else {
            EXPECT_EQ("old", headers) << "changed on failure: " << k.data;
        }
    }
}

TEST(Pop3Mailbox, ReplyLines)
{
    struct Case {
        const char* line;
        Pop3ReplyKind kind;
    } cases[] = {{"+OK", POP3_REPLY_OK},   {"+OK 2 320", POP3_REPLY_OK}, {"-ERR", POP3_REPLY_ERR},
                 {"-ERR no", POP3_REPLY_ERR}, {"+OKAY", POP3_REPLY_BAD}, {"", POP3_REPLY_BAD},
                 {"ok", POP3_REPLY_BAD}};
    for (const Case& k : cases)
        EXPECT_EQ(k.kind, POP3_ReplyKind(k.line)) << "'" << k.line << "'";

    CPop3Mailbox box;
    const char* badStat[] = {"+OK", "+OK x 1", "+OK 1", "-ERR 1 2", "+OK 1 2x"};
    for (const char* line : badStat)
        EXPECT_FALSE(box.SetStat(line)) << line;
    EXPECT_TRUE(box.SetStat("+OK 3 9000"));
    EXPECT_TRUE(box.AddListLine("1 100"));
    EXPECT_TRUE(box.AddListLine("3 8900"));
    const char* badList[] = {"1 5", "0 5", "x 5", "4", "4 y", ""};
    for (const char* line : badList)
        EXPECT_FALSE(box.AddListLine(line)) << "'" << line << "'";
    EXPECT_TRUE(box.AddUidlLine("3 <id>&\"q\""));
    EXPECT_FALSE(box.AddUidlLine("2 unknown-number"));
    EXPECT_FALSE(box.AddUidlLine("1"));
    EXPECT_EQ("<RDF:RDF>\n<Topic id=\"ResultList\">\n"
              "<child href=\"mailbox\" Count=\"3\" Size=\"9000\" />\n"
              "<child href=\"msg1\" Number=\"1\" Size=\"100\" />\n"
              "<child href=\"msg3\" Number=\"3\" Size=\"8900\" UIDL=\"&lt;id&gt;&amp;&quot;q&quot;\" />\n"
              "</Topic>\n</RDF:RDF>",
              box.BuildReply());
}

} // namespace
