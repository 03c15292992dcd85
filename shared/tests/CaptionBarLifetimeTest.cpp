#include "CaptionButtonBar.h"
#include "GdiCount.h"
#include "TestFrame.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

const UINT kCommand = WM_APP + 5;

size_t ToolTipsOwnedBy(HWND owner)
{
    size_t count = 0;
    HWND toolTip = nullptr;
    while ((toolTip = FindWindowExA(nullptr, toolTip, TOOLTIPS_CLASSA, nullptr)) != nullptr) {
        if (GetWindow(toolTip, GW_OWNER) == owner)
            ++count;
    }
    return count;
}

// Everything a frame's life does with the bar: the close and minimise
// buttons of a skinned frame, a framed toggle, a plain face, bitmaps
// replaced, presses, hovers, repaints and text changes.
void RunFrameLife(HWND target)
{
    CTestFrame frame(320, 4);
    CCaptionButtonBar* bar = frame.Bar();
    bar->SetButton(0, CAPTIONBUTTON_PUSH, 0, target, kCommand, 2, 0, Test_SolidBitmap(14, 14, RGB(200, 0, 0)),
                   nullptr, "\xB4\xDD\xB1\xE2", nullptr);
    bar->SetButton(1, CAPTIONBUTTON_PUSH, 0, target, kCommand, 61472, 0, Test_SolidBitmap(14, 14, RGB(0, 200, 0)),
                   nullptr, "min", nullptr);
    HBITMAP shared = Test_SolidBitmap(10, 10, RGB(0, 0, 200));
    bar->SetButton(2, CAPTIONBUTTON_TOGGLE, 1, target, kCommand, 5, 6, shared, shared, "on", "off");
    bar->SetButton(2, CAPTIONBUTTON_TOGGLE, 1, target, kCommand, 5, 6, Test_SolidBitmap(10, 10, RGB(9, 9, 200)),
                   Test_SolidBitmap(10, 10, RGB(9, 200, 9)), "on", "off");
    for (int i = 0; i < 4; ++i) {
        const POINT on = frame.ButtonPoint(i, 7, 7);
        SendMessageA(frame.Window(), WM_NCMOUSEMOVE, HTCAPTION, frame.ScreenParam(on));
        SendMessageA(frame.Window(), WM_NCLBUTTONDOWN, HTCAPTION, frame.ScreenParam(on));
        SendMessageA(frame.Window(), WM_MOUSEMOVE, MK_LBUTTON, frame.ClientParam(frame.ButtonPoint(i, 7, 40)));
        SendMessageA(frame.Window(), WM_MOUSEMOVE, MK_LBUTTON, frame.ClientParam(on));
        SendMessageA(frame.Window(), WM_LBUTTONUP, 0, frame.ClientParam(on));
    }
    SendMessageA(frame.Window(), WM_NCACTIVATE, FALSE, 0);
    SendMessageA(frame.Window(), WM_NCACTIVATE, TRUE, 0);
    SetWindowTextA(frame.Window(), "\xC3\xA4\xC6\xC3");
    RedrawWindow(frame.Window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Test_Pump(20);
}

// The number of GDI objects is the same before a frame with a bar is
// created and after it is destroyed. The first life warms the caches that
// Wine and the common controls keep for the process.
TEST(CaptionBarLifetime, FrameLeavesNoGdiObjectsBehind)
{
    CRecorder recorder;
    RunFrameLife(recorder.Window());
    const long before = Gdi_ObjectsInUse();
    for (int i = 0; i < 3; ++i)
        RunFrameLife(recorder.Window());
    Test_Pump(20);
    const long after = Gdi_ObjectsInUse();
    EXPECT_EQ(before, after) << "GDI objects in use before three frames and after them";
    EXPECT_FALSE(recorder.Received().empty()) << "the clicks reached the target";
}

// Bitmaps handed over for an index that is not a button are the bar's too,
// and it deletes them rather than losing them.
TEST(CaptionBarLifetime, BitmapsForNoButtonAreDeleted)
{
    const int indexes[] = {-1, 2, 1000};
    CTestFrame frame(300, 2);
    for (int index : indexes) {
        HBITMAP up = Test_SolidBitmap(14, 14, RGB(1, 1, 1));
        HBITMAP down = Test_SolidBitmap(14, 14, RGB(2, 2, 2));
        frame.Bar()->SetButton(index, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, up, down, "x", nullptr);
        EXPECT_EQ(0u, GetObjectType(up)) << "index " << index << ", up bitmap";
        EXPECT_EQ(0u, GetObjectType(down)) << "index " << index << ", down bitmap";
        EXPECT_EQ(nullptr, frame.Bar()->GetButton(index)) << "index " << index;
    }
}

TEST(CaptionBarLifetime, BitmapsGoWithTheBar)
{
    HBITMAP up = Test_SolidBitmap(14, 14, RGB(1, 1, 1));
    HBITMAP down = Test_SolidBitmap(14, 14, RGB(2, 2, 2));
    {
        CTestFrame frame(300, 1);
        frame.Bar()->SetButton(0, CAPTIONBUTTON_PUSH, 0, nullptr, 0, 0, 0, up, down, nullptr, nullptr);
        EXPECT_EQ(static_cast<DWORD>(OBJ_BITMAP), GetObjectType(up));
    }
    EXPECT_EQ(0u, GetObjectType(up));
    EXPECT_EQ(0u, GetObjectType(down));
}

// A bar may outlive its frame (its owner deletes it later): then it draws,
// hits and posts nothing and is deleted cleanly.
TEST(CaptionBarLifetime, BarOutlivingItsFrameDoesNothing)
{
    CRecorder recorder;
    CTestFrame frame(300, 2);
    const POINT on = frame.ButtonPoint(0, 7, 7);
    CCaptionButtonBar* bar = frame.TakeBar();
    bar->SetButton(0, CAPTIONBUTTON_PUSH, 0, recorder.Window(), kCommand, 2, 0,
                   Test_SolidBitmap(14, 14, RGB(1, 1, 1)), nullptr, nullptr, nullptr);
    const HWND window = frame.Window();
    EXPECT_EQ(0, bar->OnNcLButtonDown(window, HTCAPTION, MAKELPARAM(on.x, on.y)));
    EXPECT_EQ(window, GetCapture());
    frame.Destroy();
    EXPECT_EQ(0u, ToolTipsOwnedBy(window)) << "the tooltip went with its owner";

    RECT rect;
    EXPECT_EQ(0, bar->GetButtonRect(0, &rect));
    EXPECT_EQ(0, bar->HitTest(0, on.x, on.y));
    bar->PaintButton(0, 1);
    bar->RedrawButtons();
    EXPECT_EQ(0, bar->OnNcPaint(window, 1, 0));
    bar->OnMouseMove(window, 0, 0);
    bar->OnLButtonUp(window, 0, 0);
    bar->OnNcMouseMove(window, HTCAPTION, MAKELPARAM(on.x, on.y));
    EXPECT_TRUE(recorder.Received().empty());
    delete bar;
}

// Attaching to another frame moves the tooltip window there; the count
// follows the last attach, and a count of 0 or less leaves no buttons.
TEST(CaptionBarLifetime, AttachMovesTheToolTipAndResetsTheButtons)
{
    CTestFrame first(300, 2);
    CTestFrame second(300, 0);
    EXPECT_EQ(1u, ToolTipsOwnedBy(first.Window()));
    CCaptionButtonBar* bar = first.TakeBar();
    second.Adopt(bar);
    bar->Attach(second.Window(), 3);
    EXPECT_EQ(0u, ToolTipsOwnedBy(first.Window()));
    EXPECT_EQ(1u, ToolTipsOwnedBy(second.Window()));
    EXPECT_EQ(3, bar->GetCount());

    const int counts[] = {0, -4};
    for (int count : counts) {
        bar->Attach(second.Window(), 2);
        const POINT on = second.ButtonPoint(1, 7, 7);
        SendMessageA(second.Window(), WM_NCLBUTTONDOWN, HTCAPTION, second.ScreenParam(on));
        ASSERT_EQ(second.Window(), GetCapture()) << "count " << count << ": button 1 pressed";
        bar->Attach(second.Window(), count);
        EXPECT_EQ(0, bar->GetCount()) << "count " << count;
        EXPECT_EQ(nullptr, bar->GetButton(0)) << "count " << count;
        EXPECT_EQ(nullptr, GetCapture()) << "count " << count << ": the press ended with its button";
        EXPECT_EQ(0, SendMessageA(second.Window(), WM_LBUTTONUP, 0, second.ClientParam(on))) << "count " << count;
        EXPECT_EQ(0, SendMessageA(second.Window(), WM_NCLBUTTONDBLCLK, HTNOWHERE, second.ScreenParam(on)))
            << "count " << count;
        SendMessageA(second.Window(), WM_NCPAINT, 1, 0);
    }
}

} // namespace
