#include "RoomWindow.h"

#include "BoardPalette.h"
#include "ChatRoom.h"
#include "ChatSkinStore.h"
#include "RoomIds.h"

#include <commctrl.h>

namespace {

// Controls shown only with the whiteboard.
const int kBoardControls[] = {kRoomCanvas, kRoomPageSelector, kRoomLeftBar, kRoomPageNew, kRoomPageSave,
                              kRoomPageCommand, kRoomPageTitle};
const int kBoardTools[] = {52002, 52003, 52004, 52005, 52006};

bool IsBoardControl(int id)
{
    for (int board : kBoardControls) {
        if (board == id)
            return true;
    }
    for (int tool : kBoardTools) {
        if (tool == id)
            return true;
    }
    return false;
}

bool IsCombo(int id)
{
    return id == kRoomPageSelector || id == kRoomFontFace || id == kRoomInput || id == kRoomWhisper;
}

ChatSkinSizes Sizes()
{
    CChatSkinStore* store = ChatSkin_Store();
    return store ? store->Sizes() : ChatSkinSizes{};
}

// Moves one width into another by delta, keeping both at their minimums;
// at a bound the other takes the rest of the sum.
void Shift(int* shrink, int* grow, int delta, int minShrink, int minGrow)
{
    const int sum = *shrink + *grow;
    *shrink -= delta;
    *grow += delta;
    if (*shrink < minShrink) {
        *shrink = minShrink;
        *grow = sum - minShrink;
    }
    if (*grow < minGrow) {
        *grow = minGrow;
        *shrink = sum - minGrow;
    }
}

}  // namespace

void CRoomWindow::DropBackground()
{
    if (m_background)
        DeleteObject(m_background);
    m_background = nullptr;
}

void CRoomWindow::PaintBackground()
{
    if (CChatSkinStore* store = ChatSkin_Store())
        store->PaintChatBackground(m_window, &m_background, SplitLeft(), SplitRight(), m_room->GetServId().c_str(),
                                   m_simple);
}

void CRoomWindow::Layout(bool toggle)
{
    RECT window;
    GetWindowRect(m_window, &window);
    if (toggle) {
        const int show = m_boardShown ? SW_SHOW : SW_HIDE;
        for (int id : kBoardControls)
            ShowWindow(Control(id), show);
        if (m_boardShown) {
            WBP_ShowButtons(m_window, m_room->Board()->Tool());
        } else {
            for (int id : kBoardTools)
                ShowWindow(Control(id), SW_HIDE);
        }
        if (!IsZoomed(m_window)) {
            // The chat area keeps its width: the window grows or shrinks on the left.
            const int move = m_boardShown ? -m_boardWidth : m_boardWidth;
            window.left += move;
            SetWindowPos(m_window, nullptr, window.left, window.top, window.right - window.left,
                         window.bottom - window.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return;  // WM_SIZE lays the window out
        }
    }
    // The chat area takes every change of the width; the splits are client
    // coordinates, so the client width counts.
    RECT client;
    GetClientRect(m_window, &client);
    m_chatWidth = client.right - m_memberWidth - (m_boardShown ? m_boardWidth : 0);
    DropBackground();

    HDWP batch = BeginDeferWindowPos(64);
    for (HWND child = GetWindow(m_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (id == kRoomWebPane || (IsBoardControl(id) && !m_boardShown))
            continue;
        if (id == kRoomRightBar && OneToOne())
            continue;
        const RECT place = Placement(id);
        const int extra = IsCombo(id) ? 100 : 0;
        if (batch)
            batch = DeferWindowPos(batch, child, nullptr, place.left, place.top, place.right - place.left,
                                   place.bottom - place.top + extra, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (batch)
        EndDeferWindowPos(batch);
    InvalidateRect(m_window, nullptr, FALSE);
}

void CRoomWindow::DragBar(bool left, int delta)
{
    const ChatSkinSizes sizes = Sizes();
    if (left)
        Shift(&m_boardWidth, &m_chatWidth, delta, sizes.MinBoardWidth, sizes.MinChatWidth);
    else
        Shift(&m_chatWidth, &m_memberWidth, delta, sizes.MinChatWidth, sizes.MinMemberWidth);
    const int id = left ? kRoomLeftBar : kRoomRightBar;
    const RECT place = Placement(id);
    SetWindowPos(Control(id), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CRoomWindow::EndBarDrag(bool left)
{
    Layout(false);
    PaintBackground();
    if (!left) {
        RECT list;
        GetClientRect(m_members, &list);
        ListView_SetColumnWidth(m_members, 1, list.right - ListView_GetColumnWidth(m_members, 0) - 22);
    }
}

void CRoomWindow::OnSizing(WPARAM edge, RECT* rect)
{
    const ChatSkinSizes sizes = Sizes();
    const int minHeight = m_simple ? sizes.SimpleMinHeight : sizes.MinHeight;
    const int minWidth = m_simple ? sizes.SimpleMinWidth
                                  : sizes.MinChatWidth + (m_boardShown ? m_boardWidth : 0) +
                                        (OneToOne() ? 0 : m_memberWidth);
    if (rect->bottom - rect->top < minHeight) {
        if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
            rect->top = rect->bottom - minHeight;
        else if (edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT)
            rect->bottom = rect->top + minHeight;
    }
    if (rect->right - rect->left < minWidth) {
        if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
            rect->left = rect->right - minWidth;
        else
            rect->right = rect->left + minWidth;
    }
}

void CRoomWindow::SetSimpleMode(bool simple)
{
    if (simple == m_simple)
        return;
    RECT now;
    GetWindowRect(m_window, &now);
    (m_simple ? m_savedSimple : m_savedNormal) = now;
    m_simple = simple;
    DropBackground();
    const RECT& saved = m_simple ? m_savedSimple : m_savedNormal;
    if (saved.bottom != -9999)
        SetWindowPos(m_window, nullptr, 0, 0, saved.right - saved.left, saved.bottom - saved.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout(false);
    Redraw(kRoomSimpleMode);
}

void CRoomWindow::OnMoved()
{
    RECT rect;
    GetWindowRect(m_window, &rect);
    for (HWND tool : {m_picker, m_macroList}) {
        if (tool)
            SendMessageA(tool, kRoomMsgPlaceTool, 0, reinterpret_cast<LPARAM>(&rect));
    }
}
