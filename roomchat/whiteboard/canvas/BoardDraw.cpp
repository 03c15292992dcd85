#include "BoardDraw.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

std::vector<POINT> Shifted(const WbObject& object, int offsetX, int offsetY)
{
    std::vector<POINT> points;
    points.reserve(object.Points.size());
    for (const WbPoint& p : object.Points)
        points.push_back({p.X - offsetX, p.Y - offsetY});
    return points;
}

// Pen and brush for a style: 0 outline only, 1 outline and fill, 2 fill only.
class CStyleTools {
public:
    CStyleTools(HDC dc, const WbObject& object, bool ink) : m_dc(dc)
    {
        const bool outline = object.Style != 2 || object.Kind == WB_PEN || object.Kind == WB_LINE ||
                             object.Kind == WB_CURVE;
        const bool fill = object.Style != 0 && (object.Kind == WB_ELLIPSE || object.Kind == WB_RECT ||
                                                object.Kind == WB_POLYGON);
        m_pen = outline ? CreatePen(PS_SOLID, object.Thick, ink ? 0 : object.Color) : nullptr;
        m_brush = fill ? CreateSolidBrush(ink ? 0 : object.Fill) : nullptr;
        m_oldPen = SelectObject(dc, m_pen ? static_cast<HGDIOBJ>(m_pen) : GetStockObject(NULL_PEN));
        m_oldBrush = SelectObject(dc, m_brush ? static_cast<HGDIOBJ>(m_brush) : GetStockObject(NULL_BRUSH));
    }
    ~CStyleTools()
    {
        SelectObject(m_dc, m_oldPen);
        SelectObject(m_dc, m_oldBrush);
        if (m_pen)
            DeleteObject(m_pen);
        if (m_brush)
            DeleteObject(m_brush);
    }

private:
    HDC m_dc;
    HPEN m_pen;
    HBRUSH m_brush;
    HGDIOBJ m_oldPen;
    HGDIOBJ m_oldBrush;
};

}  // namespace

LOGFONTA WBD_LogFont(const WbFont& font)
{
    LOGFONTA log{};
    log.lfHeight = font.Height;
    log.lfWidth = font.Width;
    log.lfEscapement = font.Escapement;
    log.lfOrientation = font.Orientation;
    log.lfWeight = font.Weight;
    log.lfItalic = static_cast<BYTE>(font.Italic ? 1 : 0);
    log.lfUnderline = static_cast<BYTE>(font.Underline ? 1 : 0);
    log.lfStrikeOut = static_cast<BYTE>(font.StrikeOut ? 1 : 0);
    log.lfCharSet = static_cast<BYTE>(font.CharSet);
    log.lfOutPrecision = static_cast<BYTE>(font.OutPrecision);
    log.lfClipPrecision = static_cast<BYTE>(font.ClipPrecision);
    log.lfQuality = static_cast<BYTE>(font.Quality);
    log.lfPitchAndFamily = static_cast<BYTE>(font.PitchAndFamily);
    lstrcpynA(log.lfFaceName, font.Face.c_str(), LF_FACESIZE);
    return log;
}

WbFont WBD_FromLogFont(const LOGFONTA& log)
{
    WbFont font;
    font.Height = log.lfHeight;
    font.Width = log.lfWidth;
    font.Escapement = log.lfEscapement;
    font.Orientation = log.lfOrientation;
    font.Weight = log.lfWeight;
    font.Italic = log.lfItalic;
    font.Underline = log.lfUnderline;
    font.StrikeOut = log.lfStrikeOut;
    font.CharSet = log.lfCharSet;
    font.OutPrecision = log.lfOutPrecision;
    font.ClipPrecision = log.lfClipPrecision;
    font.Quality = log.lfQuality;
    font.PitchAndFamily = log.lfPitchAndFamily;
    font.Face = log.lfFaceName;
    return font;
}

void WBD_DrawObject(HDC dc, const WbObject& object, int offsetX, int offsetY, bool ink)
{
    std::vector<POINT> points = Shifted(object, offsetX, offsetY);
    if (points.empty())
        return;
    if (object.Kind == WB_TEXT) {
        const LOGFONTA log = WBD_LogFont(object.Font);
        HFONT font = CreateFontIndirectA(&log);
        HGDIOBJ old = SelectObject(dc, font);
        const int mode = SetBkMode(dc, TRANSPARENT);
        const COLORREF color = SetTextColor(dc, ink ? 0 : object.Color);
        TextOutA(dc, points[0].x, points[0].y, object.Text.c_str(), static_cast<int>(object.Text.size()));
        SetTextColor(dc, color);
        SetBkMode(dc, mode);
        SelectObject(dc, old);
        DeleteObject(font);
        return;
    }
    CStyleTools tools(dc, object, ink);
    const int count = static_cast<int>(points.size());
    switch (object.Kind) {
    case WB_PEN:
        if (count == 1) {
            // A click draws a dot of the pen's width.
            MoveToEx(dc, points[0].x, points[0].y, nullptr);
            LineTo(dc, points[0].x + 1, points[0].y);
        } else {
            Polyline(dc, points.data(), count);
        }
        break;
    case WB_LINE:
        Polyline(dc, points.data(), std::min(count, 2));
        break;
    case WB_ELLIPSE:
    case WB_RECT: {
        if (count < 2)
            break;
        // A shape drawn without an outline keeps its full size.
        const int grow = object.Style == 2 ? 1 : 0;
        const int left = std::min(points[0].x, points[1].x), right = std::max(points[0].x, points[1].x) + grow;
        const int top = std::min(points[0].y, points[1].y), bottom = std::max(points[0].y, points[1].y) + grow;
        if (object.Kind == WB_ELLIPSE)
            Ellipse(dc, left, top, right, bottom);
        else
            Rectangle(dc, left, top, right, bottom);
        break;
    }
    case WB_POLYGON:
        Polygon(dc, points.data(), count);
        break;
    case WB_CURVE:
        if (count == 4)
            PolyBezier(dc, points.data(), 4);
        break;
    default:
        break;
    }
}

void WBD_DrawPage(HDC dc, const RECT& area, const WbPage& page, HBITMAP background, int offsetX, int offsetY)
{
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (background && page.BackState == 1) {
        BITMAP info{};
        GetObjectA(background, sizeof info, &info);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, background);
        BitBlt(dc, -offsetX, -offsetY, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    for (const WbObject& object : page.Objects)
        WBD_DrawObject(dc, object, offsetX, offsetY);
}

void WBD_DrawHandles(HDC dc, const WbObject& object, int offsetX, int offsetY)
{
    std::vector<POINT> points = Shifted(object, offsetX, offsetY);
    if (points.empty())
        return;
    std::vector<POINT> at;
    switch (object.Kind) {
    case WB_PEN:
        at = {points.front(), points.back()};
        break;
    case WB_ELLIPSE:
    case WB_RECT:
        if (points.size() >= 2)
            at = {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}};
        break;
    case WB_CURVE:
        at = {points.front(), points.back()};
        break;
    case WB_TEXT:
        at = {points[0]};
        break;
    default:
        at = points;
        break;
    }
    const int reach = 1 + (object.Kind == WB_TEXT ? 1 : object.Thick);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (const POINT& p : at) {
        RECT square = {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1};
        FrameRect(dc, &square, black);
    }
}

RECT WBD_Bounds(const WbObject& object)
{
    RECT box = {0, 0, 0, 0};
    if (object.Points.empty())
        return box;
    box = {object.Points[0].X, object.Points[0].Y, object.Points[0].X, object.Points[0].Y};
    for (const WbPoint& p : object.Points) {
        box.left = std::min<LONG>(box.left, p.X);
        box.top = std::min<LONG>(box.top, p.Y);
        box.right = std::max<LONG>(box.right, p.X);
        box.bottom = std::max<LONG>(box.bottom, p.Y);
    }
    if (object.Kind == WB_TEXT) {
        // Generous: the text's extent is known only to a device context.
        const int height = std::abs(object.Font.Height) * 2 + 4;
        box.right += static_cast<LONG>(object.Text.size()) * height;
        box.bottom += height;
    }
    const int reach = object.Thick + 2;
    InflateRect(&box, reach, reach);
    return box;
}
