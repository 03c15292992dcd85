#include "SecretStore.h"

#include "Base64.h"
#include "CipherKey.h"
#include "LogCapture.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "TempProgramFolder.h"
#include "ValueCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kSection[] = "kim@home.net";

std::string StoredValue(void)
{
    char value[4096];
    Util_ReadIniString(kSection, "Password", "", value, sizeof(value));
    return value;
}

std::string ReadBack(void)
{
    char secret[256];
    return Util_ReadSecret(kSection, "Password", secret, sizeof(secret)) ? secret : "(unreadable)";
}

std::string Base64Of(const std::string& text)
{
    std::vector<char> out(Base64_EncodedSize(text.size()));
    Base64_Encode(text.data(), text.size(), out.data());
    return out.data();
}

TEST(SecretStore, SavedSecretIsNeverInClearAndSurvivesAKeyChange)
{
    CTempProgramFolder folder;
    const std::string secret = "s3cret pass!";
    ASSERT_EQ(1, Util_WriteSecret(kSection, "Password", secret.c_str()));
    const std::string file = Test_ReadFile(Util_GetProgramIniPath());
    EXPECT_EQ(std::string::npos, file.find(secret)) << file;
    EXPECT_EQ(std::string::npos, file.find(Base64Of(secret))) << file;
    std::vector<char> deciphered(StoredValue().size() + 1);
    EXPECT_EQ(0, Crypt_DecryptValue(deciphered.data(), StoredValue().c_str(), nullptr))
        << "the value cipher's built-in key opens it";

    // The server hands out a new edit text for the built-in key.
    Crypt_SetKeyEditText("b2c3d");
    EXPECT_EQ(secret, ReadBack());
    Crypt_SetKeyEditText(nullptr);
}

TEST(SecretStore, LegacyFormsAreReadAndRewrittenProtected)
{
    struct Case {
        const char* Name;
        std::string Value;
    };
    std::vector<char> cipher(Crypt_EncryptedSize(strlen("old pass")));
    ASSERT_EQ(1, Crypt_EncryptValue(cipher.data(), "old pass", nullptr));
    const Case cases[] = {{"value cipher", cipher.data()}, {"plain base64", Base64Of("old pass")}};
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        Util_WriteIniString(kSection, "Password", c.Value.c_str());
        EXPECT_EQ("old pass", ReadBack()) << c.Name;
        const std::string rewritten = StoredValue();
        EXPECT_NE(c.Value, rewritten) << c.Name << " was not rewritten";
        std::vector<char> deciphered(rewritten.size() + 1);
        EXPECT_EQ(0, Crypt_DecryptValue(deciphered.data(), rewritten.c_str(), nullptr)) << c.Name;
        EXPECT_EQ("old pass", ReadBack()) << c.Name << " after rewriting";
    }
}

TEST(SecretStore, UnreadableValuesGiveNothingAndLogNothing)
{
    CTempProgramFolder folder;
    CLogCapture log;
    // Not base64, too short, and base64 of bytes that are no text.
    const char* values[] = {"clear-password", "abc", "AAAA"};
    for (const char* value : values) {
        Util_WriteIniString(kSection, "Password", value);
        EXPECT_EQ("(unreadable)", ReadBack()) << value;
        EXPECT_EQ(std::string::npos, log.GetText().find(value)) << log.GetText();
    }
    EXPECT_EQ(std::string::npos, log.GetText().find('\'')) << "a character of the value reached the log: "
                                                           << log.GetText();
}

TEST(SecretStore, EmptySecretRemovesTheKeyAndSmallBuffersFail)
{
    CTempProgramFolder folder;
    Util_WriteSecret(kSection, "Password", "longer than eight");
    char small[8] = "x";
    EXPECT_EQ(0, Util_ReadSecret(kSection, "Password", small, sizeof(small)));
    EXPECT_STREQ("", small);
    EXPECT_EQ(1, Util_WriteSecret(kSection, "Password", ""));
    EXPECT_EQ("", StoredValue());
    EXPECT_EQ(std::string::npos, Test_ReadFile(Util_GetProgramIniPath()).find("Password"));
}

}  // namespace
