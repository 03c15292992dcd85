// The macro list beside a room, used as a user would: it lists every macro
// with its key, a double click hands the macro to the room and leaves the
// list open, "MacroChanged" reloads it, and closing it tells the room.
#include <gtest/gtest.h>

#include "ChatFolders.h"
#include "ChatLook.h"
#include "ChatSettings.h"
#include "DriverList.h"
#include "MacroList.h"
#include "PumpMessages.h"
#include "RoomChatIds.h"
#include "RoomIds.h"
#include "SkinRes.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the room window was told.
std::vector<std::string> g_appended;
std::vector<WPARAM> g_closed;
int g_options;

LRESULT CALLBACK RoomProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRoomMsgAppendMacro)
        g_appended.push_back(reinterpret_cast<const char*>(lParam));
    else if (message == kRoomMsgToolClosed)
        g_closed.push_back(wParam);
    else if (message == WM_COMMAND && LOWORD(wParam) == IDC_MACRO_OPTIONS)
        ++g_options;
    return DefWindowProcA(window, message, wParam, lParam);
}

class MacroListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChatLook_SetModules(GetModuleHandleA(nullptr), GetResourceHandle());
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        char name[MAX_PATH];
        GetTempFileNameA(temp, "mlt", 0, name);
        DeleteFileA(name);
        m_folder = name;
        CreateDirectoryA(m_folder.c_str(), nullptr);
        WriteSettings("[ChatMacroSet]\nMacro_0=hello there\nAbb_0=hi\nMacro_1=bye now\nHK_1=4657\n");
        ChatFolder_Override(m_folder.c_str(), m_folder.c_str());
        ChatSettings_Create();
        g_appended.clear();
        g_closed.clear();
        g_options = 0;
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = RoomProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MacroListTestRoom";
        RegisterClassA(&windowClass);
        m_room = CreateWindowExA(0, "MacroListTestRoom", "room", WS_POPUP | WS_VISIBLE, 500, 100, 300, 400, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(m_room);
        ChatSettings_Destroy();
        ChatFolder_Override(nullptr, nullptr);
        DeleteFileA((m_folder + "\\chatset.ini").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    void WriteSettings(const char* text)
    {
        FILE* file = fopen((m_folder + "\\chatset.ini").c_str(), "wb");
        fputs(text, file);
        fclose(file);
    }

    // Each row as its key and text.
    static std::vector<std::string> Rows(HWND list)
    {
        std::vector<std::vector<std::string>> cells;
        EXPECT_EQ(1, Drive_ReadList(list, 3, &cells));
        std::vector<std::string> rows;
        for (const auto& row : cells)
            rows.push_back(row[1] + "=" + row[2]);
        return rows;
    }

    std::string m_folder;
    HWND m_room = nullptr;
};

TEST_F(MacroListFixture, ListsTheMacrosAndHandsAChosenOneToTheRoom)
{
    HWND dialog = MacroList_Open(m_room);
    ASSERT_NE(nullptr, dialog);
    HWND list = GetDlgItem(dialog, IDC_MACRO_LIST);
    const std::vector<std::string> expected = {"hi=hello there", "Alt+1=bye now"};
    EXPECT_EQ(expected, Rows(list));
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = 1;
    ListView_GetItem(list, &item);
    EXPECT_EQ(1, item.iImage) << "a hot key shows the hot-key icon";

    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = IDC_MACRO_LIST;
    click.hdr.code = NM_DBLCLK;
    click.iItem = 1;
    SendMessageA(dialog, WM_NOTIFY, IDC_MACRO_LIST, reinterpret_cast<LPARAM>(&click));
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    const std::vector<std::string> appended = {"bye now", "hello there"};
    EXPECT_EQ(appended, g_appended);
    EXPECT_TRUE(IsWindow(dialog)) << "the list stays open";

    SendMessageA(dialog, WM_COMMAND, IDC_MACRO_OPTIONS, 0);
    EXPECT_EQ(1, g_options) << "the options button asks the room";

    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(std::vector<WPARAM>{1}, g_closed) << "the room hears that its macro list closed";
}

TEST_F(MacroListFixture, MacroChangedReloadsTheList)
{
    HWND dialog = MacroList_Open(m_room);
    ASSERT_NE(nullptr, dialog);
    WriteSettings("[ChatMacroSet]\nMacro_0=fresh text\nAbb_0=fr\n");
    SendMessageA(dialog, RegisterWindowMessageA("MacroChanged"), 0, 0);
    const std::vector<std::string> expected = {"fr=fresh text"};
    EXPECT_EQ(expected, Rows(GetDlgItem(dialog, IDC_MACRO_LIST)));
    DestroyWindow(dialog);
}

}  // namespace
