// The edition's texts from resource.inf and config.ini, with their defaults
// in both kinds of edition.
#include "SkinBranding.h"
#include "SkinAppIcon.h"

#include "LangResIds.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "SessionLink.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* g_NickName = "";
const char* g_LoginId = "";

void InstallEdition(bool own)
{
    SERVICELINK link = {};
    link.IsOwnEdition = own ? [] { return 1; } : [] { return 0; };
    ServiceLink_Install(&link);
}

void InstallSession(const char* nickName, const char* loginId)
{
    g_NickName = nickName;
    g_LoginId = loginId;
    SESSIONLINK link = {};
    link.GetNickName = [] { return g_NickName; };
    link.GetLoginId = [] { return g_LoginId; };
    link.GetPassword = [] { return "secret"; };
    SessionLink_Install(&link);
}

std::string Read(size_t (*reader)(char*, size_t), size_t size = 300)
{
    std::string buffer(size, 'x');
    const size_t length = reader(&buffer[0], buffer.size());
    EXPECT_EQ(strlen(buffer.c_str()), length) << "the length returned is the length copied";
    return buffer.c_str();
}

class SkinBranding : public ::testing::Test {
protected:
    void TearDown() override
    {
        ServiceLink_Install(nullptr);
        SessionLink_Install(nullptr);
    }
};

TEST_F(SkinBranding, ResourceInfTextsOfAnEdition)
{
    CTempProgramFolder folder("[Default]\r\nTitle=TestQuill\r\nLanguage=Korean\r\nMyMemo=3\r\n"
                              "LoginIDText=Member ID\r\nShowID=$(NICKNAME) at $(ID)$(PASSWORD)\r\n"
                              "[Application]\r\nDialupAllowed=1\r\nMessenger=PartnerMsgr\r\nUpgrader=PartnerUpd\r\n");
    InstallEdition(true);
    InstallSession("Nick", "nick7");
    EXPECT_EQ("Korean", Read(Skin_GetLanguage));
    EXPECT_EQ(3, Skin_GetMyMemo());
    EXPECT_EQ("", Read(Skin_GetLoginIdText)) << "read only when a skin is set";
    EXPECT_EQ("Nick at nick7", Read(Skin_GetShowId)) << "the password never shows on screen";
    EXPECT_EQ(1, Skin_IsDialupAllowed());
    EXPECT_STREQ("PartnerMsgr", Skin_GetAppClassName());
    EXPECT_STREQ("PartnerUpd", Skin_GetUpgraderName());
    EXPECT_EQ(std::string("TestQuill - ") + Util_GetResString(IDS_LOGIN_TITLE_SUFFIX, 1), Read(Skin_GetLoginTitle));
    EXPECT_STRNE("", Util_GetResString(IDS_LOGIN_TITLE_SUFFIX, 1));
}

TEST_F(SkinBranding, LoginIdTextNeedsASkin)
{
    CTempProgramFolder folder("[Default]\r\nLoginIDText=Member ID\r\n");
    // The skin folder is resolved once; it is set before the first look.
    Util_WriteDefaultString("SkinDir", "skin");
    EXPECT_EQ("Member ID", Read(Skin_GetLoginIdText));
}

TEST_F(SkinBranding, ResourceInfDefaultsByEdition)
{
    struct Case {
        const char* Name;
        bool Own;
        const char* NickName;
        const char* LoginId;
        int Dialup;
        const char* ShowId;
    };
    const Case cases[] = {
        {"own edition shows the nickname", true, "Nick", "nick7", 0, "Nick"},
        {"own edition without a nickname", true, "", "nick7", 0, "nick7"},
        {"other editions show the login id", false, "Nick", "nick7", 1, "nick7"},
        {"nobody logged in", false, "", "", 1, ""},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        InstallEdition(c.Own);
        InstallSession(c.NickName, c.LoginId);
        EXPECT_EQ("", Read(Skin_GetLanguage)) << c.Name;
        EXPECT_EQ(0, Skin_GetMyMemo()) << c.Name;
        EXPECT_EQ(c.Dialup, Skin_IsDialupAllowed()) << c.Name;
        EXPECT_EQ(c.ShowId, Read(Skin_GetShowId)) << c.Name;
        EXPECT_STREQ("Quill", Skin_GetAppClassName()) << c.Name;
        EXPECT_STREQ("KeloUpd", Skin_GetUpgraderName()) << c.Name;
    }
}

int IconWidth(HICON icon)
{
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap = {};
    GetObject(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST_F(SkinBranding, ProductNameAndApplicationIcons)
{
    {
        CTempProgramFolder folder("[Default]\r\nTitle=TestQuill\r\n");
        EXPECT_EQ("TestQuill", Read(Skin_GetProductName));
    }
    CTempProgramFolder folder;
    EXPECT_EQ(Util_GetResString(IDS_PRODUCT_TITLE, 0), Read(Skin_GetProductName));
    EXPECT_STRNE("", Util_GetResString(IDS_PRODUCT_TITLE, 0));
    EXPECT_EQ(32, IconWidth(Skin_GetAppIcon()));
    EXPECT_EQ(16, IconWidth(Skin_GetAppIconSM()));

    // The title-bar icon lands in the caption's corner of a white canvas.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 40, 24);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, canvas);
    RECT all = {0, 0, 40, 24};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(1, Skin_DrawTitleBarIcon(dc));
    int drawn = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            drawn += GetPixel(dc, x, y) != RGB(255, 255, 255);
    EXPECT_GT(drawn, 16) << "pixels of the title-bar icon";
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
}

TEST_F(SkinBranding, TextsAreCutToTheirRoom)
{
    const std::string longValue(60, 'L');
    CTempProgramFolder folder("[Default]\r\nLanguage=" + longValue + "\r\n[Application]\r\nMessenger=" +
                              std::string(300, 'M') + "\r\n");
    EXPECT_EQ(std::string(40, 'L'), Read(Skin_GetLanguage)) << "resource.inf texts hold 40 characters";
    EXPECT_EQ("LLLL", Read(Skin_GetLanguage, 5)) << "never more than the caller's buffer";
    EXPECT_EQ(std::string(255, 'M'), Skin_GetAppClassName());
    char none[1] = {'x'};
    EXPECT_EQ(0u, Skin_GetLanguage(none, 0));
    EXPECT_EQ('x', none[0]) << "a buffer of no size is not written";
}

TEST_F(SkinBranding, ConfigTextsAndTheirDefaults)
{
    const std::string base = Util_GetResString(IDS_DEFAULT_SERVICE_BASE, 0);
    {
        CTempProgramFolder folder("[Default]\r\nTitle=TestQuill\r\n");
        EXPECT_EQ(base + "/", Read(Skin_GetHomePage));
        EXPECT_EQ(base + "/download/", Read(Skin_GetDownloadUrl));
        EXPECT_EQ(base + "/search/servlet/DirSearch?q=", Read(Skin_GetSearchEngine));
        EXPECT_EQ(std::string("TestQuill ") + Util_GetResString(IDS_HOME_PAGE_WORD, 1), Read(Skin_GetHomePageTitle));
        EXPECT_EQ(Util_GetResString(IDS_SEARCH_TITLE, 1), Read(Skin_GetSearchTitle));
        EXPECT_STRNE("", Util_GetResString(IDS_SEARCH_TITLE, 1));
        EXPECT_EQ(2, Skin_GetAuthUrlType());
    }
    CTempProgramFolder folder("[Default]\r\nTitle=TestQuill\r\n");
    Test_WriteFile(folder.File("config.ini"),
                   "[URL]\r\nHomePage=http://partner.test/\r\nDownload=http://partner.test/get\r\n"
                   "SearchEngine=http://find.test/?q=\r\n[Partner]\r\nHomePageTitle=Partner Home\r\n"
                   "[String]\r\nSearchTitle=Find\r\n[Option]\r\nAuthURLType=5\r\n");
    EXPECT_EQ("http://partner.test/", Read(Skin_GetHomePage));
    EXPECT_EQ("http://partner.test/get", Read(Skin_GetDownloadUrl));
    EXPECT_EQ("http://find.test/?q=", Read(Skin_GetSearchEngine));
    EXPECT_EQ("Partner Home", Read(Skin_GetHomePageTitle));
    EXPECT_EQ("Find", Read(Skin_GetSearchTitle));
    EXPECT_EQ(5, Skin_GetAuthUrlType());
    EXPECT_EQ("http://pa", Read(Skin_GetHomePage, 10)) << "cut to the caller's buffer";
}

TEST_F(SkinBranding, SecurePeerModeFromServiceOrUser)
{
    struct Case {
        const char* Config;  // null: no key
        const char* Option;  // null: no user option
        int Expected;
    };
    const Case cases[] = {
        {nullptr, "0", 1}, {"1", "0", 1}, {"0", "0", 0}, {"0", "1", 1}, {"2", "0", 0}, {"0", nullptr, 1},
    };
    for (const Case& c : cases) {
        CTempProgramFolder folder;
        if (c.Config)
            Test_WriteFile(folder.File("config.ini"), std::string("[Option]\r\nSecureP2PMode=") + c.Config + "\r\n");
        if (c.Option)
            Util_WriteIniString("OPTION", "SecureP2PMode", c.Option);
        EXPECT_EQ(c.Expected, Skin_IsSecureP2PMode())
            << "config " << (c.Config ? c.Config : "(none)") << ", option " << (c.Option ? c.Option : "(none)");
    }
}

} // namespace
