// The font colour popup clicked as a user would: a colour button takes
// that colour and saves it, a click outside or Cancel changes nothing, and
// the popup holds the mouse until then.
#include <gtest/gtest.h>

#include "ChatLook.h"
#include "ChatSettings.h"
#include "ColourPalette.h"
#include "RoomChatIds.h"
#include "SkinRes.h"
#include "TempIni.h"

#include <string>

namespace {

const COLORREF kStart = RGB(1, 2, 3);

// Handles what the popup posted to itself; false when it is still open
// after everything queued was handled.
bool Closed(HWND popup)
{
    MSG message;
    for (int i = 0; i < 100 && IsWindow(popup); ++i) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return !IsWindow(popup);
}

// The centre of a button of the popup, in the popup's client coordinates.
LPARAM CentreOf(HWND popup, int id)
{
    RECT rect;
    GetWindowRect(GetDlgItem(popup, id), &rect);
    POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(popup, &centre);
    return MAKELPARAM(centre.x, centre.y);
}

struct ClickCase {
    const char* Name;
    int Button;  // 0: outside the popup
    UINT Message;
    COLORREF Expected;
    bool Saved;
};

TEST(ColourPalette, AClickPicksAColourOrLeavesItAsItWas)
{
    ChatLook_SetModules(GetModuleHandleA(nullptr), GetResourceHandle());
    const ClickCase cases[] = {
        {"first colour", IDC_PALETTE_FIRST, WM_LBUTTONUP, RGB(0, 0, 0), true},
        {"dark red", IDC_PALETTE_FIRST + 3, WM_LBUTTONUP, RGB(0x80, 0, 0), true},
        {"light green, right button", IDC_PALETTE_FIRST + 7, WM_RBUTTONUP, RGB(0, 0xDA, 0), true},
        {"magenta", IDC_PALETTE_FIRST + 14, WM_LBUTTONUP, RGB(0xFF, 0, 0xFF), true},
        {"cancel", IDCANCEL, WM_LBUTTONUP, kStart, false},
        {"outside", 0, WM_LBUTTONUP, kStart, false},
    };
    HWND room = CreateWindowExA(0, "STATIC", "room", WS_POPUP, 200, 200, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, 10, 10, 24, 24, room, nullptr, nullptr,
                                  nullptr);
    for (const ClickCase& c : cases) {
        // What the file holds before differs from every colour of the popup.
        CTempIni ini("[ChatFontSet]\nFontSize=10\nFontColor=12345\n");
        CChatSettings settings(ini.Path());
        settings.Load();
        settings.Values().FontColor = kStart;
        HWND popup = ColourPalette_Open(room, button, &settings);
        ASSERT_NE(nullptr, popup) << c.Name;
        EXPECT_EQ(popup, GetCapture()) << c.Name << ": the popup holds the mouse";
        RECT below;
        GetWindowRect(button, &below);
        RECT at;
        GetWindowRect(popup, &at);
        EXPECT_EQ(below.left, at.left) << c.Name;
        EXPECT_EQ(below.bottom, at.top) << c.Name;
        const LPARAM point = c.Button ? CentreOf(popup, c.Button) : MAKELPARAM(-5, -5);
        SendMessageA(popup, c.Message, 0, point);
        ASSERT_TRUE(Closed(popup)) << c.Name;
        EXPECT_NE(popup, GetCapture()) << c.Name;
        EXPECT_EQ(c.Expected, settings.Values().FontColor) << c.Name;
        CChatSettings reread(ini.Path());
        reread.Load();
        EXPECT_EQ(c.Saved, reread.Values().FontColor == c.Expected) << c.Name << ": saved";
    }
    DestroyWindow(room);
}

}  // namespace
