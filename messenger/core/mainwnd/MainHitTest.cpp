#include "MainWindowInternal.h"

namespace {

const int kCorner = 12;
const int kLeftTopBorder = 3;
const int kRightBottomBorder = 4;
const int kCaption = 30;

} // namespace

LRESULT Main_HitTest(const RECT* r, POINT p, int hasSkinRegion)
{
    if (!PtInRect(r, p))
        return HTNOWHERE;
    // A shaped skin has no straight edges to grab: the whole window moves it.
    if (hasSkinRegion)
        return HTCAPTION;
    const bool left = p.x < r->left + kCorner;
    const bool top = p.y < r->top + kCorner;
    const bool right = p.x > r->right - kCorner;
    const bool bottom = p.y > r->bottom - kCorner;
    if (left && top)
        return HTTOPLEFT;
    if (left && bottom)
        return HTBOTTOMLEFT;
    if (right && top)
        return HTTOPRIGHT;
    if (right && bottom)
        return HTBOTTOMRIGHT;
    if (p.x < r->left + kLeftTopBorder)
        return HTLEFT;
    if (p.x > r->right - kRightBottomBorder)
        return HTRIGHT;
    if (p.y < r->top + kLeftTopBorder)
        return HTTOP;
    if (p.y < r->top + kCaption)
        return HTCAPTION;
    if (p.y > r->bottom - kRightBottomBorder)
        return HTBOTTOM;
    return HTNOWHERE;
}
