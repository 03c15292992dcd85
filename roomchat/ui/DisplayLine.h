// Display lines put into a room display at once. Every insert into Wine's
// rich edit costs a layout, a scroll-bar update and a few server round
// trips whatever its size, and a line made of its nick, separator, stamp,
// text runs, pictures and line break paid that five to ten times: the line
// is streamed in as one RTF insert, its emoticons as RTF pictures. Lines
// that arrive together are joined into one such insert.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CDisplayLine {
public:
    // Effects are the rich-edit bits (1 bold, 2 italic, 4 underline, 8
    // strike-out); a null face is the default face; "\n" ends a paragraph.
    // With emoticons set, catalogue tokens become their pictures.
    void Add(const char* text, COLORREF color, DWORD effects, int points, const char* face, int emoticons);
    // Puts another line's runs after this one's.
    void Join(const CDisplayLine& next);
    bool Empty() const { return m_Runs.empty(); }
    // Appends the line at the end of the display and leaves the caret there.
    void AppendTo(HWND display) const;

private:
    struct Run {
        int Font;   // index in m_Faces
        int Color;  // index in the RTF colour table: m_Colors + 1
        DWORD Effects;
        int Points;
        std::string Text;  // escaped for RTF, pictures within
    };
    int FontIndex(const std::string& face);
    int ColorIndex(COLORREF color);
    void AddText(Run* run, const char* text, size_t length);

    std::vector<Run> m_Runs;
    std::vector<std::string> m_Faces;
    std::vector<COLORREF> m_Colors;
};
