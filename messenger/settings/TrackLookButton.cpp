#include "TrackLookButton.h"

#include "DrawingBitmap.h"
#include "DrawingBlit.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "LookDraw.h"
#include "SkinImages.h"

#include "LangResIds.h"
#include "SkinRes.h"

#include <windowsx.h>

#include <initializer_list>

namespace {

const char kClassName[] = "TrackLookButton";
const int kTextGap = 4;
const int kMaxTextLength = 99;

HBITMAP LoadSkinBitmap(int id)
{
    return id ? Skin_LoadBitmap(id) : nullptr;
}

} // namespace

CTrackLookButton::CTrackLookButton()
    : m_Window(nullptr), m_Hot(0), m_Normal(nullptr), m_Hover(nullptr), m_Third(nullptr), m_Pressed(0), m_Edge(0),
      m_Captured(0), m_Style(0), m_BlinkPhase(0), m_BlinkTimer(0), m_Background(nullptr), m_BackgroundWidth(0),
      m_BackgroundHeight(0)
{
}

CTrackLookButton::~CTrackLookButton()
{
    // The window belongs to the parent and may outlive this object: it must
    // not reach a deleted object through its user data, a timer or the
    // capture.
    if (m_Window && IsWindow(m_Window)) {
        if (m_BlinkTimer)
            KillTimer(m_Window, m_BlinkTimer);
        if (GetCapture() == m_Window)
            ReleaseCapture();
        SetWindowLongPtrA(m_Window, GWLP_USERDATA, 0);
    }
    DeleteBitmaps();
    DropBackground();
}

int CTrackLookButton::RegisterClass(HINSTANCE instance)
{
    // A class belongs to the module that registers it: buttons of a dialog
    // from the language module and of the program's own windows need one
    // each.
    WNDCLASSA known;
    if (GetClassInfoA(instance, kClassName, &known))
        return 1;
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    HMODULE language = GetResourceHandle();
    wc.hCursor = language ? LoadCursorA(language, MAKEINTRESOURCEA(IDC_LOOK_HAND)) : nullptr;
    if (!wc.hCursor)
        wc.hCursor = LoadCursorA(nullptr, IDC_HAND);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kClassName;
    return ::RegisterClassA(&wc) != 0 ? 1 : 0;
}

HWND CTrackLookButton::CreateButtonWindow(const char* text, int x, int y, int width, int height, HWND parent,
                                          int id, HINSTANCE instance, int style)
{
    if (!RegisterClass(instance))
        return nullptr;
    m_Style = style;
    return CreateWindowExA(0, kClassName, text ? text : "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

HWND CTrackLookButton::Create(const char* text, int x, int y, int width, int height, HWND parent, int id,
                              HINSTANCE instance, int bitmapId1, int bitmapId2, int bitmapId3, int style)
{
    if (!CreateButtonWindow(text, x, y, width, height, parent, id, instance, style))
        return nullptr;
    SetBitmapIds(bitmapId1, bitmapId2, bitmapId3);
    return m_Window;
}

HWND CTrackLookButton::CreateWithBitmap(const char* text, int x, int y, int width, int height, HWND parent, int id,
                                        HINSTANCE instance, HBITMAP bitmap, int style)
{
    if (!CreateButtonWindow(text, x, y, width, height, parent, id, instance, style)) {
        // The bitmap was handed over: it must not leak when there is no button.
        if (bitmap)
            DeleteObject(bitmap);
        return nullptr;
    }
    SetBitmaps(bitmap, nullptr, nullptr);
    return m_Window;
}

void CTrackLookButton::DeleteBitmaps()
{
    for (HBITMAP* bitmap : {&m_Normal, &m_Hover, &m_Third}) {
        if (*bitmap)
            DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
}

int CTrackLookButton::SetBitmapIds(int id1, int id2, int id3)
{
    DeleteBitmaps();
    m_Normal = LoadSkinBitmap(id1);
    if (!m_Normal)
        return 0;
    if (id2) {
        m_Hover = LoadSkinBitmap(id2);
        if (!m_Hover)
            return 0;
    }
    if (id3) {
        m_Third = LoadSkinBitmap(id3);
        return m_Third != nullptr;
    }
    return 1;
}

int CTrackLookButton::SetBitmaps(HBITMAP normal, HBITMAP hover, HBITMAP third)
{
    // A handle given again must survive the deletion of the old ones.
    for (HBITMAP* old : {&m_Normal, &m_Hover, &m_Third}) {
        if (*old && *old != normal && *old != hover && *old != third)
            DeleteObject(*old);
        *old = nullptr;
    }
    m_Normal = normal;
    m_Hover = hover;
    m_Third = third;
    return normal != nullptr;
}

void CTrackLookButton::Repaint()
{
    if (!m_Window)
        return;
    InvalidateRect(m_Window, nullptr, TRUE);
    UpdateWindow(m_Window);
}

int CTrackLookButton::SendClick()
{
    HWND window = m_Window;
    const int id = GetDlgCtrlID(window);
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(window));
    return IsWindow(window) && GetWindowLongPtrA(window, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this);
}

void CTrackLookButton::OnMouseMove(UINT keys, POINT point)
{
    if (m_Captured && GetCapture() == m_Window) {
        RECT client;
        GetClientRect(m_Window, &client);
        if (!PtInRect(&client, point)) {
            OnMouseLeave();
            m_Captured = 0;
            ReleaseCapture();
            return;
        }
        // Inside and still lit: nothing changes. After a click on button-down
        // or a focus loss the look was cleared and comes back here.
        if (m_Edge != TLB_EDGE_NONE)
            return;
        OnMouseEnter(keys);
        return;
    }
    SetCapture(m_Window);
    m_Captured = 1;
    OnMouseEnter(keys);
}

void CTrackLookButton::OnMouseEnter(UINT keys)
{
    m_Pressed = (keys & MK_LBUTTON) ? 1 : 0;
    m_Hot = 1;
    m_Edge = m_Pressed ? TLB_EDGE_SUNKEN : TLB_EDGE_RAISED;
    Repaint();
}

void CTrackLookButton::OnMouseLeave()
{
    m_Edge = TLB_EDGE_NONE;
    m_Pressed = 0;
    m_Hot = 0;
    Repaint();
}

void CTrackLookButton::OnLButtonDown()
{
    m_Hot = 0;
    m_Pressed = 1;
    SetFocus(m_Window);
    m_Edge = TLB_EDGE_SUNKEN;
    Repaint();
    if (!(m_Style & TLB_STYLE_CLICK_DOWN))
        return;
    if (!SendClick())
        return;
    m_Pressed = 0;
    m_Hot = 0;
    m_Edge = TLB_EDGE_NONE;
    Repaint();
}

void CTrackLookButton::OnLButtonUp()
{
    m_Pressed = 0;
    m_Hot = 1;
    SetFocus(m_Window);
    m_Edge = TLB_EDGE_RAISED;
    Repaint();
    if (m_Style & TLB_STYLE_CLICK_UP)
        SendClick();
}

void CTrackLookButton::OnKillFocus()
{
    m_Edge = TLB_EDGE_NONE;
    m_Hot = 0;
    Repaint();
}

void CTrackLookButton::Blink(int on)
{
    if (on && !m_BlinkTimer) {
        if (SetTimer(m_Window, kTrackLookBlinkTimer, kTrackLookBlinkMs, nullptr))
            m_BlinkTimer = kTrackLookBlinkTimer;
    } else if (!on) {
        if (m_BlinkTimer)
            KillTimer(m_Window, m_BlinkTimer);
        m_BlinkTimer = 0;
    }
    m_BlinkPhase = 0;
    Repaint();
}

void CTrackLookButton::OnTimer(UINT_PTR id)
{
    // A tick already queued when blinking stopped must not start it again.
    if (id != kTrackLookBlinkTimer || !m_BlinkTimer)
        return;
    KillTimer(m_Window, id);
    m_BlinkPhase = !m_BlinkPhase;
    Repaint();
    SetTimer(m_Window, kTrackLookBlinkTimer, kTrackLookBlinkMs, nullptr);
}

void CTrackLookButton::DropBackground()
{
    if (m_Background)
        DeleteObject(m_Background);
    m_Background = nullptr;
    m_BackgroundWidth = 0;
    m_BackgroundHeight = 0;
}

void CTrackLookButton::ResetBackground()
{
    DropBackground();
    if (m_Window)
        InvalidateRect(m_Window, nullptr, TRUE);
}

int CTrackLookButton::CaptureBackground(HDC dc, int width, int height)
{
    HWND parent = GetParent(m_Window);
    if (!parent || width <= 0 || height <= 0)
        return 0;
    CGdiObject bitmap(CreateCompatibleBitmap(dc, width, height));
    CMemoryDc memory(dc);
    if (!bitmap.Get() || !memory.Get())
        return 0;
    {
        CSelectScope selection(memory.Get(), bitmap.Get());
        // The parent paints in its own client coordinates; moving the
        // origin puts the part under the button at (0, 0).
        POINT origin = {0, 0};
        MapWindowPoints(m_Window, parent, &origin, 1);
        SetWindowOrgEx(memory.Get(), origin.x, origin.y, nullptr);
        SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
    }
    m_Background = static_cast<HBITMAP>(bitmap.Release());
    m_BackgroundWidth = width;
    m_BackgroundHeight = height;
    return 1;
}

BOOL CTrackLookButton::OnEraseBkgnd(HDC dc)
{
    RECT client;
    GetClientRect(m_Window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (!m_Background || width != m_BackgroundWidth || height != m_BackgroundHeight) {
        DropBackground();
        CaptureBackground(dc, width, height);
    }
    if (!m_Background)
        return FALSE;
    {
        CMemoryDc memory(dc);
        if (!memory.Get())
            return FALSE;
        CSelectScope selection(memory.Get(), m_Background);
        BitBlt(dc, 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY);
    }
    Draw(dc);
    return TRUE;
}

void CTrackLookButton::DrawEdge(HDC dc, const RECT& rect)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (m_Edge == TLB_EDGE_SUNKEN)
        Look_Draw3dRect(dc, rect.left, rect.top, width, height, shadow, light);
    else if (m_Edge == TLB_EDGE_RAISED)
        Look_Draw3dRect(dc, rect.left, rect.top, width, height, light, shadow);
}

void CTrackLookButton::DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& rect)
{
    const SIZE size = Util_GetBitmapSize(bitmap);
    const int areaWidth = rect.right - rect.left;
    const int areaHeight = rect.bottom - rect.top;
    int width = size.cx;
    int height = size.cy;
    int srcX = 0;
    int srcY = 0;
    int x = rect.left;
    if (!(m_Style & TLB_STYLE_TEXT_RIGHT)) {
        if (width > areaWidth) {
            srcX = (width - areaWidth) / 2;
            width = areaWidth;
        }
        x += (areaWidth - width) / 2;
    }
    if (height > areaHeight) {
        srcY = (height - areaHeight) / 2;
        height = areaHeight;
    }
    const int y = rect.top + (areaHeight - height) / 2;
    Util_TransparentBlt(dc, x, y, width, height, bitmap, srcX, srcY, kTransparentKeyColor, Util_GetPalette());
}

namespace {

void DrawLabel(HDC dc, HWND window, int x, const RECT& rect)
{
    char text[kMaxTextLength + 1] = "";
    const int length = GetWindowTextA(window, text, sizeof(text));
    if (length <= 0)
        return;
    CSelectScope font(dc, GetStockObject(DEFAULT_GUI_FONT));
    CTextStateScope state(dc);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, text, length, &extent);
    const int y = rect.top + (rect.bottom - rect.top - extent.cy) / 2 + 1;
    TextOutA(dc, x, y, text, length);
}

} // namespace

void CTrackLookButton::Draw(HDC dc)
{
    if (m_BlinkTimer && m_BlinkPhase)
        return;
    RECT rect;
    GetClientRect(m_Window, &rect);
    if (m_Style & TLB_STYLE_EDGE)
        DrawEdge(dc, rect);
    HBITMAP bitmap = m_Normal;
    if (m_Hot && m_Hover)
        bitmap = m_Hover;
    if (m_Pressed)
        OffsetRect(&rect, 1, 1);
    if (!bitmap) {
        DrawLabel(dc, m_Window, rect.left, rect);
        return;
    }
    DrawBitmap(dc, bitmap, rect);
    if (m_Style & TLB_STYLE_TEXT_RIGHT)
        DrawLabel(dc, m_Window, rect.left + Util_GetBitmapSize(bitmap).cx + kTextGap, rect);
}

void CTrackLookButton::Detach()
{
    // The window is going: its timer and capture go with it.
    SetWindowLongPtrA(m_Window, GWLP_USERDATA, 0);
    m_Window = nullptr;
    m_Captured = 0;
    m_BlinkTimer = 0;
}

LRESULT CALLBACK CTrackLookButton::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        CTrackLookButton* button = static_cast<CTrackLookButton*>(create->lpCreateParams);
        if (button) {
            button->m_Window = window;
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(button));
        }
        return 0;
    }
    CTrackLookButton* button = reinterpret_cast<CTrackLookButton*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!button)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_TLB_SETBITMAPID:
        button->SetBitmapIds(static_cast<int>(lParam), 0, 0);
        button->Repaint();
        return 0;
    case WM_TLB_BLINK:
        button->Blink(wParam != 0);
        return 0;
    case WM_TLB_RESETBACKGROUND:
        button->ResetBackground();
        return 0;
    case WM_TLB_SETBITMAP:
        button->SetBitmaps(reinterpret_cast<HBITMAP>(lParam), nullptr, nullptr);
        button->Repaint();
        return 0;
    case WM_MOUSEMOVE: {
        const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        button->OnMouseMove(static_cast<UINT>(wParam), point);
        return 0;
    }
    case WM_LBUTTONDOWN:
        button->OnLButtonDown();
        return 0;
    case WM_LBUTTONUP:
        button->OnLButtonUp();
        return 0;
    case WM_KILLFOCUS:
        button->OnKillFocus();
        return 0;
    case WM_TIMER:
        button->OnTimer(wParam);
        return 0;
    case WM_ERASEBKGND:
        return button->OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_NCDESTROY:
        button->Detach();
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
