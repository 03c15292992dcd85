#include "MainWindowInternal.h"
#include "MainWndFixture.h"

#include "SkinBranding.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<LPARAM> g_Searches;
WNDPROC g_MainProc;

// Keeps the search command from opening a browser; records who sent it.
LRESULT CALLBACK RecordSearch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == MAINCTL_SEARCH_BUTTON) {
        g_Searches.push_back(lParam);
        return 1;
    }
    return CallWindowProcA(g_MainProc, window, message, wParam, lParam);
}

class SearchEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_Main.Window());
        m_Edit = m_Main.Control(MAINCTL_SEARCH_EDIT);
        ASSERT_NE(nullptr, m_Edit);
        g_Searches.clear();
        g_MainProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_Main.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordSearch)));
        char hint[512] = "";
        Skin_GetSearchTitle(hint, sizeof(hint));
        m_Hint = hint;
        ASSERT_FALSE(m_Hint.empty());
    }
    void TearDown() override
    {
        SetWindowLongPtrA(m_Main.Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_MainProc));
    }

    std::string Text() const
    {
        char text[512] = "";
        GetWindowTextA(m_Edit, text, sizeof(text));
        return text;
    }

    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p) {
            SendMessageA(m_Edit, WM_KEYDOWN, static_cast<WPARAM>(toupper(*p)), 0);
            SendMessageA(m_Edit, WM_CHAR, static_cast<WPARAM>(*p), 0);
            SendMessageA(m_Edit, WM_KEYUP, static_cast<WPARAM>(toupper(*p)), 0);
        }
    }

    void PressEnter()
    {
        SendMessageA(m_Edit, WM_KEYDOWN, VK_RETURN, 0);
        SendMessageA(m_Edit, WM_CHAR, '\r', 0);
        SendMessageA(m_Edit, WM_KEYUP, VK_RETURN, 0);
    }

    CMainWindowFixture m_Main;
    HWND m_Edit = nullptr;
    std::string m_Hint;
};

TEST_F(SearchEditTest, TheHintShowsWhileTheFocusIsElsewhere)
{
    EXPECT_EQ(m_Hint, Text()) << "the box starts with the hint";
    SetFocus(m_Edit);
    EXPECT_EQ("", Text()) << "focus empties the box";
    Type("abc");
    SetFocus(m_Main.Window());
    EXPECT_EQ(m_Hint, Text()) << "leaving restores the hint";
}

TEST_F(SearchEditTest, EnterRightAfterClickingInDoesNotSearch)
{
    SetFocus(m_Edit);
    PressEnter();
    PressEnter();
    EXPECT_TRUE(g_Searches.empty()) << "searches sent: " << g_Searches.size();
}

TEST_F(SearchEditTest, TypedTextAndEnterSendsTheSearchCommandOnce)
{
    SetFocus(m_Edit);
    Type("quill");
    EXPECT_EQ("quill", Text());
    PressEnter();
    ASSERT_EQ(1u, g_Searches.size());
    EXPECT_EQ(reinterpret_cast<LPARAM>(m_Edit), g_Searches[0]) << "sent by the search box";
    EXPECT_EQ("quill", Text()) << "Enter adds no line end";
}

TEST_F(SearchEditTest, TypingBackTheHintIsNoSearch)
{
    SetFocus(m_Edit);
    SetWindowTextA(m_Edit, m_Hint.c_str());
    Type("");
    SendMessageA(m_Edit, WM_KEYDOWN, VK_END, 0);
    PressEnter();
    EXPECT_TRUE(g_Searches.empty());
}

TEST_F(SearchEditTest, LeavingForTheSearchButtonKeepsTheText)
{
    HWND button = m_Main.Control(MAINCTL_SEARCH_BUTTON);
    ASSERT_NE(nullptr, button) << "the skin's search button";
    SetFocus(m_Edit);
    Type("kept");
    SetFocus(button);
    EXPECT_EQ("kept", Text());
}

TEST_F(SearchEditTest, AChosenSearchIndexBecomesTheHintAndTheAddress)
{
    const std::string before = Main_GetSearchEngine(m_Main.Window());
    ASSERT_FALSE(before.empty()) << "the skin's search box has an address";
    EXPECT_EQ(0, Main_SetSearchIndex(m_Main.Window(), "Nothing", "", 1)) << "an index without an address";
    EXPECT_EQ(before, Main_GetSearchEngine(m_Main.Window()));

    ASSERT_EQ(1, Main_SetSearchIndex(m_Main.Window(), "News", "http://find.test/news?q=", 0));
    EXPECT_EQ("http://find.test/news?q=", Main_GetSearchEngine(m_Main.Window()));
    EXPECT_EQ("News", Text()) << "the index's title is the hint";
    char label[64] = "";
    GetWindowTextA(m_Main.Control(MAINCTL_SEARCH_BUTTON), label, sizeof label);
    EXPECT_STREQ("News", label);
    SetFocus(m_Edit);
    EXPECT_EQ("", Text());
    SetFocus(m_Main.Window());
    EXPECT_EQ("News", Text()) << "the new hint comes back when the box is left";
}

// The menu's own loop runs thread timers: the timer picks the second item
// of the popup once it shows.
bool g_Picked;
void CALLBACK PickSecondItem(HWND, UINT, UINT_PTR, DWORD)
{
    HWND popup = FindWindowA("#32768", nullptr);
    if (g_Picked || !popup || !IsWindowVisible(popup))
        return;
    g_Picked = true;
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        PostMessageA(popup, WM_KEYDOWN, key, 0);
}

TEST_F(SearchEditTest, TheSearchMenuPutsTheChosenSearchIntoTheBox)
{
    RDF_Resource menu = RDF_GetResource(RDFLib_GetDB(), "QP:SearchMenu", 1);
    RDF_RemoveChildren(menu);
    const char* searches[][3] = {{"Web", "http://find.test/web?q=", "Search the web"},
                                 {"People", "http://find.test/people?q=", nullptr}};
    for (const auto& search : searches) {
        RDF_Resource item = RDF_GetResource(RDFLib_GetDB(), search[1], 1);
        RDF_SetProperty(item, "name", search[0]);
        RDF_SetProperty(item, "url", search[1]);
        if (search[2])
            RDF_SetProperty(item, "GuideText", search[2]);
        RDF_AppendChild(menu, item);
    }
    g_Picked = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, PickSecondItem);
    SendMessageA(m_Main.Window(), WM_COMMAND, MAINCTL_SEARCH_INDEX, 0);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_Picked) << "no menu showed";
    EXPECT_EQ("http://find.test/people?q=", Main_GetSearchEngine(m_Main.Window()));
    EXPECT_EQ(m_Edit, GetFocus()) << "the box takes the focus";
    SetFocus(m_Main.Window());
    EXPECT_EQ("", Text()) << "a search without a guide text leaves the hint empty";
    EXPECT_EQ(1, Main_SetSearchGuide(m_Main.Window(), "Search the web", "http://find.test/web?q="));
    EXPECT_EQ("Search the web", Text());
}

} // namespace
