// The whiteboard of a room: numbered pages of drawing objects, the
// clipboard, and the limits every object from the network is held to.
// Pure computation: no windows.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum WbKind { WB_SELECT = 0, WB_PEN = 1, WB_TEXT = 2, WB_LINE = 3, WB_ELLIPSE = 4, WB_RECT = 5, WB_POLYGON = 6,
              WB_CURVE = 7 };

// What a page, an object or a message may hold; more is refused.
const int WB_MAX_PAGES = 100;
const int WB_MAX_OBJECTS = 5000;           // per page
const int WB_MAX_POINTS = 1000;            // per message
const int WB_MAX_STROKE_POINTS = 20000;    // a pen stroke, all chunks together
const int WB_MAX_COORD = 32000;            // |x| and |y| in document coordinates
const int WB_MAX_THICK = 64;
const int WB_MAX_FONT_POINTS = 96;
const int WB_MAX_TEXT = 1024;              // bytes of a text object
const size_t WB_TITLE_MAX = 23;            // characters of a page title
const int WB_CHUNK = 50;                   // points of a pen stroke per message

struct WbPoint {
    int X = 0;
    int Y = 0;
};

// A logical font, as the canvas hands it to GDI.
struct WbFont {
    int Height = -13;
    int Width = 0, Escapement = 0, Orientation = 0;
    int Weight = 400;
    int Italic = 0, Underline = 0, StrikeOut = 0;
    int CharSet = 1;  // DEFAULT_CHARSET
    int OutPrecision = 0, ClipPrecision = 0, Quality = 0, PitchAndFamily = 0;
    std::string Face;
};

struct WbObject {
    std::string Creator;
    int Id = 0;
    int Kind = WB_PEN;
    std::vector<WbPoint> Points;
    int Style = 0;  // 0 outline, 1 outline and fill, 2 fill only
    int Thick = 1;
    uint32_t Color = 0;
    uint32_t Fill = 0;
    std::string Text;
    WbFont Font;
    // A received pen stroke whose further chunks are still to come.
    bool Open = false;
};

struct WbPage {
    std::vector<WbObject> Objects;
    int NextId = 0;
    std::string Owner;
    std::string Title;
    int BackState = 0;  // 0 none, 2 download requested, 1 loaded, -1 failed
    std::string BackUrl;
};

// The number of points an object of the kind carries: exact for text,
// line, ellipse, rectangle and curve; at least for pen and polygon.
int WB_PointsOfKind(int kind, bool* exact);
// A kind's object with its points, style, width and font size within the
// limits above.
bool WB_IsSound(const WbObject& object);
// A title cut to the title field, at a whole character of code page 949.
std::string WB_CutTitle(const std::string& title);

class CBoardDocument {
public:
    // One page, owned by "host", with the first page's title.
    explicit CBoardDocument(const std::string& firstTitle);

    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    // 0-based; null outside the pages.
    WbPage* Page(int index);
    const WbPage* Page(int index) const;
    int CurrentPage() const { return m_Current; }  // 1-based
    bool SetCurrentPage(int page);
    int Tool() const { return m_Tool; }
    void SetTool(int tool);
    int ScrollX() const { return m_ScrollX; }
    int ScrollY() const { return m_ScrollY; }
    // Clamped to 0-600 and 0-400.
    void SetScroll(int x, int y);

    // A page owned by "everyone"; the new page count, 0 when the pages are
    // at their limit. makeCurrent: the user's own new page.
    int AddPage(const std::string& title, bool makeCurrent);

    // Appends an object drawn or pasted here with the page's next id; the
    // id, or -1 for a page that is not there or full.
    int AddObject(int page, WbObject object);
    // Appends an object from another member. It keeps its creator's id, so
    // that moves and deletes name it alike on every board; a further chunk
    // of an open pen stroke joins that stroke. The object's index, or -1.
    int AddReceived(int page, WbObject object, bool more);
    // Replaces the points of an own pen stroke being drawn (id from
    // AddObject); false when it is gone.
    bool SetStrokePoints(int page, int id, const std::vector<WbPoint>& points);

    int FindObject(int page, int id, const std::string& creator, int kind = -1) const;
    WbObject* Object(int page, int index);
    bool RemoveObject(int page, int index);
    bool MoveObject(int page, int index, int dx, int dy);

    bool Copy(int page, int index);
    bool Cut(int page, int index);
    bool HasClipboard() const { return m_HasClip; }
    // A copy of the clipboard object with the page's next id, made by
    // creator; -1 when the clipboard is empty.
    int Paste(int page, const std::string& creator);

private:
    std::vector<WbPage> m_Pages;
    int m_Current = 1;
    int m_Tool = 0;
    int m_ScrollX = 0;
    int m_ScrollY = 0;
    WbObject m_Clip;
    bool m_HasClip = false;
};
