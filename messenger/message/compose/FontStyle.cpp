#include "FontStyle.h"

#include "MsgFontIds.h"
#include "MsgText.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>

namespace {

const char kSection[] = "MsgStyle";

const struct {
    int Size;
    int Command;
} kSizes[] = {{8, 40429},  {9, 40540},  {10, 40430}, {12, 40431}, {14, 40432}, {16, 40433},
              {18, 40434}, {20, 40435}, {24, 40436}, {28, 40437}, {36, 40438}};

// In the order of the commands 6110..6124.
const int kColors[] = {0x000000, 0x808080, 0xB6B6B6, 0x000080, 0x0000FF, 0x008080, 0x00EBEB, 0x008000,
                       0x00EB00, 0x808000, 0xEBEB00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF};

}  // namespace

void MsgFontStyle::Load()
{
    Enabled = 0;
    char face[64];
    Util_ReadIniString(kSection, "FontFace", Util_GetResString(IDS_MSG_FONT_FACE, 0), face, sizeof face);
    MsgText_Copy(Face, sizeof Face, face);
    Effects = Util_ReadIniInt(kSection, "FontEffects", 0);
    Size = Util_ReadIniInt(kSection, "FontSize", 10);
    Color = Util_ReadIniInt(kSection, "FontColor", 0);
}

void MsgFontStyle::Save() const
{
    Util_WriteIniString(kSection, "FontFace", Face);
    Util_WriteIniInt(kSection, "FontEffects", Effects);
    Util_WriteIniInt(kSection, "FontSize", Size);
    Util_WriteIniInt(kSection, "FontColor", Color);
}

void Msg_ApplyInputFont(HWND edit, const MsgFontStyle& style, bool focus)
{
    if (!edit || !style.Enabled)
        return;
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE |
                    CFM_CHARSET;
    format.dwEffects = static_cast<DWORD>(style.Effects) & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
    format.yHeight = style.Size * 20;
    format.crTextColor = static_cast<COLORREF>(style.Color);
    format.bCharSet = DEFAULT_CHARSET;
    lstrcpynA(format.szFaceName, *style.Face ? style.Face : Util_GetResString(IDS_MSG_FONT_FACE, 0), LF_FACESIZE);
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    if (focus)
        SetFocus(edit);
}

std::string Msg_GetFontAttrText(const MsgFontStyle& style)
{
    if (!style.Enabled)
        return std::string();
    char text[160];
    std::string attributes;
    snprintf(text, sizeof text, "FEffects=\"%d\" ", style.Effects);
    attributes = text;
    if (*style.Face) {
        // A face name is the user's text: escaped like every attribute.
        char* escaped = RDF_EscapeXml(style.Face);
        attributes += std::string("FFace=\"") + (escaped ? escaped : "") + "\" ";
        RDF_Free(escaped);
    }
    snprintf(text, sizeof text, "FSize=\"%d\" FColor=\"%d\" ", style.Size, style.Color);
    return attributes + text;
}

int Msg_FontSizeToCommand(int size)
{
    for (const auto& entry : kSizes)
        if (entry.Size == size)
            return entry.Command;
    return 40430;
}

int Msg_CommandToFontSize(int command)
{
    for (const auto& entry : kSizes)
        if (entry.Command == command)
            return entry.Size;
    return 10;
}

int Msg_ColorToCommand(int color)
{
    for (int i = 0; i < static_cast<int>(sizeof kColors / sizeof kColors[0]); ++i)
        if (kColors[i] == color)
            return IDM_MSG_COLOUR_FIRST + i;
    return IDM_MSG_COLOUR_FIRST;
}

int Msg_CommandToColor(int command)
{
    if (command < IDM_MSG_COLOUR_FIRST || command > IDM_MSG_COLOUR_LAST)
        return 0;
    return kColors[command - IDM_MSG_COLOUR_FIRST];
}
