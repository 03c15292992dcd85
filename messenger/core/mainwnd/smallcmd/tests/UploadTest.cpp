// The upload of a chosen file against a loopback server: what goes out,
// what the owner is told, and what a failure does.
#include "LoopbackServer.h"

#include "Upload.h"
#include "NetLib.h"
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const DWORD kWaitMs = 20000;
const UINT kOwnerParam = 4031;

// A file under the temporary folder, removed again.
class CTempFile {
public:
    CTempFile(const std::string& name, const std::string& bytes)
    {
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        m_Folder = std::string(folder) + "quill-upload-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_Folder.c_str(), nullptr);
        m_Path = m_Folder + "\\" + name;
        FILE* file = fopen(m_Path.c_str(), "wb");
        if (file) {
            fwrite(bytes.data(), 1, bytes.size(), file);
            fclose(file);
        }
    }
    ~CTempFile()
    {
        DeleteFileA(m_Path.c_str());
        RemoveDirectoryA(m_Folder.c_str());
    }
    const char* Path() const { return m_Path.c_str(); }

private:
    std::string m_Folder;
    std::string m_Path;
};

CLoopbackServer::Script Replying(CLoopbackServer* server, const std::string& reply)
{
    return [server, reply](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        c.Send(reply);
    };
}

class UploadTest : public ::testing::Test {
protected:
    void SetUp() override { NetTest_Reset(); }
    void TearDown() override
    {
        EXPECT_TRUE(NetTest_WaitIdle(kWaitMs)) << "requests left outstanding: " << NetLib_GetOutstandingCount();
        m_Server.Stop();
    }
    std::string UploadUrl() const { return m_Server.BaseUrl() + "/Upload?name="; }
    CLoopbackServer m_Server;
};

TEST_F(UploadTest, TheFileGoesOutWholeUnderItsCodedNameAndTheOwnerGetsTheReply)
{
    struct Case {
        const char* Name;      // on disk
        const char* Coded;     // in the request line
        std::string Bytes;
    } cases[] = {
        {"board.jpg", "board.jpg", std::string("\xFF\xD8\0\x01jpeg\r\n\0end", 14)},
        {"a b&c=d+e.txt", "a%20b%26c%3Dd%2Be.txt", "x"},
        {"100%.bmp", "100%25.bmp", std::string(70000, 'b')},
    };
    const std::string where = "http://files.home.test/up/1/board.jpg";
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "Content-Type: text/plain\r\n", where))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Coded);
        CTempFile file(c.Name, c.Bytes);
        COwnerWindow owner;
        owner.ReadText = true;
        const size_t before = m_Server.Requests().size();
        ASSERT_EQ(1, Main_StartUpload(owner.Handle(), kOwnerMessage, kOwnerParam, UploadUrl().c_str(), file.Path(),
                                      kNetModeSilent));
        NetTest_PumpUntil([&] { return !owner.Received.empty(); }, kWaitMs);
        ASSERT_TRUE(NetTest_WaitIdle(kWaitMs));
        const std::vector<CRecordedRequest> requests = m_Server.Requests();
        ASSERT_EQ(before + 1, requests.size());
        const CRecordedRequest& sent = requests.back();
        EXPECT_EQ("POST /Upload?name=" + std::string(c.Coded) + " HTTP/1.1", sent.RequestLine());
        EXPECT_EQ(c.Bytes.size(), sent.Body.size());
        EXPECT_TRUE(c.Bytes == sent.Body) << "the body is not the file's bytes";
        ASSERT_EQ(1u, owner.Received.size());
        EXPECT_EQ(static_cast<WPARAM>(kOwnerParam), owner.Received[0].first);
        ASSERT_EQ(1u, owner.Texts.size());
        EXPECT_EQ(where, owner.Texts[0]);
    }
}

TEST_F(UploadTest, AFailureNeverTellsTheOwner)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("500 Internal Server Error", "", "disk full"))));
    CTempFile file("board.jpg", "bytes");
    COwnerWindow owner;
    ASSERT_EQ(1, Main_StartUpload(owner.Handle(), kOwnerMessage, kOwnerParam, UploadUrl().c_str(), file.Path(),
                                  kNetModeSilent));
    NetTest_PumpUntil([&] { return !m_Server.Requests().empty(); }, kWaitMs);
    ASSERT_TRUE(NetTest_WaitIdle(kWaitMs));
    EXPECT_EQ(1u, m_Server.Requests().size());
    EXPECT_TRUE(owner.Received.empty()) << "the owner was told of a failed upload";
}

TEST_F(UploadTest, AnOwnerThatHasGoneHearsNothingAndNothingBreaks)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", "http://files.home.test/x.jpg"))));
    CTempFile file("board.jpg", "bytes");
    COwnerWindow owner;
    ASSERT_EQ(1, Main_StartUpload(owner.Handle(), kOwnerMessage, kOwnerParam, UploadUrl().c_str(), file.Path(),
                                  kNetModeSilent));
    owner.Destroy();
    NetTest_PumpUntil([&] { return !m_Server.Requests().empty(); }, kWaitMs);
    EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
    EXPECT_TRUE(owner.Received.empty());
}

TEST_F(UploadTest, NothingGoesOutWithoutAnAddressOrAFileWithBytes)
{
    ASSERT_TRUE(m_Server.Start(Replying(&m_Server, HttpReply("200 OK", "", "x"))));
    CTempFile file("board.jpg", "bytes");
    CTempFile empty("empty.txt", "");
    COwnerWindow owner;
    const std::string url = UploadUrl();
    struct Case {
        const char* Name;
        const char* Url;
        std::string Path;
    } cases[] = {
        {"no address", "", file.Path()},
        {"no path", url.c_str(), ""},
        {"a folder's path ending in a separator", url.c_str(), std::string(file.Path()) + "\\"},
        {"a file that is not there", url.c_str(), std::string(file.Path()) + ".gone"},
        {"an empty file", url.c_str(), empty.Path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(0, Main_StartUpload(owner.Handle(), kOwnerMessage, kOwnerParam, c.Url, c.Path.c_str(),
                                      kNetModeSilent))
            << c.Name;
    NetTest_PumpFor(200);
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_TRUE(owner.Received.empty());
    EXPECT_EQ(0, NetLib_GetOutstandingCount());
}

}  // namespace
