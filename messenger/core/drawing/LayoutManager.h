// Keeps the controls of a resizable dialog anchored to its edges, with one
// optional splitter between an upper and a lower area, a minimum size, and
// the dialog's position in the program ini's [WindowPos] under a key name.
#pragma once

#include <windows.h>

#include <vector>

enum LayoutFlags {
    LAYOUT_MOVE_X = 0x01,          // moves with the right edge
    LAYOUT_MOVE_Y = 0x02,          // moves with the bottom edge
    LAYOUT_STRETCH_X = 0x04,       // width follows the dialog's width
    LAYOUT_STRETCH_Y = 0x08,       // height follows the dialog's height
    LAYOUT_ABOVE_SPLITTER = 0x10,  // height follows the splitter's top
    LAYOUT_BELOW_SPLITTER = 0x20,  // top follows the splitter's bottom + offset
};

struct LayoutItem {
    HWND Window;
    int CtrlId;   // 0 when added by handle
    RECT Rect;    // client coordinates of the dialog, after the last move
    UINT Flags;
    int Offset;   // -1 unless above or below the splitter
};

class CLayoutManager;

// Hangs on the splitter control as its user data.
struct LayoutSplitter {
    CLayoutManager* Owner;
    WNDPROC PrevProc;
    int Vertical;
};

class CLayoutManager {
public:
    explicit CLayoutManager(const char* keyName);
    ~CLayoutManager();
    CLayoutManager(const CLayoutManager&) = delete;
    CLayoutManager& operator=(const CLayoutManager&) = delete;

    // A minimum of 0 or less in either dimension takes the dialog's current
    // window size for both.
    void Init(HWND dialog, int minWidth, int minHeight, int hideBelowX, int capacity);
    int AddItem(int ctrlId, UINT flags, int offset);
    int AddWindow(HWND window, UINT flags);
    // For a vertical splitter the smallest top is minOffset below the top of
    // the dialog's window; a sideways one the same from its left.
    void SetSplitter(int ctrlId, UINT flags, int minOffset, int vertical);

    void OnSizing(int edge, RECT* rect);
    void OnSize(int width, int height);
    void UpdateWindowRect(HWND window);
    void UpdateItemRect(int ctrlId);

    // Places the dialog from [WindowPos]; a cascaded window goes 20 pixels
    // right and down and that place is stored for the next one.
    void RestorePosition(int cascade);
    // Moves the dialog onto the screen, at least the minimum size; with
    // `write` the place is stored.
    void MoveClamped(const RECT& rect, int write, int repaint);
    // On WM_DESTROY: stores the place and the splitter's line, and gives the
    // splitter its own window procedure back.
    void SavePosition();

    static LRESULT CALLBACK SplitterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const RECT& GetSplitterRect() const { return m_SplitterRect; }
    int GetSplitterTopMin() const { return m_SplitterTopMin; }

private:
    RECT ChildRect(HWND window) const;
    void WriteRect(int left, int top, int right, int bottom);
    void ReleaseSplitter();

    LayoutSplitter* m_Splitter;
    RECT m_SplitterRect;
    int m_SplitterLeftMin;
    int m_SplitterTopMin;
    HWND m_SplitterWindow;
    UINT m_SplitterFlags;
    int m_Vertical;
    HWND m_Dialog;
    char m_KeyName[512];
    std::vector<LayoutItem> m_Items;
    int m_MinWidth;
    int m_MinHeight;
    int m_HideBelowX;
    int m_LastWidth;
    int m_LastHeight;
};
