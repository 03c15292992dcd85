// The animated image window (class "AniGifWnd"): banners, weather pictures,
// notices and the advertisement panes of chat rooms. One CAniGifWnd object
// per window holds its picture, plays the frames on a timer, opens a link
// or runs a command when clicked, and can run a slideshow of an RDF list.
#pragma once

#include <windows.h>

#include "AniGifRecords.h"
#include "rdf.h"

#include <string>

class CAniImage;

enum {
    ANIGIF_TIMER_FRAME = 10,
    ANIGIF_TIMER_SLIDE = 11,
    ANIGIF_TIMER_REFRESH = 12
};

// Posted to the parent: the first paint of a slide, and a click on one.
enum { ANIGIF_SLIDE_SHOWN = 40362, ANIGIF_SLIDE_CLICKED = 40361 };

const COLORREF kAniGifDefaultBack = 0xE8E9DF;

class CAniGifWnd {
public:
    CAniGifWnd();
    ~CAniGifWnd();
    CAniGifWnd(const CAniGifWnd&) = delete;
    CAniGifWnd& operator=(const CAniGifWnd&) = delete;

    // Null when the class cannot be registered; a later call tries again.
    HWND Create(HWND parent, int x, int y, int width, int height, int controlId, int autoSize);
    int LoadFile(const char* path);
    int LoadResource(int resourceId);
    int SetText(const char* text, COLORREF textColor, COLORREF backColor, int durationMs);
    void FitToImage();
    void Play();
    void Stop();
    void Move(int x, int y, int width, int height);

    void SetPalette(HPALETTE palette) { m_Palette = palette; }
    void SetBitmap(HBITMAP bitmap);
    void SetLink(const char* link);
    void SetDefaultLink(const char* link);
    const char* GetLink() const;
    void SetSpeed(int factor) { m_Speed = factor; }
    void SetListMode(int on) { m_ListMode = on ? 1 : 0; }
    void SetBackColor(COLORREF color) { m_BackColor = color; }

    HWND GetWindow() const { return m_Window; }
    HWND GetParent() const { return m_Parent; }
    int GetControlId() const { return m_ControlId; }
    const CAniImage* GetImage() const { return m_Image; }
    int GetFrameIndex() const { return m_Frame; }
    int IsPlaying() const { return m_Playing; }
    int HasFrameTimer() const { return m_FrameTimer; }
    int IsListMode() const { return m_ListMode; }
    // The frame timer's period for the current frame, in ms.
    UINT FramePeriod() const;

    // Slideshows (AniGifSlides.cpp).
    int StartSlideshow(RDF_Resource list, UINT refreshCommand);
    int StopSlideshow();
    void NextSlide();
    void ShowSlide(RDF_Resource slide);
    // One item on its own, outside any slideshow (a notice's linked
    // picture): whatever ran before is stopped and forgotten.
    void ShowItem(RDF_Resource item);
    RDF_Resource GetSlide(int index) const;
    int MergeSlides(RDF_Resource list);
    // News that arrive later join a running show, else start one.
    int TakeNews(RDF_Resource list, UINT refreshCommand);
    int GetSlideCount() const { return m_SlideCount; }
    int GetSlideIndex() const { return m_SlideIndex; }
    RDF_Resource GetCurrentItem() const { return m_Current; }
    RDF_Resource GetSlideList() const { return m_List; }
    int GetSlideDuration() const { return m_Duration; }
    int IsRefreshPending() const { return m_RefreshPending; }
    void PostPendingRefresh();
    // Popup menu of the slides, ids from 1; the caller destroys it.
    HMENU BuildSlideMenu(int screenHeight) const;

    // Window procedure entry points (AniGifProc.cpp).
    void OnFrameTimer();
    void OnRefreshTimer();
    void OnPaint(HDC dc);
    void FillBack(HDC dc);
    void OnClick();
    void OnSlideChosen(RDF_Resource slide);
    void OnRightClick(POINT screen);
    int OnSetCursor();
    void OnDownloadDone(int ok);
    void OnWindowGone();

private:
    void SetImage(CAniImage* image);
    void AfterLoad(int loaded);
    void StartFrameTimer();
    void KillTimerOf(UINT id);
    bool IsShowing() const;
    void InsertSlide(RDF_Resource slide, int position);
    int CountSlides() const;
    void StartDownload(RDF_Resource slide);
    void ShowCached(RDF_Resource slide);
    void PostToParent(UINT command, LPARAM lParam);

    CAniImage* m_Image = nullptr;
    int m_Playing = 0;
    int m_FrameTimer = 0;
    int m_Frame = 0;
    int m_Speed = 1;
    COLORREF m_BackColor = kAniGifDefaultBack;
    HPALETTE m_Palette = nullptr;
    HWND m_Window = nullptr;
    HWND m_Parent = nullptr;
    int m_ControlId = 0;
    HBITMAP m_Bitmap = nullptr;
    std::string m_Link;
    std::string m_DefaultLink;
    int m_AutoSize = 0;
    int m_ListMode = 0;

    UINT m_RefreshCommand = 0;
    int m_RefreshPeriod = 0;
    RDF_Resource m_List = nullptr;
    RDF_Resource m_Current = nullptr;
    int m_SlideIndex = 0;
    int m_SlideCount = 0;
    int m_Duration = 0;
    int m_DownloadBusy = 0;
    RDF_Resource m_Downloading = nullptr;
    int m_RefreshPending = 0;
    int m_Painted = 0;
};

// The registry of objects that other modules reach through the main
// window's commands. A null argument matches anything; all three null
// match nothing.
void AniGif_Register(CAniGifWnd* object);
CAniGifWnd* AniGif_Find(HWND parent, HWND window, int controlId);
void AniGif_Destroy(HWND parent, HWND window, int controlId);
void AniGif_DestroyAll(void);
// Command 40560: the window of the object made or moved; null without one.
HWND AniGif_CreateFromStruct(const AniGif_CreateStruct* record);
// The object of an "AniGifWnd" window, null once it has been deleted.
CAniGifWnd* AniGif_FromWindow(HWND window);
HCURSOR AniGif_HandCursor(void);
// The command a finished slide picture download posts to its window.
const UINT kAniGifDownloadDone = 0x7A01;

// Command 40561: the list from its URL (reply 40562 to the owner) or from
// the record's own RDF text at once.
void AniGif_LoadList(HWND owner, UINT message, WPARAM wParam, const AniGif_ListStruct* record);
// Command 40562: the matching window loops over the list.
void AniGif_StartList(const AniGif_ListReplyStruct* record);
