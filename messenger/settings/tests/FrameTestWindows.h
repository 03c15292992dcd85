// Windows to skin in the tests, and a stand-in layout for the run's dialog
// and frame skins.
#pragma once

#include "SkinLayout.h"

#include <windows.h>

#include <vector>

// A shown top-level window with a plain procedure, of the given size.
HWND Test_CreateFrame(int width, int height);
// A modeless dialog from a template in memory, with the given control ids
// (static texts); its procedure runs Look_DefDlgProc.
HWND Test_CreateDialog(int width, int height, const std::vector<int>& controlIds);
void Test_PumpMessages(void);
// Colour of one pixel of the window, in window coordinates.
COLORREF Test_WindowPixel(HWND window, int x, int y);

// An item with the anchors "XYXY" and the rectangle (l, t, r, b).
SkinItem Test_Item(int kind, int l, int t, int r, int b, int viewMode, int rscId);

// Puts items and caption metrics in place of a window skin for its life.
class CTestSkin {
public:
    CTestSkin(SkinWindow* skin, std::vector<SkinItem> items);
    ~CTestSkin();
    CTestSkin(const CTestSkin&) = delete;
    CTestSkin& operator=(const CTestSkin&) = delete;

private:
    SkinWindow* m_Skin;
    SkinWindow m_Saved;
    std::vector<SkinItem> m_Items;
};
