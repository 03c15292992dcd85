// Draws track-look buttons in each of their states over a skinned-looking
// parent and saves the picture (4x enlarged) as tracklook_shot.png beside the
// program, or to the path given, so that the look can be checked by eye.
#include "TrackLookButton.h"

#include "LangResIds.h"
#include "PngFile.h"
#include "ServiceLink.h"
#include "WindowShot.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

const int kCell = 64;
// Room for the bitmap and a short text beside it.
const int kButtonWidth = 52;
const int kButtonHeight = 24;
const int kTop = 8;
const int kLabelTop = 38;
const int kZoom = 4;

struct Shot {
    const char* Label;
    const char* Text;
    int Style;
    std::vector<UINT> Messages;
};

// Bands of the main window's skin colour, so the copied background shows.
LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ERASEBKGND)
        return DefWindowProcA(window, message, wParam, lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    RECT client;
    GetClientRect(window, &client);
    for (int y = 0; y < client.bottom; y += 4) {
        const RECT band = {0, y, client.right, y + 4};
        HBRUSH brush = CreateSolidBrush((y / 4) % 2 ? RGB(0xDF, 0xDD, 0xD1) : RGB(0xC8, 0xCF, 0xC0));
        FillRect(dc, &band, brush);
        DeleteObject(brush);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string out = argc > 1 ? argv[1] : Shot_ProgramFolder() + "tracklook_shot.png";
    RDFLib_Initialize();
    // Other editions keep the language module's ids as they are.
    SERVICELINK edition = {};
    edition.IsOwnEdition = [] { return 0; };
    ServiceLink_Install(&edition);

    const Shot shots[] = {
        {"normal", "", TLB_STYLE_EDGE, {}},
        {"hover", "", TLB_STYLE_EDGE, {WM_MOUSEMOVE}},
        {"pressed", "", TLB_STYLE_EDGE, {WM_MOUSEMOVE, WM_LBUTTONDOWN}},
        {"released", "", TLB_STYLE_EDGE, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"left", "", TLB_STYLE_EDGE, {WM_MOUSEMOVE, WM_MOUSEMOVE}},
        {"text", "Chat", TLB_STYLE_EDGE | TLB_STYLE_TEXT_RIGHT, {WM_MOUSEMOVE}},
        {"blink", "", TLB_STYLE_EDGE, {WM_TLB_BLINK, WM_TIMER}},
    };
    const int count = static_cast<int>(sizeof(shots) / sizeof(shots[0]));
    const int width = kCell * count;
    const int height = 52;

    WNDCLASSA wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TrackLookShotParent";
    RegisterClassA(&wc);
    HWND parent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                  wc.hInstance, nullptr);

    HDC screen = GetDC(nullptr);
    HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);

    std::vector<CTrackLookButton*> buttons;
    for (int i = 0; i < count; ++i) {
        const Shot& s = shots[i];
        CTrackLookButton* button = new CTrackLookButton;
        buttons.push_back(button);
        const int x = i * kCell + (kCell - kButtonWidth) / 2;
        HWND window = button->Create(s.Text, x, kTop, kButtonWidth, kButtonHeight, parent, 100 + i,
                                     wc.hInstance, IDB_LOOK_CLOSE_OWN, IDB_LOOK_CLOSE, 0, s.Style);
        int moves = 0;
        for (UINT message : s.Messages) {
            // A second move leaves the button.
            const LPARAM point = message == WM_MOUSEMOVE && moves++ ? MAKELPARAM(-5, -5) : MAKELPARAM(10, 10);
            const WPARAM wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON
                                  : message == WM_TLB_BLINK ? 1
                                  : message == WM_TIMER     ? kTrackLookBlinkTimer
                                                            : 0;
            SendMessageA(window, message, wParam, point);
        }
        POINT old;
        SetViewportOrgEx(dc, x, kTop, &old);
        SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);

        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        RECT label = {i * kCell, kLabelTop, (i + 1) * kCell, height};
        DrawTextA(dc, s.Label, -1, &label, DT_CENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
    }

    const std::vector<unsigned char> rgb =
        Shot_Enlarge(Shot_CaptureRgb(dc, 0, 0, width, height), width, height, kZoom);
    const int written = Png_WriteRgb(out.c_str(), rgb.data(), static_cast<size_t>(width) * kZoom,
                                     static_cast<size_t>(height) * kZoom);

    for (CTrackLookButton* button : buttons) {
        DestroyWindow(button->GetWindow());
        delete button;
    }
    SelectObject(dc, oldCanvas);
    DeleteDC(dc);
    DeleteObject(canvas);
    DestroyWindow(parent);
    RDFLib_Shutdown();
    printf("%s %s\n", written ? "wrote" : "could not write", out.c_str());
    return written ? 0 : 1;
}
