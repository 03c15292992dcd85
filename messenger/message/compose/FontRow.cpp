#include "FontRow.h"

#include "ChatImagePanel.h"
#include "MacroPanel.h"
#include "SidePanel.h"

#include "MsgFontIds.h"
#include "MsgText.h"
#include "ServiceConfig.h"
#include "SkinRes.h"

#include "DrawingButton.h"

#include <richedit.h>

#include <cstdio>
#include <vector>

namespace {

int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM combo)
{
    HWND box = reinterpret_cast<HWND>(combo);
    if (font->lfCharSet != SYMBOL_CHARSET && font->lfFaceName[0] != '@' &&
        SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(font->lfFaceName)) ==
            CB_ERR)
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    return 1;
}

RECT ScreenRect(HWND window, int id)
{
    RECT rect{};
    GetWindowRect(GetDlgItem(window, id), &rect);
    return rect;
}

}  // namespace

CMsgFontRow::CMsgFontRow(HWND window, MsgFontStyle* style, int inputId)
    : m_Window(window), m_Style(style), m_InputId(inputId), m_Emoticons(0), m_MacroPanel(nullptr),
      m_ImagePanel(nullptr)
{
}

void CMsgFontRow::Place(int left, int top)
{
    m_Emoticons = Config_GetInt("String", "Imoticon", 0);
    const struct {
        int id;
        int offset;
        int width;
    } places[] = {
        {IDC_MSG_FACE, 0, 115},      {IDC_MSG_BOLD, 119, 24},        {IDC_MSG_ITALIC, 144, 24},
        {IDC_MSG_SIZE, 169, 29},     {IDC_MSG_COLOUR, 199, 29},      {IDC_MSG_MACRO_PANEL, 232, 24},
        {IDC_MSG_IMAGE_PANEL, 257, 24}, {IDC_MSG_EMOTICON, 282, 70},
    };
    for (const auto& place : places) {
        // A combo box's height is that of its drop-down list.
        const bool combo = place.id == IDC_MSG_FACE || place.id == IDC_MSG_EMOTICON;
        SetWindowPos(GetDlgItem(m_Window, place.id), nullptr, left + place.offset, top, place.width,
                     combo ? 200 : kFontRowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HWND emoticons = GetDlgItem(m_Window, IDC_MSG_EMOTICON);
    SendMessageA(emoticons, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m_Emoticons; ++i) {
        char key[32], text[kConfigValueSize];
        snprintf(key, sizeof key, "Imoticon%d", i);
        Config_GetString(text, sizeof text, "String", key, "");
        SendMessageA(emoticons, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SendMessageA(emoticons, CB_SETCURSEL, 0, 0);
    ShowWindow(emoticons, m_Emoticons > 0 ? SW_SHOW : SW_HIDE);

    HWND faces = GetDlgItem(m_Window, IDC_MSG_FACE);
    SendMessageA(faces, CB_RESETCONTENT, 0, 0);
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    HDC dc = GetDC(m_Window);
    EnumFontFamiliesExA(dc, &all, AddFace, reinterpret_cast<LPARAM>(faces), 0);
    ReleaseDC(m_Window, dc);
    if (SendMessageA(faces, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_Style->Face)) ==
        CB_ERR) {
        SendMessageA(faces, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_Style->Face));
        SendMessageA(faces, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_Style->Face));
    }
}

void CMsgFontRow::ApplyToInput(bool focus)
{
    Msg_ApplyInputFont(GetDlgItem(m_Window, m_InputId), *m_Style, focus);
}

void CMsgFontRow::ChooseSize()
{
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_MSG_FONT_SIZE));
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (popup) {
        CheckMenuItem(popup, Msg_FontSizeToCommand(m_Style->Size), MF_BYCOMMAND | MF_CHECKED);
        const RECT button = ScreenRect(m_Window, IDC_MSG_SIZE);
        const int command = TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_RETURNCMD, button.right, button.bottom, 0,
                                           m_Window, nullptr);
        if (command)
            m_Style->Size = Msg_CommandToFontSize(command);
    }
    if (menu)
        DestroyMenu(menu);
}

void CMsgFontRow::ChooseColour()
{
    HMENU popup = CreatePopupMenu();
    std::vector<HBITMAP> swatches;
    const int current = Msg_ColorToCommand(m_Style->Color);
    for (int command = IDM_MSG_COLOUR_FIRST; command <= IDM_MSG_COLOUR_LAST; ++command) {
        HBITMAP swatch = LoadBitmapA(GetResourceHandle(),
                                     MAKEINTRESOURCEA(IDB_MSG_COLOUR_FIRST + command - IDM_MSG_COLOUR_FIRST));
        swatches.push_back(swatch);
        AppendMenuA(popup, MF_BITMAP | (command == current ? MF_CHECKED : 0), command,
                    reinterpret_cast<LPCSTR>(swatch));
    }
    const RECT button = ScreenRect(m_Window, IDC_MSG_COLOUR);
    const int command =
        TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_RETURNCMD, button.right, button.bottom, 0, m_Window, nullptr);
    DestroyMenu(popup);
    for (HBITMAP swatch : swatches)
        if (swatch)
            DeleteObject(swatch);
    if (command)
        m_Style->Color = Msg_CommandToColor(command);
}

void CMsgFontRow::TogglePanel(int switchId)
{
    HWND& panel = switchId == IDC_MSG_MACRO_PANEL ? m_MacroPanel : m_ImagePanel;
    HWND& other = switchId == IDC_MSG_MACRO_PANEL ? m_ImagePanel : m_MacroPanel;
    if (panel && IsWindow(panel)) {
        DestroyWindow(panel);
        return;
    }
    if (other && IsWindow(other))
        DestroyWindow(other);
    HWND input = GetDlgItem(m_Window, m_InputId);
    if (switchId == IDC_MSG_MACRO_PANEL)
        Msg_OpenMacroPanel(m_Window, &m_MacroPanel, input);
    else
        ChatImg_OpenPanel(m_Window, &m_ImagePanel, input);
    InvalidateRect(GetDlgItem(m_Window, switchId), nullptr, TRUE);
}

void CMsgFontRow::DockPanels()
{
    SidePanel_Dock(m_Window, m_MacroPanel);
    SidePanel_Dock(m_Window, m_ImagePanel);
}

bool CMsgFontRow::OnCommand(WPARAM wParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_MSG_FACE:
        if (code != CBN_SELENDOK)
            return false;
        {
            char face[64] = "";
            GetDlgItemTextA(m_Window, IDC_MSG_FACE, face, sizeof face);
            if (*face)
                MsgText_Copy(m_Style->Face, sizeof m_Style->Face, face);
        }
        break;
    case IDC_MSG_BOLD:
    case IDC_MSG_ITALIC:
        m_Style->Effects ^= id == IDC_MSG_BOLD ? CFE_BOLD : CFE_ITALIC;
        InvalidateRect(GetDlgItem(m_Window, id), nullptr, TRUE);
        break;
    case IDC_MSG_SIZE:
        ChooseSize();
        break;
    case IDC_MSG_COLOUR:
        ChooseColour();
        break;
    case IDC_MSG_MACRO_PANEL:
    case IDC_MSG_IMAGE_PANEL:
        TogglePanel(id);
        return true;
    case IDC_MSG_EMOTICON: {
        if (code != CBN_SELENDOK)
            return false;
        char text[kConfigValueSize] = "";
        GetDlgItemTextA(m_Window, IDC_MSG_EMOTICON, text, sizeof text);
        HWND input = GetDlgItem(m_Window, m_InputId);
        SendMessageA(input, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
        SetFocus(input);
        return true;
    }
    default:
        return false;
    }
    ApplyToInput(true);
    return true;
}

bool CMsgFontRow::OnDrawItem(const DRAWITEMSTRUCT* item)
{
    const bool bold = (m_Style->Effects & CFE_BOLD) != 0;
    const bool italic = (m_Style->Effects & CFE_ITALIC) != 0;
    switch (item->CtlID) {
    case IDC_MSG_BOLD:
        Util_DrawBitmapButton(item->CtlID, item, bold ? IDB_MSG_BOLD_DOWN : IDB_MSG_BOLD,
                              bold ? IDB_MSG_BOLD : IDB_MSG_BOLD_DOWN);
        return true;
    case IDC_MSG_ITALIC:
        Util_DrawBitmapButton(item->CtlID, item, italic ? IDB_MSG_ITALIC_DOWN : IDB_MSG_ITALIC,
                              italic ? IDB_MSG_ITALIC : IDB_MSG_ITALIC_DOWN);
        return true;
    case IDC_MSG_SIZE:
        Util_DrawBitmapButton(item->CtlID, item, IDB_MSG_SIZE, IDB_MSG_SIZE_DOWN);
        return true;
    case IDC_MSG_COLOUR:
        Util_DrawBitmapButton(item->CtlID, item, IDB_MSG_COLOUR, IDB_MSG_COLOUR_DOWN);
        return true;
    case IDC_MSG_MACRO_PANEL:
    case IDC_MSG_IMAGE_PANEL: {
        // The faces change places while the panel is open.
        const bool macro = item->CtlID == IDC_MSG_MACRO_PANEL;
        const HWND panel = macro ? m_MacroPanel : m_ImagePanel;
        const bool open = panel && IsWindow(panel);
        const UINT normal = macro ? IDB_MSG_MACRO : IDB_MSG_IMAGE;
        const UINT pressed = macro ? IDB_MSG_MACRO_DOWN : IDB_MSG_IMAGE_DOWN;
        Util_DrawBitmapButton(item->CtlID, item, open ? pressed : normal, open ? normal : pressed);
        return true;
    }
    default:
        return false;
    }
}
