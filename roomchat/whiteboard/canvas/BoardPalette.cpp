#include "BoardPalette.h"

#include "BoardCanvas.h"
#include "ChatDraw.h"

#include <commdlg.h>

#include <algorithm>
#include <new>
#include <vector>

const char WB_PALETTE_CLASS[] = "WBToolWindowClass";

namespace {

const int FirstButton = 52002;
const int ButtonCount = 5;
const int Canvas = 52010;
const int EntrySide = 21;
const int EntriesPerRow = 4;
const COLORREF Key = RGB(0, 0, 255);

const int ShownButtons[] = {1, 3, 3, 3, 5, 5, 5, 3};
const int Widths[] = {1, 2, 4, 6};

bool IsShape(int tool)
{
    return tool == WB_ELLIPSE || tool == WB_RECT || tool == WB_POLYGON;
}

// What a palette entry sets.
enum PaletteKind { PickTool, PickWidth, PickStyle };

struct Palette {
    HWND Room;
    PaletteKind Kind;
    std::vector<int> Faces;  // one bitmap per entry
    bool Closing = false;
};

int Tool(HWND room)
{
    const int tool = WBCanvas_Tool(GetDlgItem(room, Canvas));
    return tool >= WB_SELECT && tool <= WB_CURVE ? tool : WB_SELECT;
}

void Apply(const Palette& palette, int entry)
{
    HWND canvas = GetDlgItem(palette.Room, Canvas);
    WbDrawing* drawing = WBCanvas_Drawing(canvas);
    switch (palette.Kind) {
    case PickTool:
        WBP_ShowButtons(palette.Room, entry);
        SendMessageA(canvas, WB_MSG_TOOL, 0, entry);
        return;
    case PickWidth:
        if (drawing)
            drawing->Thick = Widths[entry];
        break;
    case PickStyle:
        if (drawing)
            drawing->Style = entry;
        break;
    }
    InvalidateRect(GetDlgItem(palette.Room, FirstButton + 1), nullptr, FALSE);
}

Palette* From(HWND window)
{
    return reinterpret_cast<Palette*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The click that ends the palette: the entry under it, if any, is picked.
void Close(HWND window, POINT at)
{
    Palette* palette = From(window);
    if (!palette || palette->Closing)
        return;
    palette->Closing = true;
    const int column = at.x / EntrySide, row = at.y / EntrySide;
    const int entry = row * EntriesPerRow + column;
    const bool inside = at.x >= 0 && at.y >= 0 && column < EntriesPerRow && entry < static_cast<int>(palette->Faces.size());
    if (inside)
        Apply(*palette, entry);
    DestroyWindow(window);
}

LRESULT CALLBACK PaletteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        Close(window, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: nothing was picked.
        if (reinterpret_cast<HWND>(lParam) != window)
            Close(window, {-1, -1});
        return 0;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        Palette* palette = From(window);
        const int entry = static_cast<int>(item->CtlID) - WB_PALETTE_FIRST_ENTRY;
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (palette && entry >= 0 && entry < static_cast<int>(palette->Faces.size())) {
            HBITMAP face = Chat_LoadBitmap(palette->Faces[static_cast<size_t>(entry)]);
            SIZE size;
            if (Chat_BitmapSize(face, &size))
                Chat_TransparentBlt(item->hDC, 0, 0, std::min<LONG>(size.cx, EntrySide),
                                    std::min<LONG>(size.cy, EntrySide), face, 0, 0, Key, Chat_GetPalette());
            if (face)
                DeleteObject(face);
        }
        return TRUE;
    }
    case WM_NCDESTROY:
        delete From(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void OpenPalette(HWND room, int button, PaletteKind kind, const std::vector<int>& faces)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(room, GWLP_HINSTANCE));
    WNDCLASSA windowClass{};
    if (!GetClassInfoA(instance, WB_PALETTE_CLASS, &windowClass)) {
        windowClass.lpfnWndProc = PaletteProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = WB_PALETTE_CLASS;
        if (!RegisterClassA(&windowClass))
            return;
    }
    RECT at;
    GetWindowRect(GetDlgItem(room, FirstButton + button), &at);
    const int count = static_cast<int>(faces.size());
    const int columns = std::min(count, EntriesPerRow);
    const int rows = (count + EntriesPerRow - 1) / EntriesPerRow;
    RECT frame = {0, 0, columns * EntrySide, rows * EntrySide};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    Palette* palette = new (std::nothrow) Palette{room, kind, faces};
    if (!palette)
        return;
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WB_PALETTE_CLASS, "", WS_POPUP | WS_BORDER,
                                  at.right, at.top, frame.right - frame.left, frame.bottom - frame.top, room,
                                  nullptr, instance, palette);
    if (!window) {
        delete palette;
        return;
    }
    for (int i = 0; i < count; ++i)
        CreateWindowA("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, (i % EntriesPerRow) * EntrySide,
                      (i / EntriesPerRow) * EntrySide, EntrySide, EntrySide, window,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(WB_PALETTE_FIRST_ENTRY + i)), instance, nullptr);
    ShowWindow(window, SW_SHOWNA);
    SetCapture(window);
}

// The common colour chooser on the colour in use, solid colours only.
void AskColour(HWND room, COLORREF* colour)
{
    static COLORREF custom[16];
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = room;
    choose.rgbResult = *colour;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_ANYCOLOR | CC_SOLIDCOLOR;
    if (ChooseColorA(&choose))
        *colour = choose.rgbResult;
}

// The common font chooser on the text font: screen TrueType faces, no
// vertical ones, at most 24 points.
void AskFont(HWND room, LOGFONTA* font)
{
    LOGFONTA chosen = *font;
    CHOOSEFONTA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = room;
    choose.lpLogFont = &chosen;
    choose.Flags = CF_SCREENFONTS | CF_TTONLY | CF_NOVERTFONTS | CF_LIMITSIZE | CF_INITTOLOGFONTSTRUCT;
    choose.nSizeMin = 1;
    choose.nSizeMax = 24;
    if (ChooseFontA(&choose))
        *font = chosen;
}

std::vector<int> Faces(int first, int count, int step = 1)
{
    std::vector<int> faces;
    for (int i = 0; i < count; ++i)
        faces.push_back(first + i * step);
    return faces;
}

}  // namespace

int WBP_ButtonFace(int tool, int button)
{
    if (tool < WB_SELECT || tool > WB_CURVE || button < 0 || button >= ShownButtons[tool])
        return 0;
    switch (button) {
    case 0:
        return 3589 + tool;
    case 1:
        return tool == WB_PEN ? 3601 : tool == WB_TEXT ? 3603 : 3602;
    case 2:
        return IsShape(tool) ? 3600 : 3597;
    case 3:
        return 3599;
    default:
        return 3598;
    }
}

void WBP_ShowButtons(HWND room, int tool)
{
    const int shown = tool >= WB_SELECT && tool <= WB_CURVE ? ShownButtons[tool] : 1;
    for (int i = 0; i < ButtonCount; ++i) {
        HWND button = GetDlgItem(room, FirstButton + i);
        ShowWindow(button, i < shown ? SW_SHOW : SW_HIDE);
        InvalidateRect(button, nullptr, FALSE);
    }
}

void WBP_Open(HWND room, int button)
{
    HWND canvas = GetDlgItem(room, Canvas);
    WbDrawing* drawing = WBCanvas_Drawing(canvas);
    const int tool = Tool(room);
    if (!drawing || button < 0 || button >= ShownButtons[tool])
        return;
    switch (button) {
    case 0:
        OpenPalette(room, button, PickTool, Faces(3589, 8));
        break;
    case 1:
        if (tool == WB_TEXT)
            AskFont(room, &drawing->Font);
        else
            OpenPalette(room, button, PickWidth, Faces(tool == WB_PEN ? 3615 : 3619, 4, -1));
        break;
    case 2:
        if (IsShape(tool))
            OpenPalette(room, button, PickStyle, Faces(3620, 3));
        else
            AskColour(room, &drawing->Color);
        break;
    case 3:
        AskColour(room, &drawing->Color);
        break;
    default:
        AskColour(room, &drawing->Fill);
        break;
    }
}
