// Remote icons: one download per URL, a picture of 20 by 16 over the tree
// background, the temporary files, the size cap, and pictures that arrive
// after their items went.
// Winsock before windows.h.
#include "LoopbackServer.h"

#include "RemoteIcon.h"

#include "AniImage.h"
#include "ItemsFixture.h"
#include "ProgramFolders.h"
#include "TempProgramFolder.h"
#include "TreeFactory.h"
#include "TreeItem.h"
#include "rdflib.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace {

const COLORREF kBackground = RGB(0x12, 0x34, 0x56);

std::string DataFile(const char* name)
{
    std::ifstream file(std::string(QUILL_TEST_DATA) + "\\tests\\data\\" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Serves /<name>.gif from the test data after a pause, so that several
// downloads are under way at once.
CLoopbackServer::Script ServeIcons(CLoopbackServer* server, DWORD pauseMs)
{
    return [server, pauseMs](CServerConnection& c) {
        CRecordedRequest request;
        if (!c.ReadHttpRequest(&request))
            return;
        server->Record(request);
        Sleep(pauseMs);
        const std::string line = request.RequestLine();
        const size_t start = line.find(' ') + 2;
        const std::string name = line.substr(start, line.find(' ', start) - start);
        const std::string body = DataFile(name.c_str());
        std::ostringstream reply;
        reply << "HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nContent-Length: " << body.size()
              << "\r\nConnection: close\r\n\r\n"
              << body;
        c.Send(reply.str());
    };
}

std::vector<std::string> TempIconFiles()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(Util_GetTempFolder()) + "\\*.gif").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}

HBITMAP LoadPicture(const char* name, std::unique_ptr<CGifImage>* image)
{
    image->reset(new CGifImage);
    const std::string path = std::string(QUILL_TEST_DATA) + "\\tests\\data\\" + name;
    if (!(*image)->LoadFromFile(nullptr, path.c_str(), 0xFFFFFF, nullptr))
        return nullptr;
    return (*image)->GetStripBitmap(0);
}

}  // namespace

class RemoteIconTest : public CItemsTest {
protected:
    void SetUp() override
    {
        CItemsTest::SetUp();
        ASSERT_TRUE(m_Server.Start(ServeIcons(&m_Server, 300)));
    }
    void TearDown() override
    {
        m_Server.Stop();
        Tree_SetRemoteIconMaxBytes(m_DefaultCap);
        CItemsTest::TearDown();
    }
    std::string Url(const char* name) { return m_Server.BaseUrl() + "/" + name; }
    void WaitForRequests(size_t count)
    {
        for (int i = 0; i < 400 && m_Server.Requests().size() < count; ++i)
            Test_Pump(10);
    }
    // Pumps until the downloads are over (their files gone).
    void WaitForDownloads()
    {
        for (int i = 0; i < 300 && !TempIconFiles().empty(); ++i)
            Test_Pump(10);
        Test_Pump(50);
    }
    RDF_Resource IconResource(const std::string& id, const std::string& url)
    {
        return Resource(id, {{"name", id}, {"Icon", url}});
    }

    CTempProgramFolder m_Folder;
    CLoopbackServer m_Server;
    size_t m_DefaultCap = Tree_GetRemoteIconMaxBytes();
};

TEST_F(RemoteIconTest, PictureIsCutAndKeyedOverTheBackground)
{
    std::unique_ptr<CGifImage> big;
    HBITMAP source = LoadPicture("big.gif", &big);
    ASSERT_NE(nullptr, source);
    HBITMAP icon = Tree_MakeIconBitmap(source, 0xFF0000, kBackground);
    ASSERT_NE(nullptr, icon);
    BITMAP info = {};
    GetObjectA(icon, sizeof info, &info);
    EXPECT_EQ(20, info.bmWidth);
    EXPECT_EQ(16, info.bmHeight);
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(icon, 0, 0));
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(icon, 19, 15)) << "a larger picture is cut at the right and bottom";
    EXPECT_EQ(kBackground, PixelOf(icon, 1, 1)) << "pure blue shows the background";
    DeleteObject(icon);

    std::unique_ptr<CGifImage> small;
    source = LoadPicture("small.gif", &small);
    ASSERT_NE(nullptr, source);
    icon = Tree_MakeIconBitmap(source, 0xFF0000, kBackground);
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(icon, 9, 9));
    EXPECT_EQ(kBackground, PixelOf(icon, 10, 0)) << "a smaller picture sits at the top-left";
    EXPECT_EQ(kBackground, PixelOf(icon, 15, 12));
    DeleteObject(icon);
}

TEST_F(RemoteIconTest, OneDownloadPerUrlAndUniqueTemporaryFiles)
{
    const std::string url = Url("big.gif");
    std::string upper = url;
    for (char& c : upper)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    CTreeItem* a = Insert(&m_Pane, IconResource("http://x/icon-a", url));
    CTreeItem* b = Insert(&m_Pane, IconResource("http://x/icon-b", upper.substr(0, upper.size() - 7) + "big.gif"));
    CTreeItem* c = Insert(&m_Pane, IconResource("http://x/icon-c", Url("small.gif")));
    EXPECT_EQ(25, Image(a->GetHandle())) << "the default until the picture is in";
    WaitForRequests(2);
    Test_Pump(50);
    const std::vector<std::string> files = TempIconFiles();
    ASSERT_EQ(2u, files.size()) << "one file per download under way";
    EXPECT_NE(files[0], files[1]);

    WaitForDownloads();
    EXPECT_EQ(2u, m_Server.Requests().size()) << "URLs that differ in case share one download";
    EXPECT_TRUE(TempIconFiles().empty()) << "each downloaded file is deleted after loading";
    const int index = Image(a->GetHandle());
    EXPECT_GE(index, 36);
    EXPECT_EQ(index, Image(b->GetHandle()));
    EXPECT_NE(index, Image(c->GetHandle()));
    EXPECT_GE(Image(c->GetHandle()), 36);
}

TEST_F(RemoteIconTest, PictureAfterTheItemWentIsStillKept)
{
    const std::string url = Url("small.gif");
    CTreeItem* item = Insert(&m_Pane, IconResource("http://x/icon-gone", url));
    Tree_DeleteItem(item);
    WaitForRequests(1);
    WaitForDownloads();
    CRemoteIcon* icon = Tree_FindRemoteIcon(url.c_str());
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(0u, icon->GetWaitingCount());
    EXPECT_GE(icon->GetImage(-1), 36);
    CTreeItem* later = Insert(&m_Pane, IconResource("http://x/icon-later", url));
    EXPECT_EQ(icon->GetImage(-1), Image(later->GetHandle()));
    EXPECT_EQ(1u, m_Server.Requests().size()) << "no second download";
}

TEST_F(RemoteIconTest, OversizedAndBrokenPicturesKeepTheDefault)
{
    Tree_SetRemoteIconMaxBytes(64);
    CTreeItem* big = Insert(&m_Pane, IconResource("http://x/icon-cap", Url("big.gif") + "?cap"));
    CTreeItem* broken = Insert(&m_Pane, IconResource("http://x/icon-broken", Url("broken.gif")));
    WaitForRequests(2);
    WaitForDownloads();
    EXPECT_EQ(25, Image(big->GetHandle())) << "a download over the cap is dropped";
    EXPECT_EQ(25, Image(broken->GetHandle()));
    EXPECT_TRUE(TempIconFiles().empty());
}

TEST_F(RemoteIconTest, NoIconWithoutUrl)
{
    EXPECT_EQ(nullptr, Tree_GetRemoteIcon(nullptr));
    EXPECT_EQ(nullptr, Tree_GetRemoteIcon(""));
    EXPECT_EQ(nullptr, Tree_FindRemoteIcon(""));
}
