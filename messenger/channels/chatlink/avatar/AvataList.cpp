#include <winsock2.h>

#include "AvataList.h"

#include "AvatarStrips.h"
#include "ProgramFolders.h"
#include "DrawingBlit.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kClassName[] = "AvataListClass";
const int kButtonWidth = 2 * kAvatarSize;
const int kRadioSize = 12;
const int kRadioOnBitmap = 3604;
const int kRadioOffBitmap = 3605;
// The avatar right of the radio mark.
const int kPictureLeft = 15;
const int kNoAvatarSet = 1000;
// Pure blue is transparent in every picture.
const COLORREF kTransparent = RGB(0, 0, 255);

HBITMAP RadioBitmap(bool on)
{
    static HBITMAP s_On = LoadBitmapA(GetResourceHandle(), MAKEINTRESOURCEA(kRadioOnBitmap));
    static HBITMAP s_Off = LoadBitmapA(GetResourceHandle(), MAKEINTRESOURCEA(kRadioOffBitmap));
    return on ? s_On : s_Off;
}

char* CopyName(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const size_t length = strlen(name) + 1;
    char* copy = static_cast<char*>(malloc(length));
    if (copy)
        memcpy(copy, name, length);
    return copy;
}

}  // namespace

CAvataList::CAvataList() : CAvataList(nullptr, -1) {}

CAvataList::CAvataList(const char* setName, int selection)
    : m_Window(nullptr), m_Parent(nullptr), m_Selection(selection), m_Count(0), m_SetName(CopyName(setName)),
      m_HMargin(0), m_VMargin(0), m_Images(nullptr), m_Current(nullptr)
{
}

CAvataList::~CAvataList()
{
    Destroy();
}

HWND CAvataList::Create(HWND parent, const RECT* rect, int hMargin, int vMargin)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kClassName;
    // A class an earlier picker registered stays.
    RegisterClassExA(&wc);
    if (!IsWindow(parent))
        return nullptr;
    m_Parent = parent;
    m_HMargin = hMargin;
    m_VMargin = vMargin;
    const int x = rect ? rect->left : 0;
    const int y = rect ? rect->top : 0;
    const int width = rect ? rect->right - rect->left : 100;
    const int height = rect ? rect->bottom - rect->top : 60;
    m_Window = CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VSCROLL, x, y, width, height, parent,
                               nullptr, GetModuleHandleA(nullptr), this);
    return m_Window;
}

int CAvataList::LoadImages(int extraBitmap)
{
    if (m_Images)
        ImageList_Destroy(m_Images);
    m_Images = Avatar_BuildImageList(m_SetName, extraBitmap, &m_Count);
    return m_Count;
}

void CAvataList::Destroy()
{
    if (m_Window && IsWindow(m_Window))
        DestroyWindow(m_Window);
    m_Window = nullptr;
    m_Current = nullptr;
    free(m_SetName);
    m_SetName = nullptr;
    if (m_Images)
        ImageList_Destroy(m_Images);
    m_Images = nullptr;
}

void CAvataList::OnCreate(HWND window)
{
    m_Window = window;
    LoadImages(0);
    if (m_Selection < 0)
        m_Selection = Avatar_UsualSelection();
    for (int i = 0; i < m_Count; ++i) {
        const int x = m_HMargin + (i % kAvatarsPerRow) * 2 * (m_HMargin + kAvatarSize);
        const int y = m_VMargin + (i / kAvatarsPerRow) * (m_VMargin + kAvatarSize);
        CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, x, y, kButtonWidth,
                        kAvatarSize, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAvatarFirstButton + i)),
                        GetModuleHandleA(nullptr), nullptr);
    }
    m_Current = m_Selection < m_Count ? GetDlgItem(window, kAvatarFirstButton + m_Selection) : nullptr;
    ShowWindow(window, SW_SHOW);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = m_Count / kAvatarsPerRow;
    info.nPage = kAvatarsPerRow;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void CAvataList::OnScroll(int code)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m_Window, SB_VERT, &info);
    const int old = info.nPos;
    int position = old;
    switch (code) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: break;
    }
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(m_Window, SB_VERT, &info, TRUE);
    GetScrollInfo(m_Window, SB_VERT, &info);
    if (info.nPos != old) {
        ScrollWindowEx(m_Window, 0, (old - info.nPos) * kButtonWidth, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE);
        UpdateWindow(m_Window);
    }
}

void CAvataList::OnClick(HWND button)
{
    InvalidateRect(m_Window, nullptr, TRUE);
    HWND previous = m_Current;
    m_Current = button;
    m_Selection = GetDlgCtrlID(button) - kAvatarFirstButton;
    if (previous) {
        InvalidateRect(previous, nullptr, TRUE);
        UpdateWindow(previous);
    }
}

LRESULT CAvataList::OnDrawItem(const DRAWITEMSTRUCT* item)
{
    if (item->CtlType != ODT_BUTTON)
        return 0;
    const int index = static_cast<int>(item->CtlID) - kAvatarFirstButton;
    if (item->itemState & ODS_SELECTED)
        m_Selection = index;
    FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBITMAP radio = RadioBitmap(index == m_Selection);
    if (radio)
        Util_TransparentBlt(item->hDC, item->rcItem.left, item->rcItem.top + 3, kRadioSize, kRadioSize, radio, 0, 0,
                            kTransparent, nullptr);
    if (m_Images)
        ImageList_Draw(m_Images, index, item->hDC, item->rcItem.left + kPictureLeft, item->rcItem.top,
                       ILD_TRANSPARENT);
    return 1;
}

LRESULT CALLBACK CAvataList::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        auto* self = static_cast<CAvataList*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->OnCreate(window);
        return 0;
    }
    auto* self = reinterpret_cast<CAvataList*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_VSCROLL:
        self->OnScroll(LOWORD(wParam));
        return 0;
    case WM_COMMAND:
        if (wParam == kAvatarGetSelection)
            return self->m_Current ? GetDlgCtrlID(self->m_Current) - kAvatarFirstButton : -1;
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            self->OnClick(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DRAWITEM:
        return self->OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        if (self->m_Window == window) {
            self->m_Window = nullptr;
            self->m_Current = nullptr;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int Avatar_UsualSelection(void)
{
    const int chosen = GetPrivateProfileIntA("ChatInitSet", "Avata", kNoAvatarSet, Util_GetChatSetPath());
    if (chosen != kNoAvatarSet)
        return chosen;
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    const char* gender = options ? RDF_GetProperty(options, "MyGender") : nullptr;
    if (!gender || !*gender)
        return 0;
    return atoi(gender) == 1 ? 0 : 15;
}
