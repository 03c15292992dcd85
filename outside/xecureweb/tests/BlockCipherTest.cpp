#include "BlockCipher.h"
#include "BlockKey.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

TEST(XecureBlock, OpensWhatItSealedUnderTheSameKey)
{
    const std::string texts[] = {"", "id=kim&password=p@ss w+rd", std::string(1000, 'x'),
                                 std::string("\0\x01\xff", 3), "\xed\x99\x8d"};
    for (const std::string& text : texts) {
        std::string block, opened;
        ASSERT_EQ(XECURE_BLOCK_OK, Xecure_SealBlock("key one", text, &block)) << text;
        EXPECT_EQ(std::string::npos, block.find_first_of("\r\n")) << block;
        EXPECT_EQ(std::string::npos, block.find(text.empty() ? "\x01" : text)) << block;
        ASSERT_EQ(XECURE_BLOCK_OK, Xecure_OpenBlock("key one", block, &opened)) << block;
        EXPECT_EQ(text, opened);
    }
}

TEST(XecureBlock, SameTextNeverSealsTheSameWay)
{
    std::string first, second;
    ASSERT_EQ(XECURE_BLOCK_OK, Xecure_SealBlock("key", "password", &first));
    ASSERT_EQ(XECURE_BLOCK_OK, Xecure_SealBlock("key", "password", &second));
    EXPECT_NE(first, second);
}

TEST(XecureBlock, RefusesDamagedBlocksAndOtherKeys)
{
    std::string block;
    ASSERT_EQ(XECURE_BLOCK_OK, Xecure_SealBlock("key one", "secret text", &block));
    std::string flipped = block;
    flipped[30] = flipped[30] == 'A' ? 'B' : 'A';
    const struct {
        const char* name;
        std::string key;
        std::string block;
    } cases[] = {
        {"another key", "key two", block},
        {"one character changed", "key one", flipped},
        {"cut short", "key one", block.substr(0, block.size() - 8)},
        {"empty", "key one", ""},
        {"not base64", "key one", "not a block!"},
        {"too short to be a block", "key one", "QUJDRA=="},
    };
    for (const auto& c : cases) {
        std::string opened = "untouched";
        EXPECT_EQ(XECURE_BLOCK_DAMAGED, Xecure_OpenBlock(c.key, c.block, &opened)) << c.name;
        EXPECT_EQ("untouched", opened) << c.name;
    }
}

class XecureKeySetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[MAX_PATH];
        GetTempPathA(sizeof(folder), folder);
        m_Path = std::string(folder) + "xecureweb-test-" + std::to_string(GetCurrentProcessId()) +
                 ".ini";
    }
    void TearDown() override { DeleteFileA(m_Path.c_str()); }
    std::string m_Path;
};

TEST_F(XecureKeySetting, SettingOrTheDefault)
{
    EXPECT_EQ(XECURE_DEFAULT_BLOCK_KEY, Xecure_ReadBlockKey(m_Path.c_str())) << "no file";
    WritePrivateProfileStringA("Cipher", "BlockKey", "", m_Path.c_str());
    EXPECT_EQ(XECURE_DEFAULT_BLOCK_KEY, Xecure_ReadBlockKey(m_Path.c_str())) << "empty value";
    WritePrivateProfileStringA("Cipher", "BlockKey", "partner key", m_Path.c_str());
    EXPECT_EQ("partner key", Xecure_ReadBlockKey(m_Path.c_str()));
}

}  // namespace
