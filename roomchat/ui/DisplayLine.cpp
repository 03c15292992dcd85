#include "DisplayLine.h"

#include "ChatText.h"
#include "EmoticonPicture.h"
#include "Emoticons.h"

#include <richedit.h>

#include <cstdio>
#include <cstring>

namespace {

const size_t kTokenLimit = 89;

void AppendNumber(std::string* out, const char* control, long value)
{
    char number[24];
    snprintf(number, sizeof number, "%s%ld", control, value);
    *out += number;
}

// The display's text is UTF-16: every character goes in as itself or as
// \uN, so that no code page of the RTF reader stands between.
void AppendEscaped(std::string* out, const wchar_t* text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < length && text[i + 1] == L'\n')
                ++i;
            *out += "\\par ";
        } else if (c == L'\t') {
            *out += "\\tab ";
        } else if (c == L'\\' || c == L'{' || c == L'}') {
            *out += '\\';
            *out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x80) {
            *out += static_cast<char>(c);
        } else {
            AppendNumber(out, "\\u", static_cast<short>(c));
            *out += '?';
        }
    }
}

struct StreamText {
    const std::string* Text;
    size_t Done;
};

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read)
{
    auto* stream = reinterpret_cast<StreamText*>(cookie);
    const size_t left = stream->Text->size() - stream->Done;
    const size_t take = left < static_cast<size_t>(size) ? left : static_cast<size_t>(size);
    memcpy(buffer, stream->Text->data() + stream->Done, take);
    stream->Done += take;
    *read = static_cast<LONG>(take);
    return 0;
}

// Puts the caret at the end, where the stream goes. Appending leaves it
// there already; moving it costs the rich edit a selection update and a
// redraw request each time.
void SelectEnd(HWND display)
{
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    const LONG end =
        static_cast<LONG>(SendMessageA(display, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    CHARRANGE range = {0, 0};
    SendMessageA(display, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    if (range.cpMin == end && range.cpMax == end)
        return;
    range = {end, end};
    SendMessageA(display, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

}  // namespace

int CDisplayLine::FontIndex(const std::string& face)
{
    for (size_t i = 0; i < m_Faces.size(); ++i) {
        if (m_Faces[i] == face)
            return static_cast<int>(i);
    }
    m_Faces.push_back(face);
    return static_cast<int>(m_Faces.size() - 1);
}

int CDisplayLine::ColorIndex(COLORREF color)
{
    // Entry 0 of the RTF colour table is the automatic colour.
    for (size_t i = 0; i < m_Colors.size(); ++i) {
        if (m_Colors[i] == color)
            return static_cast<int>(i + 1);
    }
    m_Colors.push_back(color);
    return static_cast<int>(m_Colors.size());
}

void CDisplayLine::AddText(Run* run, const char* text, size_t length)
{
    if (length == 0)
        return;
    const int wide = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    if (wide <= 0)
        return;
    std::wstring converted(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), &converted[0], wide);
    AppendEscaped(&run->Text, converted.data(), converted.size());
}

void CDisplayLine::Add(const char* text, COLORREF color, DWORD effects, int points, const char* face, int emoticons)
{
    if (!text || !*text)
        return;
    Run run = {FontIndex(face && *face ? face : Chat_DefaultFace()), ColorIndex(color), effects, points, {}};
    const CEmoticonTable* table = emoticons ? Emoticon_Table() : nullptr;
    const char* start = text;
    const char* scan = text;
    while (table && (scan = strchr(scan, '<')) != nullptr) {
        const char* close = scan + 1;
        while (*close && *close != '>' && *close != '<')
            ++close;
        const size_t length = static_cast<size_t>(close - scan - 1);
        const char* file = *close == '>' && length < kTokenLimit ? table->FindFile(scan + 1, length) : nullptr;
        const std::string* picture = file ? EmoticonPicture_Rtf(Emoticon_Bitmap(file)) : nullptr;
        // A picture that cannot be shown stays its token.
        if (!picture) {
            ++scan;
            continue;
        }
        AddText(&run, start, static_cast<size_t>(scan - start));
        run.Text += *picture;
        start = scan = close + 1;
    }
    AddText(&run, start, strlen(start));
    m_Runs.push_back(std::move(run));
}

void CDisplayLine::Join(const CDisplayLine& next)
{
    for (const Run& run : next.m_Runs) {
        m_Runs.push_back({FontIndex(next.m_Faces[static_cast<size_t>(run.Font)]),
                          ColorIndex(next.m_Colors[static_cast<size_t>(run.Color - 1)]), run.Effects, run.Points,
                          run.Text});
    }
}

void CDisplayLine::AppendTo(HWND display) const
{
    if (!display || Empty())
        return;
    SelectEnd(display);
    std::string rtf = "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl";
    for (size_t i = 0; i < m_Faces.size(); ++i) {
        AppendNumber(&rtf, "{\\f", static_cast<long>(i));
        rtf += "\\fnil\\fcharset1 ";
        // Face names are read in the system's code page.
        for (const unsigned char c : m_Faces[i]) {
            if (c >= 0x80 || c == '\\' || c == '{' || c == '}' || c == ';') {
                char hex[8];
                snprintf(hex, sizeof hex, "\\'%02x", c);
                rtf += hex;
            } else {
                rtf += static_cast<char>(c);
            }
        }
        rtf += ";}";
    }
    rtf += "}{\\colortbl;";
    for (COLORREF color : m_Colors) {
        AppendNumber(&rtf, "\\red", GetRValue(color));
        AppendNumber(&rtf, "\\green", GetGValue(color));
        AppendNumber(&rtf, "\\blue", GetBValue(color));
        rtf += ';';
    }
    rtf += '}';
    for (const Run& run : m_Runs) {
        rtf += "{\\plain";
        AppendNumber(&rtf, "\\f", run.Font);
        AppendNumber(&rtf, "\\fs", run.Points * 2);
        AppendNumber(&rtf, "\\cf", run.Color);
        rtf += run.Effects & CFE_BOLD ? "\\b" : "";
        rtf += run.Effects & CFE_ITALIC ? "\\i" : "";
        rtf += run.Effects & CFE_UNDERLINE ? "\\ul" : "";
        rtf += run.Effects & CFE_STRIKEOUT ? "\\strike" : "";
        rtf += ' ';
        rtf += run.Text;
        rtf += '}';
    }
    rtf += '}';
    StreamText stream = {&rtf, 0};
    EDITSTREAM edit = {reinterpret_cast<DWORD_PTR>(&stream), 0, ReadStream};
    SendMessageA(display, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&edit));
}
