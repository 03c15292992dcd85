#include "SkinRegion.h"

#include <stdint.h>
#include <string.h>

#include <vector>

namespace {

const size_t kGrowBy = 100;
const size_t kFlushAt = 2000;

struct Band {
    int Low;
    int High;
};

Band ChannelBand(int key, int tolerance)
{
    Band band;
    band.Low = key > tolerance ? key - tolerance : 0;
    band.High = band.Low + tolerance > 255 ? 255 : band.Low + tolerance;
    return band;
}

bool Inside(int value, const Band& band)
{
    return value >= band.Low && value <= band.High;
}

// Collects one-row rectangles and ORs them into the result in batches, as
// a region made from very many rectangles at once is slow to build.
class CRegionBuilder {
public:
    ~CRegionBuilder()
    {
        if (m_Region)
            DeleteObject(m_Region);
    }

    void Add(int left, int top, int right)
    {
        if (m_Rects.size() == m_Rects.capacity())
            m_Rects.reserve(m_Rects.size() + kGrowBy);
        RECT r = {left, top, right, top + 1};
        m_Rects.push_back(r);
        if (m_Rects.size() >= kFlushAt)
            Flush();
    }

    HRGN Finish()
    {
        Flush();
        if (!m_Region)
            m_Region = CreateRectRgn(0, 0, 0, 0);
        HRGN result = m_Region;
        m_Region = nullptr;
        return result;
    }

private:
    void Flush()
    {
        if (m_Rects.empty())
            return;
        std::vector<char> data(sizeof(RGNDATAHEADER) + m_Rects.size() * sizeof(RECT));
        RGNDATA* rgn = reinterpret_cast<RGNDATA*>(data.data());
        rgn->rdh.dwSize = sizeof(RGNDATAHEADER);
        rgn->rdh.iType = RDH_RECTANGLES;
        rgn->rdh.nCount = static_cast<DWORD>(m_Rects.size());
        rgn->rdh.nRgnSize = static_cast<DWORD>(m_Rects.size() * sizeof(RECT));
        SetRect(&rgn->rdh.rcBound, 0, 0, 0, 0);
        for (const RECT& r : m_Rects)
            UnionRect(&rgn->rdh.rcBound, &rgn->rdh.rcBound, &r);
        memcpy(rgn->Buffer, m_Rects.data(), m_Rects.size() * sizeof(RECT));
        HRGN part = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), rgn);
        if (part) {
            if (m_Region) {
                CombineRgn(m_Region, m_Region, part, RGN_OR);
                DeleteObject(part);
            } else {
                m_Region = part;
            }
        }
        m_Rects.clear();
    }

    std::vector<RECT> m_Rects;
    HRGN m_Region = nullptr;
};

} // namespace

HBITMAP Skin_BitmapToDib(HBITMAP bitmap, HPALETTE palette, void** bits)
{
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return nullptr;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = info.bmWidth;
    bmi.bmiHeader.biHeight = -info.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HBITMAP dib = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, bits, nullptr, 0);
    if (dib) {
        HDC source = CreateCompatibleDC(screen);
        HDC target = CreateCompatibleDC(screen);
        HPALETTE use = palette ? palette : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
        HPALETTE oldSourcePalette = SelectPalette(source, use, FALSE);
        HPALETTE oldTargetPalette = SelectPalette(target, use, FALSE);
        RealizePalette(target);
        HGDIOBJ oldSource = SelectObject(source, bitmap);
        HGDIOBJ oldTarget = SelectObject(target, dib);
        BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, oldSource);
        SelectObject(target, oldTarget);
        SelectPalette(source, oldSourcePalette, FALSE);
        SelectPalette(target, oldTargetPalette, FALSE);
        DeleteDC(source);
        DeleteDC(target);
        GdiFlush();
    }
    ReleaseDC(nullptr, screen);
    return dib;
}

HRGN Skin_RegionFromBitmap(HBITMAP bitmap, HPALETTE palette, COLORREF key, COLORREF tolerance)
{
    void* bits = nullptr;
    HBITMAP dib = Skin_BitmapToDib(bitmap, palette, &bits);
    if (!dib)
        return nullptr;
    BITMAP info;
    GetObjectA(dib, sizeof(info), &info);
    const Band red = ChannelBand(GetRValue(key), GetRValue(tolerance));
    const Band green = ChannelBand(GetGValue(key), GetGValue(tolerance));
    const Band blue = ChannelBand(GetBValue(key), GetBValue(tolerance));
    CRegionBuilder builder;
    const uint8_t* row = static_cast<const uint8_t*>(bits);
    for (int y = 0; y < info.bmHeight; ++y, row += info.bmWidthBytes) {
        int runStart = -1;
        for (int x = 0; x <= info.bmWidth; ++x) {
            // Pixels of a 24-bit section are stored blue, green, red.
            const uint8_t* p = row + x * 3;
            const bool key = x == info.bmWidth
                || (Inside(p[2], red) && Inside(p[1], green) && Inside(p[0], blue));
            if (!key && runStart < 0)
                runStart = x;
            else if (key && runStart >= 0) {
                builder.Add(runStart, y, x);
                runStart = -1;
            }
        }
    }
    DeleteObject(dib);
    return builder.Finish();
}
