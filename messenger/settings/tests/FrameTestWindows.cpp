#include "FrameTestWindows.h"

#include "SkinnedFrame.h"

#include <string.h>

namespace {

const char kFrameClass[] = "QuillFrameTest";

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

void Align(std::vector<WORD>& words)
{
    if (words.size() % 2)
        words.push_back(0);
}

} // namespace

HWND Test_CreateFrame(int width, int height)
{
    static bool registered;
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = FrameProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kFrameClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    HWND window = CreateWindowExA(0, kFrameClass, "frame", WS_OVERLAPPEDWINDOW, 40, 40, width, height, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOW);
    Test_PumpMessages();
    return window;
}

HWND Test_CreateDialog(int width, int height, const std::vector<int>& controlIds)
{
    // DLGTEMPLATE, then menu, class and title (all empty), then each item
    // DWORD-aligned.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE* head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT;
    head->cdit = static_cast<WORD>(controlIds.size());
    head->cx = static_cast<short>(width);
    head->cy = static_cast<short>(height);
    words.insert(words.end(), {0, 0, 0, 8});
    for (const char* face = "MS Shell Dlg"; *face; ++face)
        words.push_back(static_cast<WORD>(*face));
    words.push_back(0);
    for (size_t i = 0; i < controlIds.size(); ++i) {
        Align(words);
        DLGITEMTEMPLATE item = {};
        item.style = WS_CHILD | WS_VISIBLE;
        item.x = 5;
        item.y = static_cast<short>(5 + 12 * i);
        item.cx = 60;
        item.cy = 10;
        item.id = static_cast<WORD>(controlIds[i]);
        const WORD* raw = reinterpret_cast<const WORD*>(&item);
        words.insert(words.end(), raw, raw + sizeof(item) / sizeof(WORD));
        words.insert(words.end(), {0xFFFF, 0x0082, 't', 0, 0});
    }
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                             reinterpret_cast<DLGTEMPLATE*>(words.data()), nullptr, DialogProc, 0);
    Test_PumpMessages();
    return dialog;
}

void Test_PumpMessages(void)
{
    MSG message;
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(20);
    }
}

COLORREF Test_WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetWindowDC(window);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return color;
}

SkinItem Test_Item(int kind, int l, int t, int r, int b, int viewMode, int rscId)
{
    SkinItem item = {};
    item.CmdID = -1;
    item.Style = kind;
    item.RscID = rscId;
    strcpy(item.PosType, "XYXY");
    item.Pos[0] = l;
    item.Pos[1] = t;
    item.Pos[2] = r;
    item.Pos[3] = b;
    item.ViewMode = viewMode;
    return item;
}

CTestSkin::CTestSkin(SkinWindow* skin, std::vector<SkinItem> items)
    : m_Skin(skin), m_Saved(*skin), m_Items(std::move(items))
{
    SkinWindow replacement = {};
    replacement.Items = m_Items.data();
    replacement.Count = static_cast<int>(m_Items.size());
    *m_Skin = replacement;
}

CTestSkin::~CTestSkin()
{
    *m_Skin = m_Saved;
}
