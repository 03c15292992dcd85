// What reaches the log of URLs, header blocks and bodies.
#include "LogText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(LogText, UrlsLoseTheirPasswords)
{
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://h.test/Login?id=a&pw=s1&x=2", "http://h.test/Login?id=a&pw=***&x=2"},
        {"http://h.test/L?PASSWORD=s1#f", "http://h.test/L?PASSWORD=***#f"},
        {"http://h.test/L?arg1=a&arg3=s1", "http://h.test/L?arg1=a&arg3=***"},
        {"http://h.test/L?pwd=keep&npw=keep", "http://h.test/L?pwd=keep&npw=keep"},
        {"pop3://me@x.test:s1@mail.test", "pop3://me@x.test:***@mail.test"},
        {"pop3://me:s1@mail.test:110", "pop3://me:***@mail.test:110"},
        {"http://h.test/a@b", "http://h.test/a@b"},
        {"Message", "Message"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Log_ScrubUrl(c.url)) << "url " << c.url;
}

TEST(LogText, SecretHeadersKeepOnlyTheirNames)
{
    const char* block = "id: a@b\r\nAuthorization: Basic czE=\r\nAuthKey: T0K3N\r\nCookie: From=Quill;pw=s1\r\nX: 1";
    EXPECT_EQ("id: a@b\r\nAuthorization:\r\nAuthKey:\r\nCookie:\r\nX: 1", Log_ScrubHeaders(block));
}

TEST(LogText, BodiesLoseSecretValues)
{
    struct Case {
        const char* body;
        const char* expected;
    } cases[] = {
        {"<child auth=\"s1\" Name=\"n\"/>", "<child auth=\"***\" Name=\"n\"/>"},
        {"<c key='s1' DummyKey=\"s2\" Password = \"s3\"/>", "<c key='***' DummyKey=\"***\" Password = \"***\"/>"},
        {"<c RDF:key=\"s1\" monkey=\"keep\" keys=\"keep\"/>", "<c RDF:key=\"***\" monkey=\"keep\" keys=\"keep\"/>"},
        {"id=a&pw=s1&arg3=s2&next=1", "id=a&pw=***&arg3=***&next=1"},
        {"<c SessionKey=\"s1", "<c SessionKey=\"***"},
        {"text with a key but no value", "text with a key but no value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Log_ScrubBody(c.body, strlen(c.body))) << "body " << c.body;
}

}  // namespace
