// Downloads into a file: what lands on disk and what the owner is told.
#include "FileDownloadRequest.h"
#include "LoopbackServer.h"
#include "NetLib.h"
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const DWORD kWaitMs = 20000;
const UINT kDone = 4032;
const UINT kProgress = 4033;

std::string TempPath(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + name;
}

std::string ReadFile(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return "(missing)";
    char block[4096];
    for (size_t n; (n = fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, n);
    fclose(file);
    return text;
}

void WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file) << path;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

std::string Pattern(size_t size)
{
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>(i * 7 % 251);
    return body;
}

struct DownloadCase {
    const char* Name;
    std::string Status;
    std::string Body;
    const char* Target;      // under the temp folder
    std::string Before;      // what the target held, "" none
    int Result;              // the completion's lParam
    std::string After;       // the file afterwards
};

class FileDownloadTest : public ::testing::Test {
protected:
    void SetUp() override { NetTest_Reset(); }
    void TearDown() override
    {
        EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
        m_Server.Stop();
    }
    CLoopbackServer m_Server;
};

TEST_F(FileDownloadTest, TheReplyReplacesTheFileAndTheOwnerHearsProgressAndTheEnd)
{
    const std::string big = Pattern(300 * 1024);
    const DownloadCase cases[] = {
        {"a long reply over a longer file", "200 OK", big, "quill-dl-big.bin", big + big, 1, big},
        {"an empty reply", "200 OK", "", "quill-dl-empty.bin", "old", 1, ""},
        {"a missing page", "404 Not Found", "not here", "quill-dl-404.bin", "", 0, "(missing)"},
        {"a folder that does not exist", "200 OK", "data", "quill-dl-none\\x.bin", "", 0, "(missing)"},
    };
    // Each case's reply is at its own path: "/0", "/1", ...
    std::vector<std::string> replies;
    for (const DownloadCase& c : cases)
        replies.push_back(HttpReply(c.Status, "Content-Type: application/octet-stream\r\n", c.Body));
    ASSERT_TRUE(m_Server.Start([replies](CServerConnection& connection) {
        CRecordedRequest request;
        if (!connection.ReadHttpRequest(&request))
            return;
        const std::string line = request.RequestLine();
        const size_t slash = line.find(" /");
        const size_t index = slash == std::string::npos ? replies.size() : strtoul(line.c_str() + slash + 2, nullptr, 10);
        if (index < replies.size())
            connection.Send(replies[index]);
    }));
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const DownloadCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        const std::string path = TempPath(c.Target);
        DeleteFileA(path.c_str());
        if (!c.Before.empty())
            WriteFile(path, c.Before);
        COwnerWindow owner;
        owner.Message = WM_COMMAND;
        CFileDownloadRequest* request = new CFileDownloadRequest(owner.Handle(), (m_Server.BaseUrl() + "/" + std::to_string(i)).c_str(),
                                                                 path.c_str(), kDone, kProgress);
        request->SetMode(kNetModeSilent);
        ASSERT_EQ(1, request->Start());
        NetTest_PumpUntil([&owner] { return !owner.Received.empty() && owner.Received.back().first == kDone; },
                          kWaitMs);
        ASSERT_FALSE(owner.Received.empty());
        EXPECT_EQ(kDone, owner.Received.back().first);
        EXPECT_EQ(c.Result, owner.Received.back().second);
        LPARAM last = 0;
        for (size_t i = 0; i + 1 < owner.Received.size(); ++i) {
            EXPECT_EQ(kProgress, owner.Received[i].first);
            EXPECT_LE(last, owner.Received[i].second) << "progress went back";
            last = owner.Received[i].second;
        }
        EXPECT_LE(last, 1000);
        if (c.Result && !c.Body.empty())
            EXPECT_EQ(1000, last) << "the progress did not reach the end";
        const std::string after = ReadFile(path);
        EXPECT_TRUE(after == c.After) << after.size() << " bytes, expected " << c.After.size();
        DeleteFileA(path.c_str());
    }
}

TEST_F(FileDownloadTest, AGoneOwnerHearsNothingAndTheFileIsStillWritten)
{
    const std::string body = Pattern(4096);
    const std::string reply = HttpReply("200 OK", "", body);
    ASSERT_TRUE(m_Server.Start([reply](CServerConnection& connection) {
        CRecordedRequest request;
        if (connection.ReadHttpRequest(&request)) {
            Sleep(200);
            connection.Send(reply);
        }
    }));
    const std::string path = TempPath("quill-dl-gone.bin");
    DeleteFileA(path.c_str());
    COwnerWindow owner;
    owner.Message = WM_COMMAND;
    CFileDownloadRequest* request =
        new CFileDownloadRequest(owner.Handle(), (m_Server.BaseUrl() + "/pic").c_str(), path.c_str(), kDone, 0);
    request->SetMode(kNetModeSilent);
    ASSERT_EQ(1, request->Start());
    owner.Destroy();
    EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
    EXPECT_TRUE(owner.Received.empty());
    EXPECT_TRUE(ReadFile(path) == body);
    DeleteFileA(path.c_str());
}

}  // namespace
