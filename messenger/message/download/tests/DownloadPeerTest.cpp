// The download window against a running peer server: an offered file
// arrives byte for byte, resumes where a broken transfer stopped, is
// refused when not offered or not on the sender's server, and an infected
// file cannot be opened.
// The loopback server's winsock2.h comes before windows.h.
#include "LoopbackServer.h"

#include "DownloadWindow.h"

#include "BindV3.h"
#include "FileXferIds.h"
#include "LangResIds.h"
#include "HttpSvr.h"
#include "MD5.h"
#include "MessageBoxAnswer.h"
#include "MsgCoreLink.h"
#include "NetTestSupport.h"
#include "PeerServerFixture.h"
#include "ResString.h"
#include "SharedFileSet.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Md5(const std::string& bytes)
{
    unsigned char digest[16];
    MD5_Digest(digest, bytes.data(), bytes.size());
    return Peer_Base64(std::string(reinterpret_cast<char*>(digest), sizeof digest));
}

std::string TestVirus()
{
    static const char* const chunks[] = {"X5O!P%@AP[4\\PZX54(P^)7CC)7}$", "EICAR-STANDARD-", "ANTIVIRUS-TEST-",
                                         "FILE!$H+H*"};
    std::string text;
    for (const char* chunk : chunks)
        text += chunk;
    return text;
}

std::string g_SenderUrl;

int FindSender(const char*, MsgPeerInfo* info)
{
    info->Online = true;
    info->Url = g_SenderUrl;
    return 1;
}

class DownloadPeerTest : public PeerServerTest {
protected:
    void SetUp() override
    {
        PeerServerTest::SetUp();
        // One process plays both sides: the downloader asks the server of
        // its own id, with the request layer's own token.
        NetTest_Reset();
        m_Me = g_Session.FullId;
        g_SharedFileSet.Clear();
        g_SenderUrl = "http://127.0.0.1:" + std::to_string(Port());
        MSGCORELINK link = {};
        link.FindContact = FindSender;
        MsgCore_Install(&link);
        m_Folder = Folder() + "\\dl-" + std::to_string(GetTickCount());
        CreateDirectoryA(m_Folder.c_str(), nullptr);
    }

    std::string Offer(const std::string& name, const std::string& bytes, const std::string& to)
    {
        const std::string path = Folder() + "\\" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        g_SharedFileSet.Add(path.c_str(), to.c_str());
        return path;
    }

    std::string UrlOf(const std::string& path) const { return g_SenderUrl + "/File/" + Peer_Base64(path); }

    // Opens the window and waits for its end: "done", "failed" or "gone".
    // A failure nobody expects is answered, so that it ends the wait.
    // A plain download (no offer) names no sender and goes through the
    // request layer.
    std::string Download(const std::string& url, const std::string& target, HWND* window = nullptr,
                         bool failureExpected = false, bool offer = true)
    {
        std::unique_ptr<CMessageBoxAnswer> unexpected;
        if (!failureExpected)
            unexpected.reset(new CMessageBoxAnswer(Util_GetResString(228, 1), IDOK));
        HWND opened =
            FileXfer_OpenDownloadWindowTo(nullptr, url.c_str(), offer ? m_Me.c_str() : nullptr, target.c_str());
        if (window)
            *window = opened;
        if (!opened)
            return "gone";
        std::string outcome;
        NetTest_PumpUntil([&] { return !(outcome = Outcome(opened)).empty(); }, 60000);
        return outcome;
    }

    static std::string Outcome(HWND window)
    {
        if (!IsWindow(window))
            return "gone";
        char title[256] = "";
        GetWindowTextA(window, title, sizeof title);
        if (std::string(title) == Util_GetResString(IDS_DL_TITLE_DONE, 1))
            return "done";
        if (std::string(title) == Util_GetResString(228, 1))
            return "failed";
        return "";
    }

    static std::string Text(HWND window, int control)
    {
        char text[512] = "";
        GetDlgItemTextA(window, control, text, sizeof text);
        return text;
    }

    // The failure box has the caption the failed window takes as its title,
    // so the window's own texts may be among the answered ones.
    static bool Told(CMessageBoxAnswer& boxes, UINT textId)
    {
        const std::string expected = Formatted(textId);
        for (const std::string& text : boxes.GetTexts())
            if (text.compare(0, expected.size(), expected) == 0)
                return true;
        return false;
    }

    // The text up to its first argument.
    static std::string Formatted(UINT textId)
    {
        const std::string text = Util_GetResString(textId, 1);
        return text.substr(0, text.find('%'));
    }

    static bool Shown(HWND window, int control) { return IsWindowVisible(GetDlgItem(window, control)) != 0; }

    static std::string Bytes(size_t size)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        return bytes;
    }

    std::string m_Me;
    std::string m_Folder;
};

TEST_F(DownloadPeerTest, KoreanNamedOfferArrivesWhole)
{
    // A Korean name whose path's base64 holds '+', '/' and '=', where the
    // system stores such names (Wine without a UTF-8 locale does not); else
    // Latin letters, whose base64 holds '='.
    static const char* const korean[] = {"\xC6\xC4\xC0\xCF", "\xBF\xA9\xB8\xA7", "\xBA\xB8\xB0\xED",
                                         "\xBB\xE7\xC1\xF8", "\xC7\xD1\xB1\xDB", "\xB9\xD9\xB4\xD9"};
    static const char* const latin[] = {"report", "photo", "song", "plan", "list", "memo", "data", "note"};
    auto choose = [&](const char* const* words, size_t count, bool plusAndSlash) {
        for (size_t a = 0; a < count; ++a)
            for (size_t b = 0; b < count; ++b)
                for (const char* type : {".txt", ".bin", ".dat", ".zip"}) {
                    const std::string candidate = std::string(words[a]) + words[b] + type;
                    const std::string code = Peer_Base64(Folder() + "\\" + candidate);
                    if ((!plusAndSlash ||
                         (code.find('+') != std::string::npos && code.find('/') != std::string::npos)) &&
                        code.back() == '=')
                        return candidate;
                }
        return std::string();
    };
    std::string name = choose(korean, 6, true);
    const std::string probe = m_Folder + "\\" + name;
    HANDLE made = name.empty() ? INVALID_HANDLE_VALUE
                               : CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (made != INVALID_HANDLE_VALUE) {
        CloseHandle(made);
        DeleteFileA(probe.c_str());
    } else {
        RecordProperty("KoreanNames", "not stored by this system; Latin letters used");
        name = choose(latin, 8, false);
    }
    ASSERT_FALSE(name.empty()) << "no name gives all three characters in " << Folder();
    const std::string bytes = Bytes(3 * 1024 * 1024 + 17);
    const std::string path = Offer(name, bytes, m_Me);
    const std::string target = m_Folder + "\\" + name;
    HWND window = nullptr;
    ASSERT_EQ("done", Download(UrlOf(path), target, &window)) << Peer_Base64(path);
    EXPECT_EQ(Md5(bytes), Md5(ReadAll(target)));
    EXPECT_EQ(bytes.size(), ReadAll(target).size());
    EXPECT_FALSE(Exists(target + ".part"));
    EXPECT_FALSE(Shown(window, IDC_DL_PROGRESS));
    DestroyWindow(window);
}

TEST_F(DownloadPeerTest, ResumesWhereTheBrokenTransferStopped)
{
    const std::string bytes = Bytes(40 * 1024 * 1024);
    const std::string path = Offer("big.bin", bytes, m_Me);
    const std::string target = m_Folder + "\\big.bin";
    HWND window = FileXfer_OpenDownloadWindowTo(nullptr, UrlOf(path).c_str(), m_Me.c_str(), target.c_str());
    ASSERT_TRUE(window);
    // The sender goes away once some bytes have come.
    auto partSize = [&] {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA((target + ".part").c_str(), GetFileExInfoStandard, &data);
        return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    };
    NetTest_PumpUntil([&] { return partSize() >= 1024 * 1024 || !Outcome(window).empty(); }, 60000);
    ASSERT_EQ("", Outcome(window)) << "the file came whole before the sender could be stopped";
    HttpSvr_Stop();
    {
        CMessageBoxAnswer failure(Util_GetResString(228, 1), IDOK);
        std::string outcome;
        NetTest_PumpUntil([&] { return !(outcome = Outcome(window)).empty(); }, 60000);
        EXPECT_EQ("failed", outcome);
        EXPECT_TRUE(Told(failure, IDS_DL_FAILED_OFFER));
    }
    DestroyWindow(window);
    EXPECT_FALSE(Exists(target)) << "a broken download left a file under the name";
    const uint64_t kept = partSize();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, bytes.size());
    EXPECT_EQ(bytes.substr(0, static_cast<size_t>(kept)), ReadAll(target + ".part"));

    // The sender is back and offers it again.
    ASSERT_NE(0, HttpSvr_Start(0, Folder().c_str()));
    g_SenderUrl = "http://127.0.0.1:" + std::to_string(Port());
    g_SharedFileSet.Add(path.c_str(), m_Me.c_str());
    ASSERT_EQ("done", Download(UrlOf(path), target, &window));
    const std::string arrived = ReadAll(target);
    EXPECT_EQ(bytes.size(), arrived.size());
    EXPECT_EQ(Md5(bytes), Md5(arrived));
    EXPECT_FALSE(Exists(target + ".part"));
    DestroyWindow(window);
}

TEST_F(DownloadPeerTest, APartLeftBehindIsContinuedNotRepeated)
{
    const std::string bytes = Bytes(300000);
    const std::string path = Offer("resume.bin", bytes, m_Me);
    const std::string target = m_Folder + "\\resume.bin";
    std::ofstream(target + ".part", std::ios::binary) << bytes.substr(0, 123457);
    HWND window = nullptr;
    ASSERT_EQ("done", Download(UrlOf(path), target, &window));
    EXPECT_EQ(Md5(bytes), Md5(ReadAll(target))) << "size " << ReadAll(target).size();
    DestroyWindow(window);
}

TEST_F(DownloadPeerTest, RefusedDownloadsLeaveNothing)
{
    const std::string offered = Offer("for-lee.txt", "lee's", "lee@quill.test");
    struct Case {
        const char* Name;
        std::string Url;
        const char* Outcome;
        UINT Caption;
        UINT Text;
    } cases[] = {
        {"offered to someone else (675)", UrlOf(offered), "failed", 228, IDS_DL_FAILED_OFFER},
        {"not on the sender's server", "http://127.0.0.2:1/File/" + Peer_Base64(offered), "gone", 182,
         IDS_DL_REFUSED_URL},
        {"not a file path", g_SenderUrl + "/GetInfo", "gone", 182, IDS_DL_REFUSED_URL},
    };
    for (const Case& c : cases) {
        const std::string target = m_Folder + "\\refused.txt";
        CMessageBoxAnswer boxes(Util_GetResString(c.Caption, 1), IDOK);
        HWND window = nullptr;
        EXPECT_EQ(c.Outcome, Download(c.Url, target, &window, true)) << c.Name;
        NetTest_PumpUntil([&] { return Told(boxes, c.Text); }, 5000);
        EXPECT_TRUE(Told(boxes, c.Text)) << c.Name;
        EXPECT_FALSE(Exists(target)) << c.Name;
        EXPECT_FALSE(Exists(target + ".part")) << c.Name;
        if (window && IsWindow(window))
            DestroyWindow(window);
    }
}

TEST_F(DownloadPeerTest, AnInfectedFileCannotBeOpened)
{
    ASSERT_EQ(1, Bind_LoadV3Engine()) << "the antivirus engine is not registered in this prefix";
    struct Case {
        const char* Name;
        std::string Bytes;
        bool Openable;
    } cases[] = {
        {"the test virus, not repaired", "a " + TestVirus() + " b", false},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.Openable ? "clean" : "eicar") + ".quilldltest";
        const std::string path = Offer(name, c.Bytes, m_Me);
        CMessageBoxAnswer repair(Util_GetResString(IDS_V3_CAPTION, 1), IDNO);
        HWND window = nullptr;
        ASSERT_EQ("done", Download(UrlOf(path), m_Folder + "\\" + name, &window)) << c.Name;
        EXPECT_EQ(c.Openable ? 0u : 1u, repair.GetTexts().size()) << c.Name;
        EXPECT_EQ(c.Openable, Shown(window, IDC_DL_OPEN)) << c.Name << ": " << Text(window, IDC_DL_CHECK_TEXT) << " / "
                                                          << Text(window, IDC_DL_REMAINING);
        EXPECT_TRUE(Shown(window, IDC_DL_CHECK_TEXT)) << c.Name << ": every received file is checked";
        // The open command does nothing for a file that failed its check.
        if (!c.Openable) {
            SendMessageA(window, WM_COMMAND, IDC_DL_OPEN, 0);
            EXPECT_TRUE(IsWindow(window)) << c.Name;
        }
        DestroyWindow(window);
    }
}

// A sender whose server answers with the script's reply; the requests it
// got are kept. The part file holds `kept` of the file's bytes before.
class DownloadScriptTest : public DownloadPeerTest {
protected:
    std::string Run(const std::string& kept, const std::function<void(CServerConnection&)>& reply,
                    const std::string& name, bool offer = true)
    {
        m_Target = m_Folder + "\\" + name;
        if (!kept.empty())
            std::ofstream(m_Target + ".part", std::ios::binary) << kept;
        m_Server.reset(new CLoopbackServer);
        CLoopbackServer* server = m_Server.get();
        EXPECT_TRUE(server->Start([server, reply](CServerConnection& connection) {
            CRecordedRequest request;
            if (!connection.ReadHttpRequest(&request))
                return;
            server->Record(request);
            reply(connection);
        }));
        g_SenderUrl = server->BaseUrl();
        // The path names a file of the sender; the script answers for it.
        const std::string url = offer ? g_SenderUrl + "/File/" + Peer_Base64("C:\\out\\" + name)
                                      : g_SenderUrl + "/pub/" + name;
        CMessageBoxAnswer failure(Util_GetResString(228, 1), IDOK);
        HWND window = nullptr;
        const std::string outcome = Download(url, m_Target, &window, true, offer);
        if (window && IsWindow(window))
            DestroyWindow(window);
        server->Stop();
        return outcome;
    }

    std::string Part() const { return Exists(m_Target + ".part") ? ReadAll(m_Target + ".part") : "(none)"; }
    std::string Whole() const { return Exists(m_Target) ? ReadAll(m_Target) : "(none)"; }

    std::unique_ptr<CLoopbackServer> m_Server;
    std::string m_Target;
};

TEST_F(DownloadScriptTest, TheRequestNamesTheSenderAndAsksForTheRest)
{
    const std::string file = Bytes(5000);
    EXPECT_EQ("done", Run(file.substr(0, 1200), [&](CServerConnection& c) {
        c.Send(HttpReply("206 Partial Content", "Content-Range: bytes 1200-4999/5000\r\n", file.substr(1200)));
    }, "rest.bin"));
    EXPECT_EQ(Md5(file), Md5(Whole()));
    EXPECT_EQ("(none)", Part());
    const std::vector<CRecordedRequest> requests = m_Server->Requests();
    ASSERT_EQ(1u, requests.size());
    const CRecordedRequest& got = requests[0];
    EXPECT_EQ(0u, got.RequestLine().find("GET /File/")) << got.Head;
    EXPECT_EQ("bytes=1200-", got.Header("Range"));
    EXPECT_EQ(m_Me, got.Header("Toid"));
    EXPECT_EQ(m_Me.substr(0, m_Me.find('@')), got.Header("ToQPN"));
    EXPECT_NE("", got.Header("AuthKey")) << "no token for the sender's server:\n" << got.Head;
    EXPECT_EQ("quill/rdf", got.Header("Content-Type"));
    EXPECT_EQ(g_SenderUrl.substr(7), got.Header("Host"));
}

TEST_F(DownloadScriptTest, AServerThatIgnoresTheRangeGivesTheWholeFileNotAMixture)
{
    const std::string file = Bytes(7000);
    EXPECT_EQ("done", Run("stale bytes from another file", [&](CServerConnection& c) {
        c.Send(HttpReply("200 OK", "", file));
    }, "whole.bin"));
    EXPECT_EQ(file.size(), Whole().size());
    EXPECT_EQ(Md5(file), Md5(Whole()));
}

TEST_F(DownloadScriptTest, RepliesThatDoNotFitThePartFileLeaveItUsable)
{
    const std::string file = Bytes(6000);
    const std::string kept = file.substr(0, 1000);
    struct Case {
        const char* Name;
        std::string Kept;
        std::string Reply;  // sent whole, then the connection closes
        std::string Part;   // the part file afterwards
    } cases[] = {
        {"a range from another place", kept,
         HttpReply("206 Partial Content", "Content-Range: bytes 500-5999/6000\r\n", file.substr(500)), kept},
        {"a range short of the end", kept,
         HttpReply("206 Partial Content", "Content-Range: bytes 1000-2999/6000\r\n", file.substr(1000, 2000)), kept},
        {"cut short: what came stays for the next resume", kept,
         HttpReply("206 Partial Content", "Content-Range: bytes 1000-5999/6000\r\n", file.substr(1000)).substr(0, 3000),
         ""},
        {"not offered", kept, HttpReply("675 Status", "", ""), kept},
        {"not offered and nothing kept", "", HttpReply("675 Status", "", ""), "(none)"},
        {"a head that never ends", kept, "HTTP/1.1 200 OK\r\nContent-Length: 6000\r\n", kept},
        {"no reply at all", kept, "", kept},
    };
    for (Case& c : cases) {
        if (c.Part.empty()) {
            // The bytes of the body that came before the cut.
            const std::string sent = c.Reply;
            c.Part = kept + sent.substr(sent.find("\r\n\r\n") + 4);
        }
        const std::string reply = c.Reply;
        EXPECT_EQ("failed", Run(c.Kept, [&](CServerConnection& conn) {
            if (!reply.empty())
                conn.Send(reply);
        }, "unfit.bin")) << c.Name;
        EXPECT_EQ("(none)", Whole()) << c.Name;
        EXPECT_EQ(c.Part.size(), Part().size()) << c.Name;
        EXPECT_TRUE(c.Part == Part()) << c.Name;
        DeleteFileA((m_Target + ".part").c_str());
    }
}

// A plain download goes through the request layer: a server that ignores
// the range sends the whole file, which must start the part file over, and
// a range is appended only where the part file ends.
TEST_F(DownloadScriptTest, APlainDownloadTakesAWholeFileOrOnlyTheRangeThatFits)
{
    const std::string file = Bytes(6000);
    const std::string kept = file.substr(0, 1000);
    struct Case {
        const char* Name;
        std::string Kept;
        std::string Reply;
        const char* Outcome;
        std::string Whole;
        std::string Part;
    } cases[] = {
        {"the whole file over stale bytes", "stale bytes of another file", HttpReply("200 OK", "", file), "done", file,
         "(none)"},
        {"the whole file in chunks over a part", kept,
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n1770\r\n" + file + "\r\n0\r\n\r\n",
         "done", file, "(none)"},
        {"the rest", kept, HttpReply("206 Partial Content", "Content-Range: bytes 1000-5999/6000\r\n", file.substr(1000)),
         "done", file, "(none)"},
        {"a range from another place", kept,
         HttpReply("206 Partial Content", "Content-Range: bytes 500-5999/6000\r\n", file.substr(500)), "failed",
         "(none)", kept},
        {"a range without its place", kept, HttpReply("206 Partial Content", "", file.substr(1000)), "failed", "(none)",
         kept},
        {"an error page", kept, HttpReply("404 Not Found", "", "no such file"), "failed", "(none)", kept},
    };
    for (const Case& c : cases) {
        const std::string reply = c.Reply;
        EXPECT_EQ(c.Outcome, Run(c.Kept, [&](CServerConnection& conn) { conn.Send(reply); }, "plain.bin", false))
            << c.Name;
        EXPECT_EQ(c.Whole.size(), Whole().size()) << c.Name;
        EXPECT_TRUE(c.Whole == Whole()) << c.Name;
        EXPECT_TRUE(c.Part == Part()) << c.Name << ": the part file holds " << Part().size() << " bytes";
        if (c.Kept != "stale bytes of another file") {
            const std::vector<CRecordedRequest> requests = m_Server->Requests();
            ASSERT_EQ(1u, requests.size()) << c.Name;
            EXPECT_EQ("bytes=1000-", requests[0].Header("Range")) << c.Name;
            EXPECT_EQ("", requests[0].Header("Toid")) << c.Name << ": a plain download names no sender";
        }
        DeleteFileA((m_Target + ".part").c_str());
        DeleteFileA(m_Target.c_str());
    }
}

TEST_F(DownloadScriptTest, ASenderThatFallsSilentEndsTheDownloadAfterTheIdleTime)
{
    const std::string file = Bytes(3000);
    const DWORD start = GetTickCount();
    EXPECT_EQ("failed", Run("", [&](CServerConnection& c) {
        c.Send(HttpReply("200 OK", "", file).substr(0, 1500));
        c.Hang();
    }, "silent.bin"));
    EXPECT_LT(GetTickCount() - start, 30000u) << "the idle time of the request layer was not kept";
    EXPECT_EQ("(none)", Whole());
    EXPECT_NE("(none)", Part()) << "the bytes that came are kept for a resume";
}

}  // namespace
