// Which object of a page lies under the mouse: each object, topmost first,
// is drawn in black into a 3 x 3 picture around the point, and the first
// that marks any of its pixels is the one. Objects whose box is far from
// the point are skipped without drawing.
#pragma once

#include "BoardDocument.h"

#include <windows.h>

class CBoardHitTest {
public:
    CBoardHitTest();
    ~CBoardHitTest();
    CBoardHitTest(const CBoardHitTest&) = delete;
    CBoardHitTest& operator=(const CBoardHitTest&) = delete;

    // The index of the object at the point (document coordinates), or -1.
    int Find(const WbPage& page, int x, int y);

private:
    bool Marked() const;

    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};
