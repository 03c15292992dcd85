#include "BoardDocument.h"

#include <algorithm>
#include <cstdlib>

int WB_PointsOfKind(int kind, bool* exact)
{
    *exact = true;
    switch (kind) {
    case WB_TEXT:
        return 1;
    case WB_LINE:
    case WB_ELLIPSE:
    case WB_RECT:
        return 2;
    case WB_CURVE:
        return 4;
    case WB_PEN:
        *exact = false;
        return 1;
    case WB_POLYGON:
        *exact = false;
        return 2;
    default:
        return -1;
    }
}

bool WB_IsSound(const WbObject& object)
{
    bool exact = false;
    const int need = WB_PointsOfKind(object.Kind, &exact);
    const int count = static_cast<int>(object.Points.size());
    if (need < 0 || count < need || (exact && count != need))
        return false;
    if (count > (object.Kind == WB_PEN ? WB_MAX_STROKE_POINTS : WB_MAX_POINTS))
        return false;
    for (const WbPoint& point : object.Points) {
        if (std::abs(point.X) > WB_MAX_COORD || std::abs(point.Y) > WB_MAX_COORD)
            return false;
    }
    if (object.Kind == WB_TEXT) {
        const int height = std::abs(object.Font.Height);
        return height >= 1 && height <= WB_MAX_FONT_POINTS * 4 && object.Text.size() <= WB_MAX_TEXT &&
               object.Font.Face.size() < 32;
    }
    if (object.Thick < 1 || object.Thick > WB_MAX_THICK)
        return false;
    const bool styled = object.Kind == WB_ELLIPSE || object.Kind == WB_RECT || object.Kind == WB_POLYGON;
    return !styled || (object.Style >= 0 && object.Style <= 2);
}

std::string WB_CutTitle(const std::string& title)
{
    size_t at = 0;
    size_t chars = 0;
    while (at < title.size() && chars < WB_TITLE_MAX) {
        const unsigned char byte = static_cast<unsigned char>(title[at]);
        const size_t width = byte >= 0x81 && at + 1 < title.size() ? 2 : 1;
        at += width;
        ++chars;
    }
    return title.substr(0, at);
}

CBoardDocument::CBoardDocument(const std::string& firstTitle)
{
    WbPage first;
    first.Owner = "host";
    first.Title = WB_CutTitle(firstTitle);
    m_Pages.push_back(first);
}

WbPage* CBoardDocument::Page(int index)
{
    return index >= 0 && index < PageCount() ? &m_Pages[static_cast<size_t>(index)] : nullptr;
}

const WbPage* CBoardDocument::Page(int index) const
{
    return index >= 0 && index < PageCount() ? &m_Pages[static_cast<size_t>(index)] : nullptr;
}

bool CBoardDocument::SetCurrentPage(int page)
{
    if (page < 1 || page > PageCount())
        return false;
    m_Current = page;
    return true;
}

void CBoardDocument::SetTool(int tool)
{
    if (tool >= WB_SELECT && tool <= WB_CURVE)
        m_Tool = tool;
}

void CBoardDocument::SetScroll(int x, int y)
{
    m_ScrollX = std::max(0, std::min(600, x));
    m_ScrollY = std::max(0, std::min(400, y));
}

int CBoardDocument::AddPage(const std::string& title, bool makeCurrent)
{
    if (PageCount() >= WB_MAX_PAGES)
        return 0;
    WbPage page;
    page.Owner = "everyone";
    page.Title = WB_CutTitle(title);
    m_Pages.push_back(page);
    if (makeCurrent)
        m_Current = PageCount();
    return PageCount();
}

int CBoardDocument::AddObject(int page, WbObject object)
{
    WbPage* target = Page(page);
    if (!target || static_cast<int>(target->Objects.size()) >= WB_MAX_OBJECTS)
        return -1;
    object.Id = target->NextId++;
    object.Open = false;
    target->Objects.push_back(std::move(object));
    return target->Objects.back().Id;
}

int CBoardDocument::AddReceived(int page, WbObject object, bool more)
{
    WbPage* target = Page(page);
    if (!target || object.Id < 0)
        return -1;
    const int found = FindObject(page, object.Id, object.Creator);
    if (found >= 0) {
        WbObject& stroke = target->Objects[static_cast<size_t>(found)];
        // Only the next chunk of a stroke still open joins it; anything else
        // under an id in use is a repeat and changes nothing.
        if (!stroke.Open || object.Kind != WB_PEN ||
            stroke.Points.size() + object.Points.size() > static_cast<size_t>(WB_MAX_STROKE_POINTS))
            return -1;
        stroke.Points.insert(stroke.Points.end(), object.Points.begin(), object.Points.end());
        stroke.Open = more;
        return found;
    }
    if (static_cast<int>(target->Objects.size()) >= WB_MAX_OBJECTS)
        return -1;
    // Own objects drawn later must not take an id already on the page.
    target->NextId = std::max(target->NextId, object.Id + 1);
    object.Open = object.Kind == WB_PEN && more;
    target->Objects.push_back(std::move(object));
    return static_cast<int>(target->Objects.size()) - 1;
}

bool CBoardDocument::SetStrokePoints(int page, int id, const std::vector<WbPoint>& points)
{
    WbPage* target = Page(page);
    if (!target)
        return false;
    for (WbObject& object : target->Objects) {
        if (object.Id == id && object.Kind == WB_PEN) {
            object.Points = points;
            return true;
        }
    }
    return false;
}

int CBoardDocument::FindObject(int page, int id, const std::string& creator, int kind) const
{
    const WbPage* target = Page(page);
    if (!target)
        return -1;
    for (size_t i = 0; i < target->Objects.size(); ++i) {
        const WbObject& object = target->Objects[i];
        if (object.Id == id && object.Creator == creator && (kind < 0 || object.Kind == kind))
            return static_cast<int>(i);
    }
    return -1;
}

WbObject* CBoardDocument::Object(int page, int index)
{
    WbPage* target = Page(page);
    if (!target || index < 0 || index >= static_cast<int>(target->Objects.size()))
        return nullptr;
    return &target->Objects[static_cast<size_t>(index)];
}

bool CBoardDocument::RemoveObject(int page, int index)
{
    if (!Object(page, index))
        return false;
    std::vector<WbObject>& objects = Page(page)->Objects;
    objects.erase(objects.begin() + index);
    return true;
}

bool CBoardDocument::MoveObject(int page, int index, int dx, int dy)
{
    WbObject* object = Object(page, index);
    if (!object)
        return false;
    for (WbPoint& point : object->Points) {
        point.X = std::max(-WB_MAX_COORD, std::min(WB_MAX_COORD, point.X + dx));
        point.Y = std::max(-WB_MAX_COORD, std::min(WB_MAX_COORD, point.Y + dy));
    }
    return true;
}

bool CBoardDocument::Copy(int page, int index)
{
    const WbObject* object = Object(page, index);
    if (!object)
        return false;
    m_Clip = *object;
    m_HasClip = true;
    return true;
}

bool CBoardDocument::Cut(int page, int index)
{
    return Copy(page, index) && RemoveObject(page, index);
}

int CBoardDocument::Paste(int page, const std::string& creator)
{
    if (!m_HasClip)
        return -1;
    WbObject copy = m_Clip;
    copy.Creator = creator;
    return AddObject(page, std::move(copy));
}
