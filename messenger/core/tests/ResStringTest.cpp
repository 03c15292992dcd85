#include "Age.h"
#include "LangResIds.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "TempProgramFolder.h"
#include "TextReplace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kIds[] = {IDS_RES_BUDDYLIST, IDS_RES_RESULTLIST, IDS_RES_PRIVACYLIST, IDS_RES_ALLOWLIST,
                     IDS_RES_LOCALCHANNELS, IDS_RES_STOCKPORTFOLIO};

std::string Expanded(UINT id, const std::string& title)
{
    char text[kResStringSize];
    snprintf(text, sizeof(text), "%s", Util_GetResString(id, 0));
    Util_ReplaceWord(text, sizeof(text), "$(QPNAME)", title.c_str());
    Util_ApplyEditionWord(text, sizeof(text));
    return text;
}

TEST(ResString, RingKeepsTheLastFiveTexts)
{
    std::string copies[6];
    for (int i = 0; i < 6; ++i) {
        copies[i] = Util_GetResString(kIds[i], 0);
        ASSERT_FALSE(copies[i].empty()) << "text " << kIds[i] << " missing from LangRes";
    }
    const char* texts[6];
    for (int i = 0; i < 6; ++i)
        texts[i] = Util_GetResString(kIds[i], 0);
    EXPECT_EQ(texts[0], texts[5]) << "the sixth call takes the first slot";
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(copies[i], texts[i]) << "call " << i + 1 << " text " << kIds[i];
}

TEST(ResString, MissingTextIsEmpty)
{
    const char* text = Util_GetResString(64999, 1);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("", text);
}

TEST(ResString, ProductNameComesFromResourceInf)
{
    CTempProgramFolder folder("[Default]\r\nTitle=Quill Test\r\n");
    EXPECT_EQ(Expanded(IDS_INFO_CAPTION, "Quill Test"), Util_GetResString(IDS_INFO_CAPTION, 1));
    char text[64] = "$(QPNAME) says $(QPNAME)";
    EXPECT_EQ(1, Util_ExpandProductName(text, sizeof(text)));
    EXPECT_STREQ("Quill Test says Quill Test", text);
    char small[10] = "$(QPNAME)";
    Util_ExpandProductName(small, 8);
    EXPECT_STREQ("Quill T", small) << "cut at the buffer";
}

TEST(ResString, ProductNameDefaultsToText375)
{
    CTempProgramFolder folder;
    char title[40];
    Skin_GetTitle(title, sizeof(title));
    EXPECT_STREQ(Util_GetResString(IDS_PRODUCT_TITLE, 0), title);
    EXPECT_EQ(Expanded(IDS_INFO_CAPTION, title), Util_GetResString(IDS_INFO_CAPTION, 1));
}

int NotOwnEdition(void)
{
    return 0;
}

TEST(ResString, EditionWordOnlyInTheOwnEdition)
{
    const std::string word = Util_GetResString(IDS_EDITION_WORD, 0);
    const std::string own = Util_GetResString(IDS_EDITION_WORD_OWN, 0);
    ASSERT_FALSE(word.empty());
    char text[64];
    snprintf(text, sizeof(text), "a %s b %s", word.c_str(), word.c_str());
    Util_ApplyEditionWord(text, sizeof(text));
    EXPECT_EQ("a " + own + " b " + own, text);

    SERVICELINK link = {};
    link.IsOwnEdition = NotOwnEdition;
    ServiceLink_Install(&link);
    snprintf(text, sizeof(text), "a %s", word.c_str());
    Util_ApplyEditionWord(text, sizeof(text));
    EXPECT_EQ("a " + word, text) << "a partner edition keeps the word";
    ServiceLink_Install(nullptr);
}

TEST(ResString, EditionNames)
{
    struct Case {
        const char* ResourceInf;
        const char* Name;
        int Vrel;
    };
    const Case cases[] = {
        {"[Default]\r\nName=vrel\r\nVersion=Other\r\n", "vrel", 1},
        {"[Default]\r\nName=\r\nVersion=VREL\r\n", "VREL", 1},
        {"[Default]\r\nName=Partner\r\n", "Partner", 0},
        {"[Default]\r\nName=0123456789012345678901234567890123456789XYZ\r\n",
         "012345678901234567890123456789012345678", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder(c.ResourceInf);
        char name[40];
        EXPECT_EQ(c.Name[0], Skin_GetEditionName(name, sizeof(name))) << c.ResourceInf;
        EXPECT_STREQ(c.Name, name) << c.ResourceInf;
        EXPECT_EQ(c.Vrel, Config_IsVrelEdition()) << c.ResourceInf;
    }
}

TEST(ResString, WindowTextGetsTheProductName)
{
    CTempProgramFolder folder("[Default]\r\nTitle=Quill Test\r\n");
    HWND window = CreateWindowA("STATIC", "About $(QPNAME)", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    Util_ExpandWindowText(window);
    char text[64];
    GetWindowTextA(window, text, sizeof(text));
    EXPECT_STREQ("About Quill Test", text);
    DestroyWindow(window);
}

// The Korean interface counts one in the year of birth.
TEST(ResString, AgeFollowsTheInterfaceLanguage)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    ASSERT_STREQ("Korean", Util_GetResString(IDS_UI_LANGUAGE, 1));
    EXPECT_EQ(1, Util_AgeFromDate(now.wYear, 12, 31));
    EXPECT_EQ(11, Util_AgeFromBirthText(std::to_string(now.wYear - 10).c_str()));
}

}  // namespace
