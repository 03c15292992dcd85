#include "DrawingCanvas.h"

#include <algorithm>
#include <cstdio>
#include <vector>

CDrawingCanvas::CDrawingCanvas(int width, int height, COLORREF fill)
    : m_Width(width), m_Height(height), m_Dc(CreateCompatibleDC(nullptr)), m_Bitmap(nullptr), m_OldBitmap(nullptr),
      m_Bits(nullptr)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_Bitmap = CreateDIBSection(m_Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_Bits = static_cast<const DWORD*>(bits);
    m_OldBitmap = SelectObject(m_Dc, m_Bitmap);
    Fill(fill);
}

CDrawingCanvas::~CDrawingCanvas()
{
    SelectObject(m_Dc, m_OldBitmap);
    DeleteObject(m_Bitmap);
    DeleteDC(m_Dc);
}

void CDrawingCanvas::Fill(COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    const RECT all = {0, 0, m_Width, m_Height};
    FillRect(m_Dc, &all, brush);
    DeleteObject(brush);
}

COLORREF CDrawingCanvas::Pixel(int x, int y) const
{
    GdiFlush();
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || !m_Bits)
        return CLR_INVALID;
    const DWORD value = m_Bits[y * m_Width + x];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

int CDrawingCanvas::Count(COLORREF color, const RECT* area) const
{
    const RECT all = {0, 0, m_Width, m_Height};
    const RECT& r = area ? *area : all;
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += Pixel(x, y) == color;
    return count;
}

namespace {

void Include(RECT& bounds, int x, int y)
{
    if (IsRectEmpty(&bounds)) {
        bounds = {x, y, x + 1, y + 1};
        return;
    }
    bounds.left = std::min<LONG>(bounds.left, x);
    bounds.top = std::min<LONG>(bounds.top, y);
    bounds.right = std::max<LONG>(bounds.right, x + 1);
    bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
}

}  // namespace

RECT CDrawingCanvas::Bounds(COLORREF color, const RECT* area) const
{
    const RECT all = {0, 0, m_Width, m_Height};
    const RECT& r = area ? *area : all;
    RECT bounds = {};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (Pixel(x, y) == color)
                Include(bounds, x, y);
    return bounds;
}

RECT CDrawingCanvas::BoundsOfChange(const CDrawingCanvas& reference) const
{
    RECT bounds = {};
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (Pixel(x, y) != reference.Pixel(x, y))
                Include(bounds, x, y);
    return bounds;
}

bool CDrawingCanvas::SaveBmp(const std::string& path) const
{
    const int stride = (m_Width * 3 + 3) & ~3;
    std::vector<unsigned char> rows(static_cast<size_t>(stride) * m_Height);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const COLORREF c = Pixel(x, y);
            unsigned char* p = &rows[static_cast<size_t>(m_Height - 1 - y) * stride + x * 3];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = static_cast<DWORD>(file.bfOffBits + rows.size());
    header.biSize = sizeof(header);
    header.biWidth = m_Width;
    header.biHeight = m_Height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    FILE* out = fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&header, sizeof(header), 1, out) == 1 &&
                   fwrite(rows.data(), rows.size(), 1, out) == 1;
    return fclose(out) == 0 && written;
}

std::string Test_ColorText(COLORREF color)
{
    if (color == CLR_INVALID)
        return "invalid";
    char text[8];
    snprintf(text, sizeof(text), "%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

size_t Test_CountGdiObjects(void)
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported)
        return reported;
    size_t count = 0;
    for (UINT_PTR handle = 1; handle < 0x10000; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}
