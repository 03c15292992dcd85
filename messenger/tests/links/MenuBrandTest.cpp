// The main menus from the language resources name the product, and the
// own edition's preferences menu offers its report, policy and notice pages.
#include "MainCmdIds.h"
#include "MenuBrand.h"
#include "ProgramLinks.h"
#include "SkinRes.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kPreferencesMenu = 3;

// "id text" per item from the home-page item on, "---" for a separator.
std::wstring DescribeFromHomePage(HMENU menu)
{
    std::wstring text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) {
            text += L"---\n";
            continue;
        }
        wchar_t label[128] = L"";
        GetMenuStringW(menu, static_cast<UINT>(i), label, 128, MF_BYPOSITION);
        text += std::to_wstring(GetMenuItemID(menu, i)) + L" " + label + L"\n";
    }
    const size_t home = text.find(L"40149 ");
    return home == std::wstring::npos ? text : text.substr(home);
}

TEST(MenuBrandTest, ThePreferencesMenuNamesTheProductAndOffersTheEditionsPages)
{
    Program_InstallLinks();
    const struct {
        const char* What;
        const char* Config;
        const wchar_t* Items;
    } cases[] = {
        {"no policy page, notices on by default", "",
         L"40149 Quill Home\n40568 Quill 공지 보기\n---\n40106 Quill 도움말\n40500 Quill 오류 신고\n---\n"
         L"40031 Quill 정보\n"},
        {"a policy page, no notices", "[Url]\r\nMsgrPolicy=http://policy.test/\r\n[Messenger]\r\nGetWelcome=0\r\n",
         L"40149 Quill Home\n---\n40106 Quill 도움말\n40500 Quill 오류 신고\n40538 Quill 이용 약관\n---\n"
         L"40031 Quill 정보\n"},
    };
    for (const auto& c : cases) {
        CTempProgramFolder folder("[Default]\r\nTitle=Quill\r\n");
        Test_WriteFile(folder.File("config.ini"), std::string("[Partner]\r\nHomePageTitle=Quill Home\r\n") + c.Config);
        HMENU root = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_MAIN_COMMAND_MENUS));
        ASSERT_NE(nullptr, root);
        HMENU menu = GetSubMenu(root, kPreferencesMenu);
        Skin_SetMenuBrandTexts(menu);
        Main_AddEditionPreferenceItems(menu);
        EXPECT_TRUE(DescribeFromHomePage(menu) == c.Items) << c.What;
        DestroyMenu(root);
    }
}

}  // namespace
