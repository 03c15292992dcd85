#include "BoardHitTest.h"

#include "BoardDraw.h"

namespace {

const int Side = 3;
const DWORD White = 0x00FFFFFF;

}  // namespace

CBoardHitTest::CBoardHitTest()
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Side;
    info.bmiHeader.biHeight = -Side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<DWORD*>(bits);
    if (m_dc && m_bitmap)
        m_old = SelectObject(m_dc, m_bitmap);
}

CBoardHitTest::~CBoardHitTest()
{
    if (m_dc && m_old)
        SelectObject(m_dc, m_old);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    if (m_dc)
        DeleteDC(m_dc);
}

bool CBoardHitTest::Marked() const
{
    for (int i = 0; i < Side * Side; ++i) {
        if ((m_bits[i] & White) != White)
            return true;
    }
    return false;
}

int CBoardHitTest::Find(const WbPage& page, int x, int y)
{
    if (!m_bits || !m_old)
        return -1;
    const RECT around = {x - 1, y - 1, x + 2, y + 2};
    for (size_t i = page.Objects.size(); i-- > 0;) {
        const WbObject& object = page.Objects[i];
        const RECT box = WBD_Bounds(object);
        RECT overlap;
        if (!IntersectRect(&overlap, &box, &around))
            continue;
        GdiFlush();
        for (int p = 0; p < Side * Side; ++p)
            m_bits[p] = White;
        // The point's 3 x 3 neighbourhood is the whole picture.
        WBD_DrawObject(m_dc, object, x - 1, y - 1, true);
        GdiFlush();
        if (Marked())
            return static_cast<int>(i);
    }
    return -1;
}
