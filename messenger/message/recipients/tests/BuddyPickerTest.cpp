// The buddy picker: its menu offers the buddy tree and the search; the ids
// chosen in the search go into the owner's box, and a closed search
// changes nothing.
#include "BuddyPicker.h"

#include "LangResIds.h"
#include "MsgPickIds.h"
#include "MsgWindowsFixture.h"
#include "ResString.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

using BuddyPickerTest = MsgWindowsTest;

struct SearchCall {
    std::string Title;
    std::string Select;
    int Single;
    int Mode;
};
std::vector<SearchCall> g_Calls;
std::vector<std::string> g_Found;
int g_Confirm;

int RecordSearch(HWND, const char* title, const char* select, int single, int mode, std::vector<std::string>* ids)
{
    g_Calls.push_back({title, select, single, mode});
    *ids = g_Found;
    return g_Confirm;
}

const int kBox = 1234;

TEST_F(BuddyPickerTest, TheSearchFillsTheBoxOnlyWithWhatWasChosen)
{
    Msg_SetPickerSearch(RecordSearch);
    HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    HWND box = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 200, 20, owner, reinterpret_cast<HMENU>(kBox), nullptr,
                               nullptr);
    ASSERT_TRUE(owner && box);
    const struct {
        const char* Name;
        int Mode, Append, Confirm;
        std::vector<std::string> Found;
        const char* Expected;
        INT_PTR Result;
    } cases[] = {
        {"appended", 2, 1, 1, {"kim@q.test", "", "lee@q.test"}, "old kim@q.test lee@q.test", 1},
        {"in place of the text", 1, 0, 1, {"kim@q.test"}, "kim@q.test", 1},
        {"closed", 2, 1, 0, {"kim@q.test"}, "old", 0},
        {"nothing chosen", 2, 1, 1, {}, "old", 0},
    };
    for (const auto& c : cases) {
        g_Calls.clear();
        g_Found = c.Found;
        g_Confirm = c.Confirm;
        SetWindowTextA(box, "old");
        EXPECT_EQ(c.Result, Msg_ShowBuddyPicker(owner, kBox, 0, c.Append, c.Mode)) << c.Name;
        EXPECT_EQ(c.Expected, Text(box)) << c.Name;
        ASSERT_EQ(1u, g_Calls.size()) << c.Name << ": a search mode opens the search at once";
        EXPECT_EQ(Util_GetResString(IDS_MSG_PICK_TITLE, 0), g_Calls[0].Title) << c.Name;
        EXPECT_EQ(Util_GetResString(IDS_MSG_PICK_OK, 0), g_Calls[0].Select) << c.Name;
        EXPECT_EQ(1, g_Calls[0].Single) << c.Name;
        EXPECT_EQ(c.Mode, g_Calls[0].Mode) << c.Name;
    }
    DestroyWindow(owner);
    Msg_SetPickerSearch(nullptr);
}

TEST_F(BuddyPickerTest, TheMenuOffersTheBuddiesAndTheSearch)
{
    RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
    int first = 5;
    HMENU menu = Msg_BuildBuddyPopupMenu(&first, 0);
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(2, GetMenuItemCount(menu));
    EXPECT_NE(nullptr, GetSubMenu(menu, 0)) << "the buddy tree";
    EXPECT_EQ(static_cast<UINT>(IDM_MSG_PICK_SEARCH), GetMenuItemID(menu, 1));
    char text[128] = "";
    GetMenuStringA(menu, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(Util_GetResString(IDS_MSG_PICK_SEARCH, 0), std::string(text));
    DestroyMenu(menu);
}

}  // namespace
