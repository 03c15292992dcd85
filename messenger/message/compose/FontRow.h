// The font row over a message window's text box: face, bold, italic, size,
// colour, the switches of the macro and image panels and the emoticons,
// shared by the send dialogs and the conversation windows.
#pragma once

#include <windows.h>

#include "FontStyle.h"

// Height of the row's controls.
const int kFontRowHeight = 21;

class CMsgFontRow {
public:
    CMsgFontRow(HWND window, MsgFontStyle* style, int inputId);

    // Places the controls from (left, top), fills the face and emoticon
    // boxes and shows the style.
    void Place(int left, int top);
    // The texts of config.ini [String] "Imoticon%d", their count "Imoticon".
    int GetEmoticonCount() const { return m_Emoticons; }

    // True when the command was the row's (the input then has the focus).
    bool OnCommand(WPARAM wParam);
    // True when the item was one of the row's buttons.
    bool OnDrawItem(const DRAWITEMSTRUCT* item);
    // Puts the style on the text box again.
    void ApplyToInput(bool focus);
    // Keeps an open side panel beside the window after it moved or was
    // sized.
    void DockPanels();
    HWND GetMacroPanel() const { return m_MacroPanel; }
    HWND GetImagePanel() const { return m_ImagePanel; }

private:
    void ChooseSize();
    void ChooseColour();
    // Closes the panel of the switch when open; else closes the other one
    // and opens it.
    void TogglePanel(int switchId);

    HWND m_Window;
    MsgFontStyle* m_Style;
    int m_InputId;
    int m_Emoticons;
    HWND m_MacroPanel;
    HWND m_ImagePanel;
};
