// What the download window decides from texts: which offer URLs it
// fetches, the names it saves under and its progress texts.
#include "DownloadText.h"

#include "Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadText, OfferUrlsComeOnlyFromTheSendersServer)
{
    const std::string sender = "http://10.0.0.7:7980";
    const std::string file = "/File/" + Base64_ToString(std::string("C:\\a.txt"));
    struct Case {
        const char* Name;
        std::string Url;
        std::string Sender;
        bool Allowed;
    } cases[] = {
        {"the sender's server", "http://10.0.0.7:7980" + file, sender, true},
        {"the address as status lists write it", "http://10.0.0.7:7980" + file, "pmtp://10.0.0.7:7980", true},
        {"host letters in other case", "http://HOST.test:7980" + file, "http://host.TEST:7980", true},
        {"another host", "http://10.0.0.8:7980" + file, sender, false},
        {"another port", "http://10.0.0.7:7979" + file, sender, false},
        {"the default port against a set one", "http://10.0.0.7" + file, sender, false},
        {"https", "https://10.0.0.7:7980" + file, sender, false},
        {"a file URL", "file://10.0.0.7:7980" + file, sender, false},
        {"credentials", "http://me:pw@10.0.0.7:7980" + file, sender, false},
        {"credentials hiding the host", "http://10.0.0.7:7980@evil.test:7980" + file, sender, false},
        {"not a file path", "http://10.0.0.7:7980/GetInfo", sender, false},
        {"a file path in other case", "http://10.0.0.7:7980/file/QQ==", sender, false},
        {"a line break", "http://10.0.0.7:7980" + file + "\r\nX: y", sender, false},
        {"an unknown sender address", "http://10.0.0.7:7980" + file, "", false},
        {"a bad port", "http://10.0.0.7:79x0" + file, "http://10.0.0.7:79x0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Allowed, FileXfer_IsOfferUrlAllowed(c.Url, c.Sender)) << c.Name << ": " << c.Url;
}

TEST(DownloadText, PeerNamesAreCleaned)
{
    struct Case {
        const char* Name;
        std::string Given;
        std::string Saved;
    } cases[] = {
        {"a plain name", "report.txt", "report.txt"},
        {"a Korean name", "\xBA\xB8\xB0\xED\xBC\xAD.hwp", "\xBA\xB8\xB0\xED\xBC\xAD.hwp"},
        {"a path", "C:\\Windows\\System32\\evil.dll", "evil.dll"},
        {"a climb", "..\\..\\autoexec.bat", "autoexec.bat"},
        {"forward slashes", "a/b/c.txt", "c.txt"},
        {"reserved characters", "a:b*c?d\"e<f>g|h.txt", "a_b_c_d_e_f_g_h.txt"},
        {"control characters", std::string("a\x01\tb\x7F.txt"), "a__b_.txt"},
        {"trailing dots and blanks", "name.txt. . ", "name.txt"},
        {"a device", "CON", "_CON"},
        {"a device with a type", "nul.txt", "_nul.txt"},
        {"a numbered device", "com1.log", "_com1.log"},
        {"not a device", "console.txt", "console.txt"},
        {"only dots", "..", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Saved, FileXfer_CleanName(c.Given)) << c.Name;
}

TEST(DownloadText, DefaultNames)
{
    const std::string korean = "C:\\\xB9\xDE\xC0\xBA \xC6\xC4\xC0\xCF\\\xC6\xC4\xC0\xCF\xBF\xA9\xB8\xA7.txt";
    struct Case {
        const char* Name;
        std::string Url;
        bool Offer;
        std::string Saved;
    } cases[] = {
        {"an offer", "http://h:1/File/" + Base64_ToString(korean), true, "\xC6\xC4\xC0\xCF\xBF\xA9\xB8\xA7.txt"},
        {"an offer naming a device", "http://h:1/File/" + Base64_ToString(std::string("C:\\x\\aux")), true, "_aux"},
        {"an offer with a NUL", "http://h:1/File/" + Base64_ToString(std::string("a.txt\0.exe", 10)), true, "a.txt"},
        {"an offer without /File/", "http://h:1/Other/QQ==", true, ""},
        {"an offer that is not base64", "http://h:1/File/!!", true, ""},
        {"a plain URL", "http://h:1/dl/setup.exe?x=1", false, "setup.exe"},
        {"a plain URL with a bad name", "http://h:1/dl/a%3Ab:c", false, "a%3Ab_c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Saved, FileXfer_DefaultName(c.Url, c.Offer)) << c.Name;
}

TEST(DownloadText, ProgressAndTimeLeft)
{
    struct Case {
        const char* Name;
        uint64_t Done, Total, Elapsed;
        const char* Progress;
        const char* Left;
    } cases[] = {
        {"nothing passed yet", 0, 1000, 0, "", "00:00:00"},
        // One second more than passed: 2048 KB in one second reads 1024 KB/s.
        {"the first second", 2048 * 1024, 4096 * 1024, 1000, "2048KB of 4096KB(speed: 1024KB)", "00:00:00"},
        {"ten seconds at 100 KB/s", 1000000, 11000000, 10000, "976KB of 10742KB(speed: 88KB)", "00:01:40"},
        {"no total", 10 * 1024, 0, 9000, "10KB (speed: 1KB)", "00:00:00"},
        {"past four gigabytes", 5ULL << 30, 10ULL << 30, 100000, "5242880KB of 10485760KB(speed: 51909KB)",
         "00:01:39"},
        {"hours left", 1000, 7201000, 1000, "0KB of 7032KB(speed: 0KB)", "02:00:00"},
        {"done", 100, 100, 10, "0KB of 0KB(speed: 0KB)", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Progress, FileXfer_ProgressText(c.Done, c.Total, c.Elapsed, "speed")) << c.Name;
        EXPECT_EQ(c.Left, FileXfer_RemainingText(c.Done, c.Total, c.Elapsed)) << c.Name;
    }
}

}  // namespace
