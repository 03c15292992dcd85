#include "MailCheck.h"

#include "LogText.h"
#include "ProgramIni.h"
#include "SecretStore.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kSection[] = "kim@home.net";

struct MailSettings {
    const char* Check;
    const char* User;
    const char* Password;
    const char* Server;
};

void Write(const MailSettings& s)
{
    Util_WriteIniString(kSection, "CheckEMail", s.Check);
    Util_WriteIniString(kSection, "EMailCheckInterval", "7");
    Util_WriteIniString(kSection, "EMailUser", s.User);
    Util_WriteSecret(kSection, "EMailPassword", s.Password);
    Util_WriteIniString(kSection, "Pop3Server", s.Server);
}

TEST(MailCheck, TheMailboxUrlFromTheUsersSettings)
{
    struct Case {
        const char* Name;
        MailSettings Settings;
        std::string Url;
    } cases[] = {
        {"plain", {"1", "kim", "pw", "mail.home.net"}, "pop3://kim:pw@mail.home.net"},
        {"an address as user, a password with URL characters",
         {"1", "kim@home.net", "p@ss:w/rd?#", "mail.home.net:1110"},
         "pop3://kim%40home.net:p%40ss%3Aw%2Frd%3F%23@mail.home.net:1110"},
        {"a line end stays escaped", {"1", "kim", "a\r\nDELE 1", "mail"}, "pop3://kim:a%0D%0ADELE%201@mail"},
        {"check off", {"0", "kim", "pw", "mail"}, ""},
        {"no user", {"1", "", "pw", "mail"}, ""},
        {"no password", {"1", "kim", "", "mail"}, ""},
        {"no server", {"1", "kim", "pw", ""}, ""},
        {"a server that would add a path", {"1", "kim", "pw", "mail/x?y"}, ""},
        {"a server with user information of its own", {"1", "kim", "pw", "evil@mail"}, ""},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        Write(c.Settings);
        int minutes = 0;
        const std::string url = Main_MailCheckUrl(kSection, &minutes);
        EXPECT_EQ(c.Url, url) << c.Name;
        if (!url.empty()) {
            EXPECT_EQ(7, minutes) << c.Name;
            // The log shows the user and the server, never the password.
            const std::string masked = url.substr(0, url.find(':', 7) + 1) + "***" + url.substr(url.rfind('@'));
            EXPECT_EQ(masked, Log_ScrubUrl(url.c_str())) << c.Name;
        }
    }
}

TEST(MailCheck, ThePasswordIsReadThroughTheSecretStoreOnly)
{
    CTempProgramFolder folder;
    // Long enough that the protected form cannot hold it by chance.
    const char password[] = "kim-mail-password";
    Write({"1", "kim", password, "mail"});
    char stored[256] = "";
    Util_ReadIniString(kSection, "EMailPassword", "", stored, sizeof stored);
    EXPECT_EQ(std::string::npos, std::string(stored).find(password)) << "kept protected: " << stored;
    // A value the store cannot read is no password: nothing is sent.
    Util_WriteIniString(kSection, "EMailPassword", "!!not a stored secret!!");
    EXPECT_EQ("", Main_MailCheckUrl(kSection, nullptr));
}

}  // namespace
