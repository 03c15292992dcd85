#include "AniGifWnd.h"

#include "AniImage.h"
#include "DrawingPalette.h"
#include "MainState.h"
#include "SkinColors.h"
#include "SkinRes.h"

LRESULT CALLBACK AniGif_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HCURSOR AniGif_HandCursor(void)
{
    HCURSOR hand = Main_GetHandCursor();
    return hand ? hand : LoadCursor(nullptr, IDC_HAND);
}

namespace {

const char kClassName[] = "AniGifWnd";
const UINT kShortestFrameHundredths = 1;
bool g_ClassRegistered;

bool RegisterClassOnce(HINSTANCE instance)
{
    if (g_ClassRegistered)
        return true;
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = AniGif_WndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = AniGif_HandCursor();
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    g_ClassRegistered = RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return g_ClassRegistered;
}

}  // namespace

CAniGifWnd::CAniGifWnd() : m_Palette(Util_GetPalette()) {}

CAniGifWnd::~CAniGifWnd()
{
    if (m_Window && IsWindow(m_Window)) {
        // The window outlives the object until its parent goes: it must
        // not reach it any more.
        KillTimer(m_Window, ANIGIF_TIMER_FRAME);
        KillTimer(m_Window, ANIGIF_TIMER_SLIDE);
        KillTimer(m_Window, ANIGIF_TIMER_REFRESH);
        SetWindowLongPtrA(m_Window, GWLP_USERDATA, 0);
    }
    StopSlideshow();
    delete m_Image;
    if (m_Bitmap)
        DeleteObject(m_Bitmap);
}

HWND CAniGifWnd::Create(HWND parent, int x, int y, int width, int height, int controlId, int autoSize)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(nullptr));
    if (!RegisterClassOnce(instance))
        return nullptr;
    m_Parent = parent;
    m_ControlId = controlId;
    m_AutoSize = autoSize;
    m_BackColor = Skin_GetBannerBkColor(kAniGifDefaultBack);
    m_Window = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_BORDER, x, y, width, height, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, this);
    if (m_Window && !autoSize)
        ShowWindow(m_Window, SW_SHOW);
    return m_Window;
}

void CAniGifWnd::SetImage(CAniImage* image)
{
    delete m_Image;
    m_Image = image;
}

void CAniGifWnd::AfterLoad(int loaded)
{
    FitToImage();
    m_Frame = 0;
    if (!loaded)
        Stop();
    if (m_Window)
        InvalidateRect(m_Window, nullptr, TRUE);
}

int CAniGifWnd::LoadFile(const char* path)
{
    SetImage(Gif_CreateFromFile(m_Window, path, m_BackColor, m_Palette));
    AfterLoad(m_Image != nullptr);
    return m_Image ? 1 : 0;
}

int CAniGifWnd::LoadResource(int resourceId)
{
    SetImage(Gif_CreateFromResource(m_Window, GetResourceHandle(), resourceId, m_BackColor, m_Palette));
    AfterLoad(m_Image != nullptr);
    return m_Image ? 1 : 0;
}

int CAniGifWnd::SetText(const char* text, COLORREF textColor, COLORREF backColor, int durationMs)
{
    SetImage(Text_CreateImage(m_Window, text, m_Palette, textColor, backColor, durationMs));
    AfterLoad(m_Image != nullptr);
    return m_Image ? 1 : 0;
}

void CAniGifWnd::FitToImage()
{
    if (!m_AutoSize || !m_Window)
        return;
    if (m_Image && m_Image->GetWidth() >= 0 && m_Image->GetHeight() >= 0) {
        SetWindowPos(m_Window, nullptr, 0, 0, m_Image->GetWidth() + 2, m_Image->GetHeight() + 2,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(m_Window, SW_SHOW);
    } else {
        ShowWindow(m_Window, SW_HIDE);
    }
}

UINT CAniGifWnd::FramePeriod() const
{
    UINT delay = m_Image ? static_cast<UINT>(m_Image->GetFrameDelay(m_Frame)) : 0;
    if (delay == 0)
        delay = kShortestFrameHundredths;
    const UINT speed = m_Speed < 1 ? 1 : static_cast<UINT>(m_Speed);
    return delay * speed * 10;
}

void CAniGifWnd::StartFrameTimer()
{
    if (!m_Window)
        return;
    KillTimer(m_Window, ANIGIF_TIMER_FRAME);
    m_FrameTimer = SetTimer(m_Window, ANIGIF_TIMER_FRAME, FramePeriod(), nullptr) != 0;
}

void CAniGifWnd::KillTimerOf(UINT id)
{
    if (m_Window)
        KillTimer(m_Window, id);
    if (id == ANIGIF_TIMER_FRAME)
        m_FrameTimer = 0;
}

void CAniGifWnd::Play()
{
    m_Playing = 1;
    if (m_Window)
        InvalidateRect(m_Window, nullptr, TRUE);
    StartFrameTimer();
}

void CAniGifWnd::Stop()
{
    m_Playing = 0;
    KillTimerOf(ANIGIF_TIMER_FRAME);
}

void CAniGifWnd::Move(int x, int y, int width, int height)
{
    if (m_Window)
        MoveWindow(m_Window, x, y, width, height, TRUE);
}

void CAniGifWnd::SetBitmap(HBITMAP bitmap)
{
    if (m_Bitmap && m_Bitmap != bitmap)
        DeleteObject(m_Bitmap);
    m_Bitmap = bitmap;
}

void CAniGifWnd::SetLink(const char* link)
{
    m_Link = link ? link : "";
}

void CAniGifWnd::SetDefaultLink(const char* link)
{
    m_DefaultLink = link ? link : "";
}

const char* CAniGifWnd::GetLink() const
{
    return !m_Link.empty() ? m_Link.c_str() : m_DefaultLink.c_str();
}

void CAniGifWnd::OnFrameTimer()
{
    KillTimerOf(ANIGIF_TIMER_FRAME);
    if (!m_Image || m_Image->GetFrameCount() < 2)
        return;
    if (++m_Frame >= m_Image->GetFrameCount()) {
        const bool slideEnds = m_SlideCount > 0 && m_Duration == 0;
        if (slideEnds || m_Image->GetKind() == ANI_KIND_TEXT) {
            Stop();
            NextSlide();
            return;
        }
        m_Frame = 0;
    }
    if (m_Window)
        InvalidateRect(m_Window, nullptr, FALSE);
    if (m_Playing)
        StartFrameTimer();
}

void CAniGifWnd::PostToParent(UINT command, LPARAM lParam)
{
    if (m_Parent)
        PostMessageA(m_Parent, WM_COMMAND, command, lParam);
}

void CAniGifWnd::OnWindowGone()
{
    m_Window = nullptr;
    m_FrameTimer = 0;
}
