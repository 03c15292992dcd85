#include "StandinFixture.h"

#include "StandinFiles.h"
#include "StandinServer.h"
#include "TokenCodec.h"
#include "TokenKit.h"

#include <windows.h>

#include <ctime>

std::string Test_Secret()
{
    return kTokenKitDefaultSecret;
}

std::string Test_TimeKey(const std::string& secret, unsigned int seconds)
{
    const unsigned char nonce[kTokenNonceSize] = {1, 2, 3, 4, 5, 6, 7, 8};
    return Token_MakeTimeKey(secret, nonce, seconds);
}

std::string Test_Attribute(const std::string& body, const std::string& name)
{
    const std::string open = " " + name + "=\"";
    const size_t at = body.find(open);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + open.size();
    return body.substr(start, body.find('"', start) - start);
}

int Test_CountChildren(const std::string& body)
{
    int count = 0;
    for (size_t at = body.find("<child href="); at != std::string::npos; at = body.find("<child href=", at + 1))
        ++count;
    return count;
}

int StandinTest_Start(int* port, std::string* servedLog, std::string* error, int* chatPort)
{
    char folder[MAX_PATH];
    char file[MAX_PATH];
    if (!GetTempPathA(MAX_PATH, folder) || !GetTempFileNameA(folder, "sti", 0, file)) {
        *error = "no served log in the temporary folder";
        return 0;
    }
    *servedLog = file;

    CStandinSetup setup;
    setup.Secret = Test_Secret();
    setup.ServedLogPath = *servedLog;
    if (!Standin_ReadFile(QUILL_TEST_DATA "/tests/data/seed.txt", &setup.SeedText)
        || !Standin_ReadFile(QUILL_TEST_DATA "/standin-config.ini", &setup.TemplateText)) {
        *error = "the seed or the config template cannot be read";
        return 0;
    }
    setup.ChatPort = chatPort ? 0 : -1;
    if (!Standin_Start(setup, port, error) || *port <= 0)
        return 0;
    if (chatPort)
        *chatPort = Standin_ChatPort();
    return 1;
}

void CStandinFixture::SetUp()
{
    std::string error;
    ASSERT_TRUE(StandinTest_Start(&m_Port, &m_ServedLog, &error, WithChat() ? &m_ChatPort : nullptr)) << error;
}

void CStandinFixture::TearDown()
{
    Standin_Stop();
    DeleteFileA(m_ServedLog.c_str());
}

CHttpReply CStandinFixture::Send(const std::string& method, const std::string& target,
                                 const std::vector<std::string>& headers, const std::string& body)
{
    CHttpReply reply;
    EXPECT_TRUE(HttpTest_Send(m_Port, method, target, headers, body, &reply)) << method << " " << target;
    return reply;
}

std::string CStandinFixture::AuthKey(const std::string& id, const std::string& password)
{
    const CHttpReply reply = Send("GET", "/AuthUser?dummy=7979&id=" + id + "&pw=" + password);
    EXPECT_EQ(200, reply.Status) << "authentication of " << id;
    return Test_Attribute(reply.Body, "key");
}

std::string CStandinFixture::LoginCookie(const std::string& id, const std::string& password)
{
    std::string text;
    if (!Token_Open(Test_Secret(), kTokenSession, AuthKey(id, password).c_str(), &text)) {
        ADD_FAILURE() << "no session text for " << id;
        return std::string();
    }
    // As the client keeps them: every Set-Cookie item but TM_SESSION, each
    // up to and including its ';'.
    std::string cookie = "Cookie: From=Quill;id=" + id + ";TM_SESSION="
        + Test_TimeKey(Test_Secret(), static_cast<unsigned int>(time(nullptr)) + 300) + ";";
    const std::string marker = "Set-Cookie: ";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::string item = text.substr(at + marker.size(), text.find(';', at) - at - marker.size() + 1);
        if (item.compare(0, 10, "TM_SESSION") != 0)
            cookie += item;
    }
    const CHttpReply login = Send("POST", "/Login", {cookie, "LocalPort: 7979"}, " ");
    EXPECT_EQ(200, login.Status) << "login of " << id;
    return cookie;
}
