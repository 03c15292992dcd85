// The user's own message font (section "MsgStyle" of the program ini), how
// it is put on a text box and into a record's font attributes, and the
// size and colour menus.
#pragma once

#include <windows.h>

#include <string>

struct MsgFontStyle {
    int Enabled = 0;
    char Face[32] = "";
    int Effects = 0;    // 1 bold, 2 italic, 4 underline, 8 strikeout
    int Size = 10;      // points
    int Color = 0;      // COLORREF

    // Reads the four keys; leaves Enabled 0.
    void Load();
    void Save() const;
};

// The whole text of the box in the style; nothing for a missing box or a
// style that is not enabled.
void Msg_ApplyInputFont(HWND edit, const MsgFontStyle& style, bool focus);
// "FEffects=.. [FFace=..] FSize=.. FColor=.." for a record; "" when the
// style is not enabled.
std::string Msg_GetFontAttrText(const MsgFontStyle& style);

// The size and colour menus: sizes 8 to 36 and 15 colours by command id.
int Msg_FontSizeToCommand(int size);
int Msg_CommandToFontSize(int command);
int Msg_ColorToCommand(int color);
int Msg_CommandToColor(int command);
