// Shows a skinned-looking frame with a caption-button bar and saves its
// picture beside the program (captionbar_shot.png, and a 4x enlargement),
// or to the path given, so that the look can be checked by eye.
#include "CaptionBarLook.h"
#include "CaptionButtonBar.h"
#include "PngFile.h"
#include "WindowShot.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const COLORREF kCaption = RGB(0x30, 0xAB, 0xBA);
const int kWidth = 360;
const int kHeight = 140;
const int kZoom = 4;

enum { SHOT_PUSH_MESSAGE = WM_APP + 1 };

HBITMAP MakeBitmap(int size, COLORREF background, void (*draw)(HDC, int))
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all = {0, 0, size, size};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    draw(dc, size);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

void DrawCross(HDC dc, int size)
{
    MoveToEx(dc, 3, 3, nullptr);
    LineTo(dc, size - 3, size - 3);
    MoveToEx(dc, size - 4, 3, nullptr);
    LineTo(dc, 2, size - 3);
}

void DrawBar(HDC dc, int size)
{
    MoveToEx(dc, 3, size - 4, nullptr);
    LineTo(dc, size - 3, size - 4);
}

void DrawDot(HDC dc, int size)
{
    Ellipse(dc, 2, 2, size - 2, size - 2);
}

void PaintFrame(HWND window)
{
    HDC dc = GetWindowDC(window);
    RECT all, client;
    GetWindowRect(window, &all);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -all.left, -all.top);
    OffsetRect(&all, -all.left, -all.top);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    HBRUSH caption = CreateSolidBrush(kCaption);
    FillRect(dc, &all, caption);
    DeleteObject(caption);
    char title[100];
    GetWindowTextA(window, title, sizeof(title));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TextOutA(dc, 8, 5, title, static_cast<int>(strlen(title)));
    SelectObject(dc, oldFont);
    ReleaseDC(window, dc);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CCaptionButtonBar* bar = reinterpret_cast<CCaptionButtonBar*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (bar == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        PaintFrame(window);
        bar->RedrawButtons();
        return 1;
    case WM_NCLBUTTONDOWN:
        return bar->OnNcLButtonDown(window, wParam, lParam);
    case WM_LBUTTONUP:
        return bar->OnLButtonUp(window, wParam, lParam);
    case WM_MOUSEMOVE:
        return bar->OnMouseMove(window, wParam, lParam);
    case WM_NCMOUSEMOVE:
        return bar->OnNcMouseMove(window, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return bar->OnNcLButtonDblClk(window, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The window's pixels, frame included.
std::vector<unsigned char> Capture(HWND window, int width, int height)
{
    HDC source = GetWindowDC(window);
    std::vector<unsigned char> rgb = Shot_CaptureRgb(source, 0, 0, width, height);
    ReleaseDC(window, source);
    return rgb;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : Shot_ProgramFolder() + "captionbar_shot.png";
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FrameProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "CaptionBarShot";
    RegisterClassA(&windowClass);
    HWND frame = CreateWindowExA(WS_EX_APPWINDOW, "CaptionBarShot", "Quill \xB4\xEB\xC8\xAD",
                                 WS_OVERLAPPEDWINDOW & ~WS_SYSMENU, 60, 60, kWidth, kHeight, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
    // Rounded top corners as skins have them; the region also keeps Wine
    // from handing the caption to an X window manager.
    HRGN round = CreateRoundRectRgn(0, 0, kWidth + 1, kHeight + 28, 12, 12);
    HRGN cut = CreateRectRgn(0, 0, kWidth, kHeight);
    CombineRgn(round, round, cut, RGN_AND);
    DeleteObject(cut);
    SetWindowRgn(frame, round, FALSE);

    CaptionBar_SetFaceColor(kCaption);
    CCaptionButtonBar* bar = new CCaptionButtonBar(frame, 5);
    bar->SetButton(0, CAPTIONBUTTON_PUSH, 0, frame, WM_CLOSE, 0, 0, MakeBitmap(14, kCaption, DrawCross), nullptr,
                   "\xB4\xDD\xB1\xE2", nullptr);
    bar->SetButton(1, CAPTIONBUTTON_PUSH, 0, frame, WM_SYSCOMMAND, SC_MINIMIZE, 0, MakeBitmap(14, kCaption, DrawBar),
                   nullptr, "\xC3\xD6\xBC\xD2\xC8\xAD", nullptr);
    bar->SetButton(2, CAPTIONBUTTON_TOGGLE, 1, frame, SHOT_PUSH_MESSAGE, 1, 0,
                   MakeBitmap(10, RGB(192, 192, 192), DrawDot), MakeBitmap(10, RGB(255, 160, 0), DrawDot), "on",
                   "off");
    bar->SetButton(3, CAPTIONBUTTON_PUSH, 1, frame, SHOT_PUSH_MESSAGE, 2, 0,
                   MakeBitmap(10, RGB(192, 192, 192), DrawCross), nullptr, "pressed", nullptr);
    bar->SetButton(4, CAPTIONBUTTON_PUSH, 0, frame, SHOT_PUSH_MESSAGE, 3, 0, nullptr, nullptr, "plain", nullptr);
    SetWindowLongPtrA(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bar));
    ShowWindow(frame, SW_SHOW);
    SetForegroundWindow(frame);
    Shot_Pump(300);

    // Button 2 checked by a click, button 3 held down while the picture
    // is taken.
    RECT window, button;
    GetWindowRect(frame, &window);
    for (int index : {2, 3}) {
        bar->GetButtonRect(index, &button);
        SendMessageA(frame, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(window.left + button.left + 7,
                                                                    window.top + button.top + 7));
        if (index == 2) {
            POINT client = {window.left + button.left + 7, window.top + button.top + 7};
            ScreenToClient(frame, &client);
            SendMessageA(frame, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        }
    }
    Shot_Pump(200);

    const std::vector<unsigned char> rgb = Capture(frame, kWidth, kHeight);
    int written = Png_WriteRgb(path.c_str(), rgb.data(), kWidth, kHeight);
    const std::string zoomed = path.substr(0, path.size() - 4) + "_x4.png";
    const std::vector<unsigned char> large = Shot_Enlarge(rgb, kWidth, 40, kZoom);
    written &= Png_WriteRgb(zoomed.c_str(), large.data(), kWidth * kZoom, 40 * kZoom);
    printf("%s %s\n", written ? "saved" : "could not save", path.c_str());

    ReleaseCapture();
    DestroyWindow(frame);
    delete bar;
    return written ? 0 : 1;
}
