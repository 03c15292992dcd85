#include "CipherKey.h"
#include "CipherSettings.h"
#include "ValueCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kBase[] = "ABCDEFGHIJKLMNOPQRSTUVW";

struct EditCase {
    const char* base;
    const char* edit;
    const char* key;  // null: no valid key
};

const EditCase kEdits[] = {
    {kBase, "", kBase},
    {kBase, "ax", "xBCDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "wz", "ABCDEFGHIJKLMNOPQRSTUVz"},
    {kBase, "a\xb0", "\xb0" "BCDEFGHIJKLMNOPQRSTUVW"},
    // An uppercase letter consumes the next character without an edit.
    {kBase, "Ab", kBase},
    {kBase, "Abcx", "ABxDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "Wa0", "BCDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "0", "BCDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "9", "ABCDEFGHIKLMNOPQRSTUVW"},
    {kBase, "00", "CDEFGHIJKLMNOPQRSTUVW"},
    // Letters past "w", and other characters, are skipped alone.
    {kBase, "x1", "ACDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "X1", "ACDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "z-# 2", "ABDEFGHIJKLMNOPQRSTUVW"},
    // A letter with nothing after it changes nothing (no terminator copied in).
    {kBase, "a", kBase},
    {kBase, "bQ", "AQCDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "bQc", "AQCDEFGHIJKLMNOPQRSTUVW"},
    {kBase, "B", kBase},
    // Edits at or past the end of the working text are ignored.
    {"ABCDEFGHIJ", "kz", "ABCDEFGHIJ"},
    {"ABCDEFGHIJ", "jz", "ABCDEFGHIz"},
    {"ABCDEFG", "7", "ABCDEFG"},
    {"ABCDEFG", "9", "ABCDEFG"},
    {"ABCDEFG", "6", "ABCDEF"},
    {"ABCDEFGH", "0hz", "BCDEFGH"},
    {"ABCDEFGH", "7hz", "ABCDEFG"},
    // Shorter than 6: the base text.
    {"ABCDEFG", "00", "ABCDEFG"},
    {"ABCDEF", "5", "ABCDEF"},
    // Longer than 56: the base text, which is then too long itself.
    {"0123456789012345678901234567890123456789012345678901234567", "0", nullptr},
    {"0123456789012345678901234567890123456789012345678901234567", "00",
     "23456789012345678901234567890123456789012345678901234567"},
    {"", "", nullptr},
};

TEST(CipherKey, EditTable)
{
    for (const EditCase& k : kEdits) {
        std::vector<char> out(kBlowfishMaxKeyLength + 1 + 8, '#');
        const size_t length = Crypt_BuildKeyText(k.base, k.edit, out.data(), kBlowfishMaxKeyLength + 1);
        if (!k.key) {
            EXPECT_EQ(0u, length) << "base \"" << k.base << "\" edit \"" << k.edit << "\" gave \"" << out.data() << "\"";
        } else {
            EXPECT_EQ(strlen(k.key), length) << "base \"" << k.base << "\" edit \"" << k.edit << "\"";
            EXPECT_STREQ(k.key, out.data()) << "base \"" << k.base << "\" edit \"" << k.edit << "\"";
        }
        EXPECT_EQ(std::string(8, '#'), std::string(out.end() - 8, out.end())) << "edit \"" << k.edit << "\" overran";
    }
}

TEST(CipherKey, OutputTooSmall)
{
    char out[8] = "";
    EXPECT_EQ(0u, Crypt_BuildKeyText(kBase, "", out, sizeof(out)));
    EXPECT_EQ(7u, Crypt_BuildKeyText("ABCDEFG", "", out, sizeof(out)));
}

// The built-in key as the cipher uses it: compared through a value
// enciphered under it and under the key text built by hand.
std::string UnderBuiltInKey(const char* text)
{
    std::vector<char> out(Crypt_EncryptedSize(strlen(text)));
    EXPECT_EQ(1, Crypt_EncryptValue(out.data(), text, nullptr));
    return out.data();
}

std::string UnderKey(const char* text, const char* base, const char* edit)
{
    char key[kBlowfishMaxKeyLength + 1];
    EXPECT_NE(0u, Crypt_BuildKeyText(base, edit, key, sizeof(key))) << "base \"" << base << "\" edit \"" << edit << "\"";
    std::vector<char> out(Crypt_EncryptedSize(strlen(text)));
    EXPECT_EQ(1, Crypt_EncryptValue(out.data(), text, key));
    return out.data();
}

class CipherSettings : public ::testing::Test {
protected:
    void TearDown() override
    {
        Crypt_SetKeySettings(nullptr, nullptr);
        Crypt_SetKeyEditText(nullptr);
    }
    static std::string Fixture(const char* name) { return std::string(QUILL_TEST_DATA) + "/tests/data/" + name; }
};

TEST_F(CipherSettings, BaseAndPhraseMakeTheBuiltInKey)
{
    const std::string defaults = UnderBuiltInKey("probe");
    ASSERT_EQ(1, Crypt_SetKeySettings("ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"));
    EXPECT_EQ(UnderKey("probe", "ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"), UnderBuiltInKey("probe"));
    EXPECT_NE(defaults, UnderBuiltInKey("probe"));
    ASSERT_EQ(1, Crypt_SetKeySettings(nullptr, nullptr));
    EXPECT_EQ(defaults, UnderBuiltInKey("probe")) << "null settings must bring back the defaults";
}

TEST_F(CipherSettings, ServerEditTextReplacesThePhrase)
{
    ASSERT_EQ(1, Crypt_SetKeySettings("ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"));
    Crypt_SetKeyEditText("c!d?1");
    EXPECT_EQ(UnderKey("probe", "ZyxwvutsrqponmlkjihgfeD", "c!d?1"), UnderBuiltInKey("probe"));
    Crypt_SetKeyEditText("");
    EXPECT_EQ(UnderKey("probe", "ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"), UnderBuiltInKey("probe"));
}

TEST_F(CipherSettings, UnusableSettingsAreRefused)
{
    ASSERT_EQ(1, Crypt_SetKeySettings("ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"));
    const std::string before = UnderBuiltInKey("probe");
    const std::string tooLong(57, 'L');
    const struct {
        const char* base;
        const char* phrase;
    } cases[] = {{"abcde", "aZ"}, {tooLong.c_str(), "aZ"}, {"", "aZ"}, {"abcdefgh", ""}};
    for (const auto& k : cases) {
        EXPECT_EQ(0, Crypt_SetKeySettings(k.base, k.phrase)) << "base \"" << k.base << "\" phrase \"" << k.phrase << "\"";
        EXPECT_EQ(before, UnderBuiltInKey("probe")) << "base \"" << k.base << "\" changed the key";
    }
}

TEST_F(CipherSettings, ReadFromResourceInf)
{
    const std::string defaults = UnderBuiltInKey("probe");
    ASSERT_EQ(1, Crypt_LoadKeySettings(Fixture("crypt-custom.inf").c_str()));
    EXPECT_EQ(UnderKey("probe", "ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"), UnderBuiltInKey("probe"));
    EXPECT_EQ(0, Crypt_LoadKeySettings(Fixture("crypt-shortbase.inf").c_str()));
    EXPECT_EQ(0, Crypt_LoadKeySettings(Fixture("crypt-longphrase.inf").c_str()));
    EXPECT_EQ(UnderKey("probe", "ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"), UnderBuiltInKey("probe"))
        << "a refused file must leave the settings alone";
    ASSERT_EQ(1, Crypt_LoadKeySettings(Fixture("crypt-none.inf").c_str()));
    EXPECT_EQ(defaults, UnderBuiltInKey("probe"));
}

}  // namespace
