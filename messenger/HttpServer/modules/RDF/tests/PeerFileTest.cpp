// Offered files: served only to the user they were offered to, only by the
// offered path, whole or in ranges, with the notices for the user.
#include "PeerServerFixture.h"

#include "MD5.h"
#include "SharedFileSet.h"

#include <fstream>
#include <string>

namespace {

class PeerFileTest : public PeerServerTest {
protected:
    void SetUp() override
    {
        PeerServerTest::SetUp();
        g_SharedFileSet.Clear();
        RDF_RemoveChildren(RDF_GetResource(RDFLib_GetDB(), "http://127.0.0.1:7979/Message#ResultList", 0));
        m_Path = Folder() + "\\Offered File.bin";
        for (size_t i = 0; i < 150000; ++i)
            m_Bytes += static_cast<char>((i * 7919) >> 3);
        std::ofstream(m_Path, std::ios::binary) << m_Bytes;
        g_SharedFileSet.Add(m_Path.c_str(), kBuddyId);
    }

    CHttpResult Fetch(const std::string& path, TokenKind token = TOKEN_FRESH, const HeaderList& extra = HeaderList())
    {
        HeaderList headers = BuddyHeaders(token);
        headers.insert(headers.end(), extra.begin(), extra.end());
        return Send("GET", "/File/" + Peer_Base64(path), headers);
    }

    static std::string Md5Base64(const std::string& bytes)
    {
        unsigned char digest[16];
        MD5_Digest(digest, bytes.data(), bytes.size());
        return Peer_Base64(std::string(reinterpret_cast<char*>(digest), sizeof(digest)));
    }

    // The notice records that reached the manager, as "MsgType Toid".
    static std::vector<std::string> Notices()
    {
        std::vector<std::string> notices;
        for (RDF_Resource batch : s_Received) {
            RDF_Resource first = RDF_GetFirstResult(batch);
            const char* toid = RDF_GetProperty(first, "Toid");
            const char* type = RDF_GetProperty(first, "MsgType");
            notices.push_back(std::string(type ? type : "") + " " + (toid ? toid : ""));
        }
        return notices;
    }

    std::string m_Path;
    std::string m_Bytes;
};

TEST_F(PeerFileTest, OfferedFileIsServedWhole)
{
    CHttpResult r = Fetch(m_Path);
    ASSERT_EQ(200, r.Status);
    EXPECT_TRUE(r.Body == m_Bytes) << "got " << r.Body.size() << " of " << m_Bytes.size() << " bytes";
    EXPECT_EQ("bytes", r.Header("Accept-Ranges"));
    EXPECT_EQ(Md5Base64(m_Bytes), r.Header("Content-MD5"));
    EXPECT_EQ(std::vector<std::string>({"SYSTEMMESSAGE kim@quill.test"}), Notices()) << "the user learns who fetched it";
}

TEST_F(PeerFileTest, RangeResumeCompletesTheFile)
{
    CHttpResult head = Fetch(m_Path, TOKEN_FRESH, {{"Range", "bytes=0-59999"}});
    ASSERT_EQ(206, head.Status);
    ASSERT_EQ(60000u, head.Body.size());
    CHttpResult rest = Fetch(m_Path, TOKEN_FRESH, {{"Range", "bytes=60000-"}});
    ASSERT_EQ(206, rest.Status);
    EXPECT_EQ(head.Header("Content-MD5"), rest.Header("Content-MD5"));
    EXPECT_EQ(rest.Header("Content-MD5"), Md5Base64(head.Body + rest.Body))
        << "the resumed bytes make up the file the digest names";
}

TEST_F(PeerFileTest, FileChangedAfterItsOfferGetsAFreshDigest)
{
    // Digested when offered, or at the first fetch at the latest.
    ASSERT_EQ(Md5Base64(m_Bytes), Fetch(m_Path).Header("Content-MD5"));
    std::string changed = m_Bytes;
    changed[1000] = static_cast<char>(changed[1000] + 1);
    std::ofstream(m_Path, std::ios::binary) << changed;
    // Same size: only the time of change tells the versions apart.
    HANDLE file = CreateFileA(m_Path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME later;
    GetSystemTimeAsFileTime(&later);
    later.dwHighDateTime += 1;
    SetFileTime(file, nullptr, nullptr, &later);
    CloseHandle(file);
    CHttpResult r = Fetch(m_Path);
    ASSERT_EQ(200, r.Status);
    EXPECT_TRUE(r.Body == changed);
    EXPECT_EQ(Md5Base64(changed), r.Header("Content-MD5")) << "digest of the file as it is now";
}

TEST_F(PeerFileTest, OnlyTheExactOfferedPathIsServed)
{
    std::string folderName = Folder().substr(Folder().find_last_of('\\') + 1);
    std::string upper = m_Path;
    upper[upper.size() - 5] = 'F';  // "Offered File.Fin"
    std::string mixed = m_Path;
    for (char& ch : mixed)
        ch = static_cast<char>(isupper(static_cast<unsigned char>(ch)) ? tolower(ch) : toupper(ch));
    std::string nulPath = m_Path + std::string(1, '\0') + ".txt";
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"a detour through ..", Folder() + "\\..\\" + folderName + "\\Offered File.bin"},
        {"a dot segment", Folder() + "\\.\\Offered File.bin"},
        {"mixed case", mixed},
        {"another name", upper},
        {"a NUL after the offered path", nulPath},
        {"a stream of the offered file", m_Path + ":secret"},
        {"the default stream spelt out", m_Path + "::$DATA"},
        {"a UNC path", "\\\\127.0.0.1\\C$\\windows\\win.ini"},
        {"a UNC device path", "\\\\?\\" + m_Path},
        {"another file", "C:\\windows\\win.ini"},
        {"forward slashes", Folder() + "/Offered File.bin"},
    };
    for (const Case& c : cases) {
        s_Received.clear();
        CHttpResult r = Fetch(c.path);
        EXPECT_EQ(675, r.Status) << c.name;
        EXPECT_TRUE(r.Body.empty()) << c.name;
        EXPECT_TRUE(s_Received.empty()) << c.name;
    }
    struct Code {
        const char* name;
        std::string code;
    } codes[] = {{"not base64", "!!!!"}, {"nothing", ""}, {"a cut code", Peer_Base64(m_Path).substr(0, 5)}};
    for (const Code& c : codes)
        EXPECT_EQ(675, Send("GET", "/File/" + c.code, BuddyHeaders(TOKEN_FRESH)).Status) << c.name;
}

TEST_F(PeerFileTest, OfferToSomeoneElse)
{
    std::string other = Folder() + "\\for-lee.txt";
    std::ofstream(other) << "lee's";
    g_SharedFileSet.Add(other.c_str(), "lee@quill.test");
    EXPECT_EQ(675, Fetch(other).Status) << "offered to lee, asked by kim";
    // With tokens off the headers decide, as far as they go.
    s_SecureMode = 0;
    HeaderList asLee = BuddyHeaders(TOKEN_ABSENT, "lee@quill.test");
    EXPECT_EQ(200, Send("GET", "/File/" + Peer_Base64(other), asLee).Status);
    s_SecureMode = 1;
    EXPECT_EQ(674, Send("GET", "/File/" + Peer_Base64(other), asLee).Status) << "the headers alone vouch for nobody";
    HeaderList claimsLee = BuddyHeaders(TOKEN_FRESH);
    for (auto& h : claimsLee)
        if (h.first == "id")
            h.second = "lee@quill.test";
    EXPECT_EQ(674, Send("GET", "/File/" + Peer_Base64(other), claimsLee).Status) << "kim's token with lee's id";
}

TEST_F(PeerFileTest, OfferByNumberNeedsATokenOnTheNumbers)
{
    std::string numbered = Folder() + "\\numbered.txt";
    std::ofstream(numbered) << "for a number";
    // Offers name qualified ids; a number is qualified before it is looked up.
    g_SharedFileSet.Add(numbered.c_str(), "10000002@quill.test");
    EXPECT_EQ(200, Fetch(numbered, TOKEN_NUMBERS).Status);
    EXPECT_EQ(675, Fetch(numbered, TOKEN_FRESH).Status) << "kim's token vouches for the id only";
}

TEST_F(PeerFileTest, VanishedFileIsReportedNotServed)
{
    std::string gone = Folder() + "\\gone.txt";
    g_SharedFileSet.Add(gone.c_str(), kBuddyId);
    EXPECT_EQ(672, Fetch(gone).Status);
    ASSERT_EQ(1u, s_Received.size());
    EXPECT_EQ(std::vector<std::string>({"SYSTEMMESSAGE kim@quill.test"}), Notices());
}

TEST_F(PeerFileTest, NoticeTakesTheSenderIdAsText)
{
    s_SecureMode = 0;
    const std::string odd = "k\"i<m>&@quill.test";
    g_SharedFileSet.Add(m_Path.c_str(), odd.c_str());
    CHttpResult r = Send("GET", "/File/" + Peer_Base64(m_Path), BuddyHeaders(TOKEN_ABSENT, odd));
    ASSERT_EQ(200, r.Status);
    EXPECT_EQ(std::vector<std::string>({"SYSTEMMESSAGE " + odd}), Notices()) << "the id is escaped into the notice";
}

TEST_F(PeerFileTest, WithdrawnOfferIsNoLongerServed)
{
    std::string second = Folder() + "\\twice.txt";
    std::ofstream(second) << "two offers";
    g_SharedFileSet.Add(second.c_str(), kBuddyId);
    g_SharedFileSet.Add(second.c_str(), "lee@quill.test");
    // An offer stored by the bare id is kept qualified.
    g_SharedFileSet.Add(second.c_str(), "kim");
    g_SharedFileSet.Remove(second.c_str(), kBuddyId);
    EXPECT_EQ(200, Fetch(second).Status) << "one of two offers to kim stays";
    g_SharedFileSet.Remove(second.c_str(), "KIM");
    EXPECT_EQ(675, Fetch(second).Status) << "both offers to kim withdrawn";
    EXPECT_EQ(1, g_SharedFileSet.Contains(second.c_str(), "lee@quill.test")) << "lee's offer stays";
}

TEST_F(PeerFileTest, LongPathsAreServed)
{
    // Paths past the classic limit exist only through the wide functions.
    auto wide = [](const std::string& path) {
        std::wstring text(path.size() + 1, L'\0');
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &text[0], static_cast<int>(text.size()));
        wchar_t full[1024];
        const DWORD length = GetFullPathNameW(text.c_str(), 1024, full, nullptr);
        return L"\\\\?\\" + std::wstring(full, length);
    };
    std::string folder = Folder();
    while (folder.size() < 300) {
        folder += "\\a folder with a rather long name";
        ASSERT_TRUE(CreateDirectoryW(wide(folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
            << GetLastError() << " at " << folder.size() << " characters";
    }
    const std::string path = folder + "\\deep.txt";
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << GetLastError() << " at " << path.size() << " characters";
    DWORD put = 0;
    WriteFile(file, "deep", 4, &put, nullptr);
    CloseHandle(file);
    g_SharedFileSet.Add(path.c_str(), kBuddyId);
    CHttpResult r = Fetch(path);
    EXPECT_EQ(200, r.Status) << path.size() << " characters";
    EXPECT_EQ("deep", r.Body);
}

TEST_F(PeerFileTest, SetMatchesQualifiedIdsCaseBlind)
{
    CSharedFileSet set;
    set.Add("C:\\a.txt", "Kim@Quill.Test");
    set.Add("C:\\b.txt", "bare");
    EXPECT_EQ(1, set.Contains("C:\\a.txt", "kim@quill.test"));
    EXPECT_EQ(0, set.Contains("c:\\a.txt", "kim@quill.test")) << "paths compare exactly";
    EXPECT_EQ(0, set.Contains("C:\\a.txt", "lee@quill.test"));
    EXPECT_EQ(0, set.Contains("C:\\a.txt", ""));
    set.Clear();
    EXPECT_EQ(0, set.Contains("C:\\a.txt", "kim@quill.test")) << "offers end";
}

}  // namespace
