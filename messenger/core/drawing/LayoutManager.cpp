#include "LayoutManager.h"

#include "ProgramIni.h"

#include <cstdio>

namespace {

const char kSection[] = "WindowPos";

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

void Key(char* key, size_t size, const char* name, const char* ending)
{
    snprintf(key, size, "%s.%s", name, ending);
}

}  // namespace

CLayoutManager::CLayoutManager(const char* keyName)
    : m_Splitter(nullptr), m_SplitterRect(), m_SplitterLeftMin(0), m_SplitterTopMin(0), m_SplitterWindow(nullptr),
      m_SplitterFlags(0), m_Vertical(1), m_Dialog(nullptr), m_MinWidth(0), m_MinHeight(0), m_HideBelowX(0),
      m_LastWidth(0), m_LastHeight(0)
{
    snprintf(m_KeyName, sizeof(m_KeyName), "%s", keyName ? keyName : "");
}

CLayoutManager::~CLayoutManager()
{
    ReleaseSplitter();
}

void CLayoutManager::ReleaseSplitter()
{
    if (!m_Splitter)
        return;
    // A splitter still alive must not call into a freed record.
    if (IsWindow(m_SplitterWindow) &&
        GetWindowLongPtrA(m_SplitterWindow, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(m_Splitter)) {
        SetWindowLongPtrA(m_SplitterWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_Splitter->PrevProc));
        SetWindowLongPtrA(m_SplitterWindow, GWLP_USERDATA, 0);
    }
    delete m_Splitter;
    m_Splitter = nullptr;
}

RECT CLayoutManager::ChildRect(HWND window) const
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, m_Dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CLayoutManager::Init(HWND dialog, int minWidth, int minHeight, int hideBelowX, int capacity)
{
    m_Dialog = dialog;
    if (minWidth <= 0 || minHeight <= 0) {
        RECT window = {};
        GetWindowRect(dialog, &window);
        minWidth = Width(window);
        minHeight = Height(window);
    }
    m_MinWidth = minWidth;
    m_MinHeight = minHeight;
    m_HideBelowX = hideBelowX;
    RECT client = {};
    GetClientRect(dialog, &client);
    m_LastWidth = client.right;
    m_LastHeight = client.bottom;
    m_Items.clear();
    m_Items.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
}

int CLayoutManager::AddItem(int ctrlId, UINT flags, int offset)
{
    HWND window = GetDlgItem(m_Dialog, ctrlId);
    const bool splitterItem = (flags & (LAYOUT_ABOVE_SPLITTER | LAYOUT_BELOW_SPLITTER)) != 0;
    m_Items.push_back(LayoutItem{window, ctrlId, ChildRect(window), flags, splitterItem ? offset : -1});
    return static_cast<int>(m_Items.size()) - 1;
}

int CLayoutManager::AddWindow(HWND window, UINT flags)
{
    m_Items.push_back(LayoutItem{window, 0, ChildRect(window), flags, -1});
    return static_cast<int>(m_Items.size()) - 1;
}

void CLayoutManager::SetSplitter(int ctrlId, UINT flags, int minOffset, int vertical)
{
    ReleaseSplitter();
    m_SplitterWindow = GetDlgItem(m_Dialog, ctrlId);
    m_SplitterFlags = flags;
    m_Vertical = vertical;
    RECT window = {};
    GetWindowRect(m_Dialog, &window);
    POINT corner = {window.left + minOffset, window.top + minOffset};
    ScreenToClient(m_Dialog, &corner);
    if (vertical)
        m_SplitterTopMin = corner.y;
    else
        m_SplitterLeftMin = corner.x;
    m_SplitterRect = ChildRect(m_SplitterWindow);
    if (!m_SplitterWindow)
        return;
    m_Splitter = new LayoutSplitter{this, nullptr, vertical};
    SetWindowLongPtrA(m_SplitterWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_Splitter));
    m_Splitter->PrevProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_SplitterWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SplitterWndProc)));
}

void CLayoutManager::OnSizing(int edge, RECT* rect)
{
    if (!rect)
        return;
    if (Width(*rect) < m_MinWidth) {
        if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
            rect->left = rect->right - m_MinWidth;
        else if (edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT)
            rect->right = rect->left + m_MinWidth;
    }
    if (Height(*rect) < m_MinHeight && edge > WMSZ_RIGHT) {
        if (edge <= WMSZ_TOPRIGHT)
            rect->top = rect->bottom - m_MinHeight;
        else
            rect->bottom = rect->top + m_MinHeight;
    }
}

void CLayoutManager::OnSize(int width, int height)
{
    if (!m_Dialog || IsIconic(m_Dialog))
        return;
    const int dx = width - m_LastWidth;
    const int dy = height - m_LastHeight;
    const RECT oldSplitter = m_SplitterRect;
    RECT newSplitter = oldSplitter;
    if (m_SplitterWindow && IsWindow(m_SplitterWindow)) {
        const RECT current = ChildRect(m_SplitterWindow);
        int x = current.left;
        int y = current.top;
        int w = Width(current);
        int h = Height(current);
        if (m_SplitterFlags & LAYOUT_MOVE_X)
            x += dx;
        if (m_SplitterFlags & LAYOUT_MOVE_Y) {
            y += dy;
            if (y < m_SplitterTopMin)
                y = m_SplitterTopMin;
        }
        if (m_SplitterFlags & LAYOUT_STRETCH_X)
            w += dx;
        if (m_SplitterFlags & LAYOUT_STRETCH_Y)
            h += dy;
        MoveWindow(m_SplitterWindow, x, y, w, h, FALSE);
        InvalidateRect(m_SplitterWindow, nullptr, FALSE);
        newSplitter = RECT{x, y, x + w, y + h};
    }
    for (LayoutItem& item : m_Items) {
        if (!item.Window)
            continue;
        const RECT current = ChildRect(item.Window);
        int x = item.Rect.left;
        if (item.Flags & LAYOUT_MOVE_X) {
            x += dx;
            if (m_HideBelowX > 0)
                ShowWindow(item.Window, x < m_HideBelowX ? SW_HIDE : SW_SHOW);
        }
        int y = item.Rect.top;
        if (item.Flags & LAYOUT_MOVE_Y)
            y += dy;
        if (item.Flags & LAYOUT_BELOW_SPLITTER)
            y = item.Offset + newSplitter.bottom;
        const int w = item.Flags & LAYOUT_STRETCH_X ? Width(item.Rect) + dx : Width(current);
        int h = Height(current);
        if (item.Flags & LAYOUT_STRETCH_Y) {
            if (item.Flags & LAYOUT_BELOW_SPLITTER)
                h = Height(item.Rect) + oldSplitter.bottom + dy - newSplitter.bottom;
            else if (item.Flags & LAYOUT_ABOVE_SPLITTER)
                h = Height(item.Rect) + newSplitter.top - oldSplitter.top;
            else
                h = Height(item.Rect) + dy;
        }
        MoveWindow(item.Window, x, y, w, h, FALSE);
        item.Rect = ChildRect(item.Window);
        InvalidateRect(item.Window, nullptr, FALSE);
    }
    m_LastWidth = width;
    m_LastHeight = height;
    m_SplitterRect = newSplitter;
}

void CLayoutManager::UpdateWindowRect(HWND window)
{
    for (LayoutItem& item : m_Items)
        if (item.Window == window)
            item.Rect = ChildRect(window);
}

void CLayoutManager::UpdateItemRect(int ctrlId)
{
    for (LayoutItem& item : m_Items)
        if (item.CtrlId == ctrlId && item.Window)
            item.Rect = ChildRect(item.Window);
}

void CLayoutManager::RestorePosition(int cascade)
{
    RECT rect = {};
    GetWindowRect(m_Dialog, &rect);
    LONG* sides[4] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    const char* endings[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i) {
        char key[600];
        Key(key, sizeof(key), m_KeyName, endings[i]);
        *sides[i] = Util_ReadIniInt(kSection, key, *sides[i]);
        if (cascade)
            *sides[i] += 20;
    }
    if (m_Splitter && m_SplitterWindow) {
        RECT splitter = ChildRect(m_SplitterWindow);
        if (m_Vertical)
            OffsetRect(&splitter, 0, m_SplitterTopMin - splitter.top);
        else
            OffsetRect(&splitter, m_SplitterLeftMin - splitter.left, 0);
        MoveWindow(m_SplitterWindow, splitter.left, splitter.top, Width(splitter), Height(splitter), TRUE);
        m_SplitterRect = splitter;
    }
    MoveClamped(rect, cascade, TRUE);
}

void CLayoutManager::MoveClamped(const RECT& rect, int write, int repaint)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = rect.left;
    int y = rect.top;
    int width = Width(rect);
    int height = Height(rect);
    if (write && (rect.right > screenWidth || rect.bottom > screenHeight))
        x = y = 0;
    if (x < 0)
        x = 0;
    if (width < m_MinWidth || width > screenWidth)
        width = m_MinWidth;
    if (x + width > screenWidth)
        x = screenWidth - width;
    if (y < 0)
        y = 0;
    if (height < m_MinHeight || height > screenHeight)
        height = m_MinHeight;
    if (y + height > screenHeight)
        y = screenHeight - height;
    if (write)
        WriteRect(x, y, x + width, y + height);
    MoveWindow(m_Dialog, x, y, width, height, repaint ? TRUE : FALSE);
}

void CLayoutManager::WriteRect(int left, int top, int right, int bottom)
{
    const int values[4] = {left, top, right, bottom};
    const char* endings[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i) {
        char key[600];
        Key(key, sizeof(key), m_KeyName, endings[i]);
        Util_WriteIniInt(kSection, key, values[i]);
    }
}

void CLayoutManager::SavePosition()
{
    m_Items.clear();
    RECT rect = {};
    GetWindowRect(m_Dialog, &rect);
    WriteRect(rect.left, rect.top, rect.right, rect.bottom);
    if (!m_Splitter || !m_SplitterWindow)
        return;
    RECT splitter = {};
    GetWindowRect(m_SplitterWindow, &splitter);
    MapWindowPoints(nullptr, GetParent(m_Dialog), reinterpret_cast<POINT*>(&splitter), 2);
    char key[600];
    Key(key, sizeof(key), m_KeyName, "BaseLine");
    Util_WriteIniInt(kSection, key, m_Vertical ? splitter.top : splitter.left);
    ReleaseSplitter();
}

LRESULT CALLBACK CLayoutManager::SplitterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LayoutSplitter* record = reinterpret_cast<const LayoutSplitter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_SETCURSOR) {
        LPCSTR cursor = !record ? IDC_ARROW : record->Vertical ? IDC_SIZENS : IDC_SIZEWE;
        SetCursor(LoadCursorA(nullptr, cursor));
        return TRUE;
    }
    if (record && record->PrevProc)
        return CallWindowProcA(record->PrevProc, window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}
