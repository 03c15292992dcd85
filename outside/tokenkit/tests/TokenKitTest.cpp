// The library as the messenger and QpAuto use it: loaded by name, each
// function looked up by name.
#include "TokenCodec.h"
#include "TokenKit.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const unsigned char kNonce[kTokenNonceSize] = {8, 7, 6, 5, 4, 3, 2, 1};

std::string ProgramFolder()
{
    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, file, sizeof(file));
    std::string path(file, length);
    return path.substr(0, path.rfind('\\'));
}

// tokenkit.dll loaded with its four functions; from the program folder, or
// copied into a folder of its own beside a tokenkit.ini with the given text.
class CTokenKit {
public:
    CTokenKit() { Load("tokenkit.dll"); }

    explicit CTokenKit(const std::string& iniText)
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof(temp), temp);
        static unsigned counter;
        char name[64];
        snprintf(name, sizeof(name), "tokenkit-%lu-%u", GetCurrentProcessId(), ++counter);
        m_folder = std::string(temp) + name;
        CreateDirectoryA(m_folder.c_str(), nullptr);
        CopyFileA((ProgramFolder() + "\\tokenkit.dll").c_str(), (m_folder + "\\tokenkit.dll").c_str(), FALSE);
        FILE* ini = fopen((m_folder + "\\tokenkit.ini").c_str(), "wb");
        if (ini != nullptr) {
            fwrite(iniText.data(), 1, iniText.size(), ini);
            fclose(ini);
        }
        Load(m_folder + "\\tokenkit.dll");
    }

    ~CTokenKit()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
        if (!m_folder.empty()) {
            DeleteFileA((m_folder + "\\tokenkit.dll").c_str());
            DeleteFileA((m_folder + "\\tokenkit.ini").c_str());
            RemoveDirectoryA(m_folder.c_str());
        }
    }

    bool IsLoaded() const { return DecodeAll && Key2Time && Time2Key && EncodeAll; }

    TokenKitDecodeAllProc DecodeAll = nullptr;
    TokenKitKey2TimeProc Key2Time = nullptr;
    TokenKitTime2KeyProc Time2Key = nullptr;
    TokenKitEncodeAllProc EncodeAll = nullptr;

private:
    void Load(const std::string& path)
    {
        m_module = LoadLibraryA(path.c_str());
        if (m_module == nullptr)
            return;
        Find(&DecodeAll, "DecodeAll");
        Find(&Key2Time, "key2time");
        Find(&Time2Key, "time2key");
        Find(&EncodeAll, "EncodeAll");
    }

    template <typename Proc>
    void Find(Proc* proc, const char* name)
    {
        *proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

    std::string m_folder;
    HMODULE m_module = nullptr;
};

const char* const kSessionTexts[] = {
    "Set-Cookie: TM_ID=alice; path=/\r\nSet-Cookie: TM_SESSION=AVT__x; path=/\r\nSet-Cookie: TM_HOME=a%2Bb\r\n",
    "X-Login-Error: 500\r\n",
    // A nickname in the Korean code page.
    "Set-Cookie: TM_ID=bob\r\nSet-Cookie: TM_KELONAME=\xb1\xe8\xc3\xb6\xbc\xf6; path=/\r\n",
    "",
};

TEST(TokenKit, DecodesSessionTextsSealedWithTheDefault)
{
    CTokenKit kit;
    ASSERT_TRUE(kit.IsLoaded());
    for (const char* text : kSessionTexts) {
        const std::string sealed = Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, text);
        const char* decoded = kit.DecodeAll(sealed.c_str());
        ASSERT_NE(nullptr, decoded) << text;
        EXPECT_STREQ(text, decoded);
    }
}

TEST(TokenKit, DecodeAllRefusesWhatItCannotTrust)
{
    CTokenKit kit;
    ASSERT_TRUE(kit.IsLoaded());
    const std::string good = Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, "TM_ID=alice\r\n");
    std::string flipped = good;
    flipped[20] = flipped[20] == 'x' ? 'y' : 'x';
    char timeKey[TOKENKIT_KEY_SIZE];
    ASSERT_EQ(1, kit.Time2Key(1766000000u, timeKey));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"plain text", "Set-Cookie: TM_ID=alice"},
        {"other secret", Token_Seal("not the setting", kTokenSession, kNonce, "TM_ID=alice\r\n")},
        {"one character changed", flipped},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a time key", timeKey},
        {"a zero inside", Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, std::string("TM_ID=a\0b", 9))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nullptr, kit.DecodeAll(c.text.c_str())) << c.name;
    EXPECT_EQ(nullptr, kit.DecodeAll(nullptr)) << "null";
}

TEST(TokenKit, TimeKeysRoundTripAtTheEdges)
{
    CTokenKit kit;
    ASSERT_TRUE(kit.IsLoaded());
    for (unsigned int seconds : {0u, 1u, 300u, 1766000000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        char key[TOKENKIT_KEY_SIZE];
        memset(key, 'x', sizeof(key));
        ASSERT_EQ(1, kit.Time2Key(seconds, key)) << seconds;
        ASSERT_NE(nullptr, memchr(key, '\0', sizeof(key))) << seconds;
        // Cookies and form decoding must leave the key as it is.
        EXPECT_EQ(strlen(key), strspn(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"))
            << seconds << ": " << key;
        EXPECT_EQ(seconds, kit.Key2Time(key)) << seconds << ": " << key;
        char again[TOKENKIT_KEY_SIZE];
        ASSERT_EQ(1, kit.Time2Key(seconds, again));
        EXPECT_STRNE(key, again) << "two keys for " << seconds << " are alike";
    }
    const std::string session = Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, "1766000000");
    for (const char* key : {"", "1766000000", "AVT", session.c_str()})
        EXPECT_EQ(0u, kit.Key2Time(key)) << "\"" << key << "\"";
    EXPECT_EQ(0u, kit.Key2Time(nullptr)) << "null";
}

TEST(TokenKit, EncodeAllSealsTheHandOver)
{
    CTokenKit kit;
    ASSERT_TRUE(kit.IsLoaded());
    const char* cookies = "TM_CU=7f3a\nTM_SESSION=AVTkey\n";
    const std::string encoded = kit.EncodeAll(cookies, "AVTkey", "http://mail.example.test/inbox?a=1&b=2");
    std::string handOver;
    ASSERT_EQ(1, Token_Open(kTokenKitDefaultSecret, kTokenCookies, encoded.c_str(), &handOver)) << encoded;
    EXPECT_EQ(std::string("http://mail.example.test/inbox?a=1&b=2\nAVTkey\n") + cookies, handOver);
    EXPECT_EQ(nullptr, kit.DecodeAll(encoded.c_str())) << "a hand-over is no session text";

    const std::string empty = kit.EncodeAll(nullptr, nullptr, nullptr);
    ASSERT_EQ(1, Token_Open(kTokenKitDefaultSecret, kTokenCookies, empty.c_str(), &handOver));
    EXPECT_EQ("\n\n", handOver);
}

TEST(TokenKit, SecretComesFromTheSetting)
{
    const std::string secret = "a secret of this installation";
    const std::string mine = Token_Seal(secret, kTokenSession, kNonce, "TM_ID=carol\r\n");
    const std::string standard = Token_Seal(kTokenKitDefaultSecret, kTokenSession, kNonce, "TM_ID=carol\r\n");
    char otherKey[TOKENKIT_KEY_SIZE];
    {
        CTokenKit kit("[TokenKit]\r\nSecret=" + secret + "\r\n");
        ASSERT_TRUE(kit.IsLoaded());
        ASSERT_NE(nullptr, kit.DecodeAll(mine.c_str()));
        EXPECT_STREQ("TM_ID=carol\r\n", kit.DecodeAll(mine.c_str()));
        EXPECT_EQ(nullptr, kit.DecodeAll(standard.c_str())) << "default secret used beside a setting";
        ASSERT_EQ(1, kit.Time2Key(1766000000u, otherKey));
        EXPECT_EQ(1766000000u, kit.Key2Time(otherKey));
    }
    {
        CTokenKit kit;
        EXPECT_EQ(0u, kit.Key2Time(otherKey)) << "key of another secret read";
    }
    {
        CTokenKit kit("[TokenKit]\r\nSecret=\r\n");
        ASSERT_TRUE(kit.IsLoaded());
        EXPECT_NE(nullptr, kit.DecodeAll(standard.c_str())) << "empty setting keeps the default";
    }
    {
        // Cut to the read buffer, the secret would silently be another one.
        CTokenKit kit("[TokenKit]\r\nSecret=" + std::string(2000, 's') + "\r\n");
        ASSERT_TRUE(kit.IsLoaded());
        EXPECT_EQ(nullptr, kit.DecodeAll(standard.c_str()));
        char key[TOKENKIT_KEY_SIZE] = "stale";
        EXPECT_EQ(0, kit.Time2Key(5u, key));
        EXPECT_STREQ("", key);
        EXPECT_STREQ("", kit.EncodeAll("a=1\n", "k", "http://x.test/"));
    }
}

}  // namespace
