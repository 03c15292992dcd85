#include "CaptionBarLook.h"
#include "CaptionButton.h"
#include "CaptionButtonFace.h"
#include "TestFrame.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBackground = RGB(10, 20, 30);
const COLORREF kUpImage = RGB(200, 40, 40);
const COLORREF kDownImage = RGB(40, 200, 40);
const COLORREF kFace = RGB(48, 171, 186);

// A 32-bit canvas with one button rectangle at (10, 10).
class CCanvas {
public:
    CCanvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 40;
        info.bmiHeader.biHeight = -40;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_old = SelectObject(m_dc, m_bitmap);
        HBRUSH brush = CreateSolidBrush(kBackground);
        RECT all = {0, 0, 40, 40};
        FillRect(m_dc, &all, brush);
        DeleteObject(brush);
    }
    ~CCanvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    COLORREF At(int dx, int dy) const { return GetPixel(m_dc, Rect.left + dx, Rect.top + dy); }

    const RECT Rect = {10, 10, 24, 24};

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

class CaptionFace : public ::testing::Test {
protected:
    void TearDown() override
    {
        CaptionBar_SetFaceColor(RGB(255, 255, 255));
        CaptionBar_SetFramedPressShift(1);
    }
};

// Each line of the edge, raised and pressed, at one of its own pixels.
TEST_F(CaptionFace, EdgeLinesTakeTheirSystemColours)
{
    const struct {
        int dx, dy;
        int upColor, downColor;
    } lines[] = {
        {0, 0, COLOR_3DHILIGHT, COLOR_3DDKSHADOW},
        {1, 1, COLOR_3DLIGHT, COLOR_BTNSHADOW},
        {12, 12, COLOR_BTNSHADOW, COLOR_3DLIGHT},
        {13, 13, COLOR_3DDKSHADOW, COLOR_3DHILIGHT},
    };
    for (int down = 0; down <= 1; ++down) {
        CCanvas canvas;
        CaptionFace_DrawEdge(canvas.Dc(), &canvas.Rect, down);
        for (const auto& line : lines) {
            const COLORREF expected = GetSysColor(down ? line.downColor : line.upColor);
            EXPECT_EQ(expected, canvas.At(line.dx, line.dy))
                << (down ? "down" : "up") << " edge at +" << line.dx << ",+" << line.dy;
        }
        EXPECT_EQ(kBackground, canvas.At(6, 6)) << "inside of the edge is left alone";
    }
}

// Which image lands where, for every way a face can be drawn.
TEST_F(CaptionFace, ImagesLandWhereTheLookPutsThem)
{
    enum { UP, DOWN, FACE, BACK, BTNFACE };
    const struct {
        const char* name;
        int framed;
        int withUp;
        int withDown;
        int down;
        int framedShift;
        int dx, dy;
        int expected;
    } cases[] = {
        {"unframed up fills the whole button", 0, 1, 1, 0, 1, 0, 0, UP},
        {"unframed up, far corner", 0, 1, 1, 0, 1, 13, 13, UP},
        {"unframed down uses 12 pixels of the down image", 0, 1, 1, 1, 1, 11, 11, DOWN},
        {"unframed down leaves the caption colour beyond 12", 0, 1, 1, 1, 1, 12, 12, FACE},
        {"unframed pressed without down image moves 2", 0, 1, 0, 1, 1, 1, 1, FACE},
        {"unframed pressed without down image, moved image", 0, 1, 0, 1, 1, 2, 2, UP},
        {"framed up inside the edge", 1, 1, 1, 0, 1, 2, 2, UP},
        {"framed up is 10 pixels", 1, 1, 1, 0, 1, 11, 11, UP},
        {"framed down with down image stays put", 1, 1, 1, 1, 1, 2, 2, DOWN},
        {"framed pressed moves 1 in the main program", 1, 1, 0, 1, 1, 2, 2, BACK},
        {"framed pressed, moved image", 1, 1, 0, 1, 1, 3, 3, UP},
        {"framed pressed moves 2 in the libraries", 1, 1, 0, 1, 2, 3, 3, BACK},
        {"framed pressed in the libraries, moved image", 1, 1, 0, 1, 2, 4, 4, UP},
        {"no up image draws a plain face", 0, 0, 1, 0, 1, 6, 6, BTNFACE},
        {"no up image, framed or not", 1, 0, 1, 1, 1, 6, 6, BTNFACE},
    };
    for (const auto& c : cases) {
        CaptionBar_SetFaceColor(kFace);
        CaptionBar_SetFramedPressShift(c.framedShift);
        CCanvas canvas;
        CCaptionButton button;
        button.SetFramed(c.framed);
        button.SetBitmaps(c.withUp ? Test_SolidBitmap(14, 14, kUpImage) : nullptr,
                          c.withDown ? Test_SolidBitmap(14, 14, kDownImage) : nullptr);
        CaptionFace_Draw(canvas.Dc(), &canvas.Rect, &button, c.down);
        const COLORREF colors[] = {kUpImage, kDownImage, kFace, kBackground, GetSysColor(COLOR_BTNFACE)};
        EXPECT_EQ(colors[c.expected], canvas.At(c.dx, c.dy)) << c.name << " (+" << c.dx << ",+" << c.dy << ")";
    }
}

TEST_F(CaptionFace, CaptionColourIsWhiteUntilHandedOver)
{
    CCanvas canvas;
    CCaptionButton button;
    button.SetBitmaps(Test_SolidBitmap(14, 14, kUpImage), nullptr);
    CaptionFace_Draw(canvas.Dc(), &canvas.Rect, &button, 1);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(0, 0));
}

} // namespace
