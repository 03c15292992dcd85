#include "SidePanel.h"

#include <commctrl.h>

namespace {

const char kSlotProp[] = "QuillSidePanelSlot";
const char kSwitchProp[] = "QuillSidePanelSwitch";

}  // namespace

RECT SidePanel_Place(const RECT& window, const RECT& panel, const RECT& screen, bool keepWhenNoRoom)
{
    const int width = panel.right - panel.left;
    const int panelHeight = panel.bottom - panel.top;
    const int windowHeight = window.bottom - window.top;
    RECT place = panel;
    if (window.left - screen.left > width)
        place.left = window.left - width;
    else if (!keepWhenNoRoom || screen.right - window.right > width)
        place.left = window.right;
    place.right = place.left + width;
    place.top = window.top;
    place.bottom = window.bottom;
    if (panelHeight >= windowHeight && screen.bottom - window.top <= 100)
        place.bottom = screen.bottom;
    return place;
}

void SidePanel_Dock(HWND window, HWND panel)
{
    if (!panel || !IsWindow(panel) || IsIconic(window))
        return;
    RECT windowRect, panelRect, screen;
    GetWindowRect(window, &windowRect);
    GetWindowRect(panel, &panelRect);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const RECT place = SidePanel_Place(windowRect, panelRect, screen, true);
    SetWindowPos(panel, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void SidePanel_InsertIntoEdit(HWND edit, const std::string& text)
{
    if (!edit || !IsWindow(edit) || text.empty())
        return;
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    HWND window = GetParent(edit);
    SetActiveWindow(window);
    SetFocus(edit);
}

void SidePanel_Attach(HWND panel, HWND* slot, int switchId)
{
    SetPropA(panel, kSlotProp, reinterpret_cast<HANDLE>(slot));
    SetPropA(panel, kSwitchProp, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(switchId)));
    if (slot)
        *slot = panel;
}

void SidePanel_Detach(HWND panel)
{
    auto* slot = reinterpret_cast<HWND*>(RemovePropA(panel, kSlotProp));
    const int switchId = static_cast<int>(reinterpret_cast<INT_PTR>(RemovePropA(panel, kSwitchProp)));
    if (slot && *slot == panel)
        *slot = nullptr;
    if (HWND owner = GetWindow(panel, GW_OWNER))
        InvalidateRect(GetDlgItem(owner, switchId), nullptr, TRUE);
}

HWND SidePanel_Open(HMODULE resources, const SidePanelKind& kind, HWND window, HWND* slot, HWND target)
{
    if (slot && *slot && IsWindow(*slot)) {
        SetActiveWindow(*slot);
        return *slot;
    }
    HWND panel = CreateDialogParamA(resources, MAKEINTRESOURCEA(kind.DialogId), window, kind.Proc,
                                    reinterpret_cast<LPARAM>(target));
    if (!panel)
        return nullptr;
    SidePanel_Attach(panel, slot, kind.SwitchId);
    RECT windowRect, panelRect, screen;
    GetWindowRect(window, &windowRect);
    GetWindowRect(panel, &panelRect);
    if (kind.Width > 0)
        panelRect.right = panelRect.left + kind.Width;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const RECT place = SidePanel_Place(windowRect, panelRect, screen, false);
    SetWindowPos(panel, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(panel, SW_SHOW);
    return panel;
}

bool SidePanel_OnMessage(const SidePanelKind& kind, HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            kind.Layout(panel, LOWORD(lParam), HIWORD(lParam));
        return true;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || static_cast<int>(header->idFrom) != kind.ListId || header->code != NM_DBLCLK)
            return false;
        kind.Insert(panel);
        return true;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            kind.Insert(panel);
            return true;
        }
        if (LOWORD(wParam) != IDCANCEL)
            return false;
        DestroyWindow(panel);
        return true;
    case WM_CLOSE:
        DestroyWindow(panel);
        return true;
    default:
        return false;
    }
}

int SidePanel_SelectedItem(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
