// The news Ticker: a bar at the bottom of the screen laid out from the
// skin's SKIN:TICKER items, whose banner shows the ticker news.
#include "Ticker.h"

#include "AdLog.h"
#include "AniGifWnd.h"
#include "CommandMenus.h"
#include "DrawingButton.h"
#include "DrawingPalette.h"
#include "LogFile.h"
#include "LoginSteps.h"
#include "MainMessages.h"
#include "MainState.h"
#include "MainWindowInternal.h"
#include "MainWndIds.h"
#include "RdfCommand.h"
#include "SkinColors.h"
#include "SkinItems.h"
#include "SkinLayout.h"
#include "WindowLook.h"
#include "rdflib.h"

#include <shellapi.h>

#include <new>

namespace {

const char kClassName[] = "Ticker";
const int kBannerId = 40335;
const int kSearchBoxId = 40370;
const UINT kTickerOpen = 40333;
const UINT kClose = 40006;
const UINT kSearch = 40372;
const UINT kLogo = 40465;
const UINT kSearchIndex = 40476;
const UINT kSearchIndexReply = 40478;
const UINT kClicked = 40361;
const UINT kShown = 40362;

HWND g_Ticker;
SkinItem* g_Items;
int g_ItemCount;
bool g_LayoutLoaded;
bool g_ClassRegistered;
int g_Docking;
// Made on first use and kept for the run, like the layout.
CAniGifWnd* g_Banner;

void CreateItems(HWND ticker)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(nullptr));
    for (int i = 0; i < g_ItemCount; ++i) {
        SkinItem& item = g_Items[i];
        item.Window = nullptr;
        if (Skin_ItemKind(&item) == SKIN_KIND_CONTROL) {
            if (item.CmdID == kBannerId) {
                if (CAniGifWnd* banner = Ticker_GetBanner()) {
                    banner->SetPalette(Util_GetPalette());
                    item.Window = banner->Create(ticker, 0, 0, 0, 0, kBannerId, 0);
                }
            } else if (item.CmdID == kSearchBoxId) {
                item.Window = Main_CreateSearchEdit(ticker, nullptr, 0);
            }
        } else {
            Look_CreateSkinControl(ticker, instance, &item, nullptr);
        }
        if (item.Window)
            SendMessageA(item.Window, WM_SETFONT, reinterpret_cast<WPARAM>(Util_GetGuiFont()), 0);
    }
}

void Erase(HWND ticker, HDC dc)
{
    RECT client;
    GetClientRect(ticker, &client);
    HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, Skin_GetMainBkColor(0xE8E9DF)));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    Look_PaintSkinItems(ticker, dc, g_Items, g_ItemCount);
}

void OnCommand(HWND ticker, WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    switch (id) {
    case kClose:
        Ticker_Show(0);
        break;
    case kBannerId:
        Cmd_RunRdfCommand(Main_RecordParam<RDF_Resource>(lParam));
        break;
    case kClicked:
        if (RDF_Resource banner = Main_RecordParam<RDF_Resource>(lParam))
            Main_CountAdClicked(banner);
        break;
    case kShown:
        if (RDF_Resource banner = Main_RecordParam<RDF_Resource>(lParam))
            Main_CountAdShown(banner);
        break;
    case kSearch:
        Main_RunSearch(ticker);
        break;
    case kLogo:
        Main_ShowButtonMenu(ticker, kLogo, "MENU:TICKER", 0);
        break;
    case kSearchIndex:
    case kSearchIndexReply:
        Main_ChooseSearchIndex(ticker, id, lParam);
        break;
    default:
        if (HWND main = Main_GetWindow())
            PostMessageA(main, WM_COMMAND, wParam, lParam);
        break;
    }
}

LRESULT CALLBACK TickerProc(HWND ticker, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateItems(ticker);
        Main_SendStockBanners(ticker);
        return 0;
    case WM_SIZE:
        Look_LayoutSkinControls(ticker, g_Items, g_ItemCount, LOWORD(lParam), HIWORD(lParam));
        for (int i = 0; i < g_ItemCount; ++i)
            if (g_Items[i].Window)
                ShowWindow(g_Items[i].Window, SW_SHOW);
        return 0;
    case WM_ERASEBKGND:
        Erase(ticker, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMaxSize = {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
        info->ptMaxPosition = {0, 0};
        info->ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        const LRESULT result = DefWindowProcA(ticker, message, wParam, lParam);
        APPBARDATA data = {};
        data.cbSize = sizeof data;
        data.hWnd = ticker;
        SHAppBarMessage(ABM_WINDOWPOSCHANGED, &data);
        return result;
    }
    case WM_DRAWITEM:
        Util_DrawPushButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLOREDIT: {
        HWND edit = reinterpret_cast<HWND>(lParam);
        if (GetDlgCtrlID(edit) != kSearchBoxId)
            break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetFocus() == edit ? RGB(0, 0, 0) : RGB(0xC0, 0xC0, 0xC0));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_COMMAND:
        OnCommand(ticker, wParam, lParam);
        return 0;
    case WM_DESTROY:
        g_LogFile.Printf("Ticker closed\n");
        if (ticker == g_Ticker)
            g_Ticker = nullptr;
        for (int i = 0; i < g_ItemCount; ++i)
            g_Items[i].Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(ticker, message, wParam, lParam);
}

bool RegisterOnce(HINSTANCE instance)
{
    if (g_ClassRegistered)
        return true;
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TickerProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    g_ClassRegistered = RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return g_ClassRegistered;
}

void TellMainOpen()
{
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_COMMAND, kTickerOpen, 0);
}

}  // namespace

HWND Ticker_Show(int on)
{
    if (!on) {
        if (g_Ticker) {
            Ticker_RemoveAppBar(g_Ticker);
            HWND ticker = g_Ticker;
            g_Ticker = nullptr;
            DestroyWindow(ticker);
        }
        return nullptr;
    }
    if (!g_LayoutLoaded) {
        g_ItemCount = Skin_LoadTickerLayout(&g_Items);
        g_LayoutLoaded = true;
    }
    if (g_Ticker) {
        TellMainOpen();
        return g_Ticker;
    }
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(nullptr));
    if (!RegisterOnce(instance))
        return nullptr;
    g_Ticker = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_DLGFRAME, 0, 1, 0, 1,
                               Main_GetOwnerDialog(), nullptr, instance, nullptr);
    if (!g_Ticker)
        return nullptr;
    g_LogFile.Printf("Ticker opened\n");
    Ticker_RegisterAppBar(g_Ticker);
    Ticker_DockBar(g_Ticker, kTickerHeight, &g_Docking);
    TellMainOpen();
    return g_Ticker;
}

HWND Ticker_GetWindow(void)
{
    return g_Ticker;
}

CAniGifWnd* Ticker_GetBanner(void)
{
    if (!g_Banner)
        g_Banner = new (std::nothrow) CAniGifWnd;
    return g_Banner;
}
