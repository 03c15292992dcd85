#include "AniImage.h"

#include <string>

namespace {

const int kStep = 3;       // pixels a frame rises
const int kStepDelay = 3;  // 1/100 s per rising frame

// One character: a lead byte of 0x80 or more takes the byte after it, so
// no double-byte character is ever split.
size_t Text_CharLength(const char* p)
{
    return (static_cast<unsigned char>(p[0]) >= 0x80 && p[1] != '\0') ? 2 : 1;
}

std::vector<std::string> Text_BreakLines(HDC dc, const char* text, int maxWidth)
{
    std::vector<std::string> lines(1);
    for (const char* p = text; *p != '\0';) {
        if (*p == '\r' || *p == '\n') {
            p += (p[0] == '\r' && p[1] == '\n') ? 2 : 1;
            lines.emplace_back();
            continue;
        }
        size_t length = Text_CharLength(p);
        std::string candidate = lines.back() + std::string(p, length);
        SIZE extent = {};
        GetTextExtentPoint32A(dc, candidate.c_str(), static_cast<int>(candidate.size()), &extent);
        if (extent.cx > maxWidth && !lines.back().empty())
            lines.emplace_back(p, length);
        else
            lines.back() = candidate;
        p += length;
    }
    return lines;
}

int Text_Width(HDC dc, const std::string& line)
{
    SIZE extent = {};
    GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    return extent.cx;
}

struct CTextFrame {
    int Top;
    int Delay;
};

std::vector<CTextFrame> Text_FrameTops(int clientHeight, int rest, int areaTop, int textHeight,
                                       int durationMs)
{
    std::vector<CTextFrame> frames;
    int y = clientHeight;
    for (; y > rest; y -= kStep)
        frames.push_back({y, kStepDelay});
    int restDelay = durationMs < 1 ? 1000 : durationMs / 10;
    frames.push_back({rest, restDelay > 0xFFFF ? 0xFFFF : restDelay});
    const int gone = areaTop - textHeight + kStep;
    for (y = rest - kStep; y > gone; y -= kStep)
        frames.push_back({y, kStepDelay});
    frames.push_back({gone, kStepDelay});
    return frames;
}

} // namespace

int Text_RestingTop(int areaTop, int clientHeight, int lines)
{
    int top = areaTop + (clientHeight - lines * TEXT_LINE_HEIGHT + 7) / 2;
    return top < areaTop + TEXT_MARGIN_Y ? areaTop + TEXT_MARGIN_Y : top;
}

int CTextImage::Render(HWND window, const char* text, HPALETTE palette, COLORREF textColor,
                       COLORREF backColor, int durationMs)
{
    Release();
    if (window == nullptr || text == nullptr)
        return 0;
    Remember(window, backColor, palette);
    RECT client;
    GetClientRect(window, &client);
    m_Width = client.right;
    m_Height = client.bottom;
    RECT area = {TEXT_MARGIN_X, TEXT_MARGIN_Y, client.right - TEXT_MARGIN_X, client.bottom - TEXT_MARGIN_Y};
    if (m_Width <= 0 || m_Height <= 0)
        return 0;

    HDC windowDc = GetDC(window);
    HDC dc = CreateCompatibleDC(windowDc);
    HPALETTE oldPalette = palette != nullptr ? SelectPalette(dc, palette, FALSE) : nullptr;
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    std::vector<std::string> lines = Text_BreakLines(dc, text, area.right - area.left);
    const int textHeight = static_cast<int>(lines.size()) * TEXT_LINE_HEIGHT;
    const int rest = Text_RestingTop(area.top, m_Height, static_cast<int>(lines.size()));
    std::vector<CTextFrame> tops = Text_FrameTops(m_Height, rest, area.top, textHeight, durationMs);

    HBITMAP strip = CreateCompatibleBitmap(windowDc, m_Width, m_Height * static_cast<int>(tops.size()));
    if (strip != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(dc, strip);
        SetTextColor(dc, textColor);
        SetBkMode(dc, TRANSPARENT);
        HBRUSH brush = CreateSolidBrush(backColor);
        for (size_t i = 0; i < tops.size(); ++i) {
            const int frameTop = m_Height * static_cast<int>(i);
            RECT frame = {0, frameTop, m_Width, frameTop + m_Height};
            FillRect(dc, &frame, brush);
            IntersectClipRect(dc, 0, frameTop, m_Width, frameTop + m_Height);
            for (size_t l = 0; l < lines.size(); ++l) {
                int x = lines.size() == 1 ? area.left + (area.right - area.left - Text_Width(dc, lines[l])) / 2
                                          : area.left;
                TextOutA(dc, x, frameTop + tops[i].Top + static_cast<int>(l) * TEXT_LINE_HEIGHT,
                         lines[l].c_str(), static_cast<int>(lines[l].size()));
            }
            SelectClipRgn(dc, nullptr);
            Gif_FrameStruct record = {0, 0, static_cast<uint16_t>(m_Width), static_cast<uint16_t>(m_Height),
                                      static_cast<uint16_t>(tops[i].Delay), 256, 0, 0};
            AppendFrame(record);
        }
        DeleteObject(brush);
        SelectObject(dc, oldBitmap);
        m_Strip = strip;
    }
    SelectObject(dc, oldFont);
    if (oldPalette != nullptr)
        SelectPalette(dc, oldPalette, FALSE);
    DeleteDC(dc);
    ReleaseDC(window, windowDc);
    return m_Strip != nullptr ? 1 : 0;
}

CAniImage* Text_CreateImage(HWND window, const char* text, HPALETTE palette, COLORREF textColor,
                            COLORREF backColor, int durationMs)
{
    if (text == nullptr || *text == '\0')
        return nullptr;
    CTextImage* image = new CTextImage;
    if (!image->Render(window, text, palette, textColor, backColor, durationMs)) {
        delete image;
        return nullptr;
    }
    return image;
}
