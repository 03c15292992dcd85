// The window procedure of "AniGifWnd": painting, timers and the mouse.
#include "AniGifWnd.h"

#include "AniImage.h"
#include "BindQpAuto.h"
#include "SlideProps.h"
#include "UrlOpener.h"
#include "WindowLook.h"
#include "rdflib.h"

#include <string.h>

namespace {

bool IsWeather(RDF_Resource slide)
{
    const char* kind = slide ? RDF_GetProperty(slide, "srctype") : nullptr;
    return kind && strcmp(kind, "Weather") == 0;
}

void DrawCentred(HDC dc, const RECT& client, HBITMAP source, int sourceY, int width, int height, bool atCorner)
{
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, source);
    const int x = atCorner ? 0 : (client.right - width) / 2;
    const int y = atCorner ? 0 : (client.bottom - height) / 2;
    BitBlt(dc, x, y, width, height, memory, 0, sourceY, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

}  // namespace

void CAniGifWnd::FillBack(HDC dc)
{
    RECT client;
    GetClientRect(m_Window, &client);
    HBRUSH brush = CreateSolidBrush(m_BackColor);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

void CAniGifWnd::OnPaint(HDC dc)
{
    RECT client;
    GetClientRect(m_Window, &client);
    HPALETTE oldPalette = m_Palette ? SelectPalette(dc, m_Palette, FALSE) : nullptr;
    if (m_Palette)
        RealizePalette(dc);
    const bool weather = IsWeather(m_Current);
    if (HBITMAP strip = m_Image ? m_Image->GetStripBitmap(0) : nullptr) {
        DrawCentred(dc, client, strip, m_Image->GetHeight() * m_Frame, m_Image->GetWidth(), m_Image->GetHeight(),
                    weather);
    } else if (m_Bitmap) {
        BITMAP size = {};
        GetObject(m_Bitmap, sizeof size, &size);
        DrawCentred(dc, client, m_Bitmap, 0, size.bmWidth, size.bmHeight, false);
    } else {
        FillBack(dc);
    }
    if (m_Current && !m_Painted) {
        m_Painted = 1;
        PostToParent(ANIGIF_SLIDE_SHOWN, reinterpret_cast<LPARAM>(m_Current));
    }
    const char* name = weather ? RDF_GetProperty(m_Current, "name") : nullptr;
    if (name && *name) {
        RECT area = {40, 5, client.right - 40, client.bottom};
        HGDIOBJ font = SelectObject(dc, Util_GetGuiFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Banner_GetColorProperty(m_Current, m_List, "TextColor", RGB(0, 0, 0)));
        DrawTextA(dc, name, -1, &area, DT_WORDBREAK);
        SelectObject(dc, font);
    }
    if (oldPalette)
        SelectPalette(dc, oldPalette, FALSE);
}

int CAniGifWnd::OnSetCursor()
{
    if (m_ListMode && m_Link.empty() && m_DefaultLink.empty())
        return 0;
    SetCursor(m_Current || *GetLink() ? AniGif_HandCursor() : LoadCursor(nullptr, IDC_ARROW));
    return 1;
}

void CAniGifWnd::OnSlideChosen(RDF_Resource slide)
{
    if (!Banner_HasText(slide, "Command") && Banner_HasText(slide, "url"))
        RDF_SetProperty(slide, "Command", "GoHomePage");
    const char* command = RDF_GetProperty(slide, "Command");
    if (command && _stricmp(command, "GoHomePage") == 0)
        Bind_ShowNewsBrowser(m_List, slide);
    else
        PostToParent(static_cast<UINT>(m_ControlId), reinterpret_cast<LPARAM>(slide));
    PostToParent(ANIGIF_SLIDE_CLICKED, reinterpret_cast<LPARAM>(slide));
}

void CAniGifWnd::OnClick()
{
    if (m_Current) {
        OnSlideChosen(m_Current);
        return;
    }
    if (*GetLink())
        Cmd_OpenUrl(GetLink(), nullptr, nullptr);
    PostToParent(static_cast<UINT>(m_ControlId), 0);
}

void CAniGifWnd::OnRightClick(POINT screen)
{
    if (m_ListMode)
        return;
    HMENU menu = BuildSlideMenu(GetSystemMetrics(SM_CYSCREEN));
    if (!menu)
        return;
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_Window, nullptr);
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_DATA;
    RDF_Resource slide = nullptr;
    if (chosen > 0 && GetMenuItemInfoA(menu, static_cast<UINT>(chosen), FALSE, &item))
        slide = reinterpret_cast<RDF_Resource>(item.dwItemData);
    DestroyMenu(menu);
    if (slide)
        OnSlideChosen(slide);
}

CAniGifWnd* AniGif_FromWindow(HWND window)
{
    return reinterpret_cast<CAniGifWnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK AniGif_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return DefWindowProcA(window, message, wParam, lParam);
    }
    CAniGifWnd* self = AniGif_FromWindow(window);
    if (!self)
        return message == WM_SETCURSOR ? FALSE : DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        self->FillBack(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        self->OnPaint(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_TIMER:
        if (wParam == ANIGIF_TIMER_FRAME)
            self->OnFrameTimer();
        else if (wParam == ANIGIF_TIMER_SLIDE)
            self->NextSlide();
        else if (wParam == ANIGIF_TIMER_REFRESH)
            self->OnRefreshTimer();
        return 0;
    case WM_SETCURSOR:
        if (self->OnSetCursor())
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        self->OnClick();
        return 0;
    case WM_RBUTTONUP: {
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(window, &at);
        self->OnRightClick(at);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kAniGifDownloadDone) {
            self->OnDownloadDone(lParam == 1);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->OnWindowGone();
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
