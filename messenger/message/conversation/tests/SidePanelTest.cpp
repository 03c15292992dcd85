// The chat macros and images in a conversation window: abbreviations
// expanded before sending, hot keys, and the two side panels.
#include "MsgWindowsFixture.h"

#include "ConversationWindow.h"
#include "DriverList.h"
#include "MainState.h"
#include "MsgFontIds.h"
#include "ResString.h"
#include "RoomChatIds.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using SidePanelTest = MsgWindowsTest;

struct PanelFind {
    int ControlId;
    HWND Found;
};

BOOL CALLBACK FindPanel(HWND window, LPARAM data)
{
    auto* find = reinterpret_cast<PanelFind*>(data);
    if (IsWindowVisible(window) && GetDlgItem(window, find->ControlId))
        find->Found = window;
    return find->Found ? FALSE : TRUE;
}

// The visible panel of this thread with the control: 6062 the macro
// list, 6088 the image groups.
HWND Panel(int controlId)
{
    PanelFind find = {controlId, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindPanel, reinterpret_cast<LPARAM>(&find));
    return find.Found;
}

// Each row of the macro list as its key and its text.
std::vector<std::vector<std::string>> Macros(HWND list)
{
    std::vector<std::vector<std::string>> rows;
    EXPECT_EQ(1, Drive_ReadList(list, 3, &rows));
    for (auto& row : rows)
        row.erase(row.begin());
    return rows;
}

TEST_F(SidePanelTest, AbbreviationsAreExpandedOnceBeforeSending)
{
    const struct {
        const char* name;
        const char* macros;
        const char* typed;
        const char* sent;
        size_t boxes;
    } cases[] = {
        // The second macro holds the first one's abbreviation: expanded
        // once, it stays as it is for every recipient.
        {"two macros", "Macro_0=hello there\nAbb_0=/h\nMacro_1=say /h\nAbb_1=/s\n", "/h and /s",
         "hello there and say /h", 0},
        {"a macro holding its abbreviation", "Macro_0=x x\nAbb_0=x\n", "x", "x", 1},
    };
    for (const auto& c : cases) {
        Test_WriteFile(m_Folder->File("chatset.ini"), std::string("[ChatMacroSet]\n") + c.macros);
        s_Sent.clear();
        s_BoxTexts.clear();
        s_Delivers["bob@q.test"] = 0;
        HWND window = MsgWnd_OpenForBuddy("bob@q.test");
        ASSERT_TRUE(IsWindow(window)) << c.name;
        HWND input = GetDlgItem(window, IDC_MSG_INPUT);
        SetWindowTextA(input, c.typed);
        SendMessageA(window, WM_COMMAND, IDOK, 0);
        // The failed delivery keeps the text in the box and names bob.
        ASSERT_TRUE(Pump([&] { return IsWindowEnabled(GetDlgItem(window, IDOK)) && s_BoxTexts.size() > c.boxes; }))
            << c.name;
        ASSERT_EQ(1u, s_Sent.size()) << c.name;
        EXPECT_EQ(c.sent, s_Sent[0].Content) << c.name;
        EXPECT_EQ(c.sent, Text(input)) << c.name << ": the box shows what was sent";
        if (c.boxes)
            EXPECT_NE(std::string::npos, s_BoxTexts[0].find(Util_GetResString(2303, 1))) << c.name << ": " << s_BoxTexts[0];
        DestroyWindow(window);
    }
}

TEST_F(SidePanelTest, HotKeysInsertTheirMacroAtTheCaret)
{
    Test_WriteFile(m_Folder->File("chatset.ini"),
                   "[ChatMacroSet]\nMacro_0=alt one\nHK_0=4657\nMacro_1=ctrl two\nHK_1=4402\n");
    HWND window = MsgWnd_OpenForBuddy("bob@q.test");
    ASSERT_TRUE(IsWindow(window));
    HWND input = GetDlgItem(window, IDC_MSG_INPUT);
    SetWindowTextA(input, "> ");
    SendMessageA(input, EM_SETSEL, 2, 2);
    const LPARAM altHeld = 1 << 29;
    SendMessageA(input, WM_SYSKEYDOWN, '1', altHeld);
    EXPECT_EQ("> alt one", Text(input));
    SendMessageA(input, WM_SYSKEYDOWN, '5', altHeld);
    EXPECT_EQ("> alt one", Text(input)) << "a key without a macro inserts nothing";

    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE control = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(input, WM_KEYDOWN, '2', 0);
    keys[VK_CONTROL] = control;
    SetKeyboardState(keys);
    EXPECT_EQ("> alt onectrl two", Text(input));
    DestroyWindow(window);
}

TEST_F(SidePanelTest, PanelsDockBesideTheWindowOneAtATime)
{
    Main_RegisterMessages();
    Test_WriteFile(m_Folder->File("chatset.ini"),
                   "[ChatMacroSet]\nMacro_0=first macro\nAbb_0=/f\nMacro_1=second macro\nHK_1=4657\n");
    HWND window = MsgWnd_OpenForBuddy("bob@q.test");
    ASSERT_TRUE(IsWindow(window));
    SetWindowPos(window, nullptr, 300, 100, 420, 360, SWP_NOZORDER);
    HWND input = GetDlgItem(window, IDC_MSG_INPUT);
    SetWindowTextA(input, "");

    SendMessageA(window, WM_COMMAND, IDC_MSG_MACRO_PANEL, 0);
    HWND macros = Panel(IDC_MACRO_LIST);
    ASSERT_TRUE(macros) << "the macro switch opens the panel";
    RECT windowRect, panelRect;
    GetWindowRect(window, &windowRect);
    GetWindowRect(macros, &panelRect);
    EXPECT_EQ(windowRect.left, panelRect.right) << "left of the window, where there is room";
    EXPECT_EQ(windowRect.top, panelRect.top);
    EXPECT_EQ(windowRect.bottom, panelRect.bottom);

    HWND list = GetDlgItem(macros, IDC_MACRO_LIST);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"/f", "first macro"}, {"Alt+1", "second macro"}}), Macros(list));
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageA(macros, WM_COMMAND, IDOK, 0);
    EXPECT_EQ("second macro", Text(input));
    MSG queued;
    while (PeekMessageA(&queued, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&queued);
    EXPECT_EQ("second macro", Text(input)) << "inserted once";

    // Saved preferences reach an open panel.
    Test_WriteFile(m_Folder->File("chatset.ini"), "[ChatMacroSet]\nMacro_0=changed\nAbb_0=/c\n");
    SendMessageA(macros, Main_GetMacroChangedMessage(), 0, 0);
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"/c", "changed"}}), Macros(list));

    // The window moves; the panel follows.
    SetWindowPos(window, nullptr, 320, 140, 420, 360, SWP_NOZORDER);
    GetWindowRect(window, &windowRect);
    GetWindowRect(macros, &panelRect);
    EXPECT_EQ(windowRect.left, panelRect.right);
    EXPECT_EQ(windowRect.top, panelRect.top);

    // The image switch takes the macro panel's place, and closes its own.
    SendMessageA(window, WM_COMMAND, IDC_MSG_IMAGE_PANEL, 0);
    EXPECT_FALSE(IsWindow(macros));
    HWND images = Panel(IDC_EMOTICON_TREE);
    ASSERT_TRUE(images);
    SendMessageA(window, WM_COMMAND, IDC_MSG_IMAGE_PANEL, 0);
    EXPECT_FALSE(IsWindow(images));

    // A panel goes with its window.
    SendMessageA(window, WM_COMMAND, IDC_MSG_MACRO_PANEL, 0);
    macros = Panel(IDC_MACRO_LIST);
    ASSERT_TRUE(macros);
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(macros));
}

}  // namespace
