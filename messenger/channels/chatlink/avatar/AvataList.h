// The avatar picker: a scrolling child window of 18x18 pictures, five to a
// row, each on an owner-drawn radio-style button. The chosen index travels
// in room records as the avatar number; rooms also borrow the image list of
// every avatar to draw their member lists.
#pragma once

#include <windows.h>
#include <commctrl.h>

const int kAvatarSize = 18;
const int kAvatarsPerRow = 5;
// Control id of the first avatar's button; avatar i is kAvatarFirstButton + i.
const int kAvatarFirstButton = 77;
// WM_COMMAND to the picker window: returns the chosen index, -1 for none.
const WPARAM kAvatarGetSelection = 40557;

class CAvataList {
public:
    CAvataList();
    // An empty set name means no extra set; a selection below 0 lets the
    // window choose the user's usual one.
    CAvataList(const char* setName, int selection);
    ~CAvataList();
    CAvataList(const CAvataList&) = delete;
    CAvataList& operator=(const CAvataList&) = delete;

    // Makes the picker window in the parent's rectangle (at 0, 0 with
    // 100x60 without one); null when the parent is not a window.
    HWND Create(HWND parent, const RECT* rect, int hMargin, int vMargin);
    // A new image list of every avatar: the default strip, the set's, then
    // the language module's bitmap of the id when it is above 0. The count.
    int LoadImages(int extraBitmap);
    // The window, the set name and the image list go.
    void Destroy();

    HWND GetWindow() const { return m_Window; }
    HIMAGELIST GetImageList() const { return m_Images; }
    int GetCount() const { return m_Count; }
    int GetSelection() const { return m_Selection; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate(HWND window);
    void OnScroll(int code);
    void OnClick(HWND button);
    LRESULT OnDrawItem(const DRAWITEMSTRUCT* item);

    HWND m_Window;
    HWND m_Parent;
    int m_Selection;
    int m_Count;
    char* m_SetName;
    int m_HMargin;
    int m_VMargin;
    HIMAGELIST m_Images;
    // The button of the chosen avatar; null before one is marked.
    HWND m_Current;
};

// Appends the avatars of a strip (18 pixels high, width / 18 pictures; pure
// blue is transparent) to the list: the number added, 0 for a strip
// narrower than one picture.
int Avatar_AddStrip(HIMAGELIST list, HBITMAP strip);
// The avatar a user starts with: "Avata" of [ChatInitSet] in chatset.ini,
// else 15 for a user whose online profile gives a gender other than 1,
// else 0.
int Avatar_UsualSelection(void);
