// Another module's download (command 40497): only a sound record starts
// one, and its owner hears how it ended.
#include "LoopbackServer.h"

#include "ModuleDownload.h"
#include "NetLib.h"
#include "NetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const DWORD kWaitMs = 20000;
const UINT kBackgroundLoaded = 4032;

std::string FileText(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return "(missing)";
    char block[1024];
    for (size_t n; (n = fread(block, 1, sizeof block, file)) > 0;)
        text.append(block, n);
    fclose(file);
    return text;
}

TEST(ModuleDownloadTest, ASoundRecordFetchesTheFileAndOthersStartNothing)
{
    NetTest_Reset();
    CLoopbackServer server;
    ASSERT_TRUE(server.Start([&server](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server.Record(request);
        c.Send(HttpReply("200 OK", "Content-Type: image/gif\r\n", "GIF89a picture"));
    }));
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string path = std::string(folder) + "quill-module-download.gif";
    DeleteFileA(path.c_str());
    const std::string url = server.BaseUrl() + "/board/back.gif";
    COwnerWindow room;
    room.Message = WM_COMMAND;
    HWND gone = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, gone);
    DestroyWindow(gone);

    const struct {
        const char* What;
        HWND Owner;
        bool FullUrl;  // the URL fills its field without an end
        const char* Path;
        int Started;
    } cases[] = {
        {"no owner window", nullptr, false, path.c_str(), 0},
        {"an owner that has gone", gone, false, path.c_str(), 0},
        {"a URL without an end", room.Handle(), true, path.c_str(), 0},
        {"no path", room.Handle(), false, "", 0},
        {"a sound record", room.Handle(), false, path.c_str(), 1},
    };
    for (const auto& c : cases) {
        MAINDOWNLOADRECORD record = {};
        record.Owner = c.Owner;
        record.Command = kBackgroundLoaded;
        if (c.FullUrl)
            memset(record.Url, 'a', sizeof record.Url);
        else
            strcpy(record.Url, url.c_str());
        strcpy(record.Path, c.Path);
        EXPECT_EQ(c.Started, Main_StartModuleDownload(&record)) << c.What;
    }
    EXPECT_EQ(0, Main_StartModuleDownload(nullptr));
    NetTest_PumpUntil([&room] { return !room.Received.empty(); }, kWaitMs);
    EXPECT_TRUE(NetTest_WaitIdle(kWaitMs));
    server.Stop();

    ASSERT_EQ(1u, room.Received.size());
    EXPECT_EQ(kBackgroundLoaded, room.Received[0].first);
    EXPECT_EQ(1, room.Received[0].second);
    ASSERT_EQ(1u, server.Requests().size());
    EXPECT_EQ("GET /board/back.gif HTTP/1.1", server.Requests()[0].RequestLine());
    EXPECT_EQ("GIF89a picture", FileText(path));
    DeleteFileA(path.c_str());
}

}  // namespace
