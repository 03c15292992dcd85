// Slideshows of an animated image window: the slides of an RDF list, each a
// cached or downloaded picture, a picture resource or a rising text.
#include "AniGifWnd.h"

#include "FileDownloadRequest.h"
#include "MainState.h"
#include "SkinColors.h"
#include "SlideProps.h"
#include "rdflib.h"

#include <stdio.h>
#include <stdlib.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

int g_ShowCounter;

RDF_Resource MakePrivateList(RDF_Resource list)
{
    const char* id = RDF_GetResourceId(list);
    char name[1024];
    snprintf(name, sizeof name, "%s%d", id ? id : "", g_ShowCounter++);
    RDF_Resource copy = RDF_GetResource(RDFLib_GetDB(), name, 1);
    if (!copy)
        return nullptr;
    RDF_Cursor names = RDF_GetArcLabels(list);
    while (RDF_Resource label = names ? RDF_Next(names) : nullptr) {
        const char* property = RDF_GetResourceId(label);
        const char* value = property ? RDF_GetProperty(list, property) : nullptr;
        if (property && *property && value)
            RDF_SetProperty(copy, property, value);
    }
    if (names)
        RDF_DisposeCursor(names);
    return copy;
}

RDF_Resource ChildAt(RDF_Resource list, int index)
{
    RDF_Cursor children = list ? RDF_GetChildren(list) : nullptr;
    RDF_Resource found = nullptr;
    for (int at = 0; children && !found; ++at) {
        RDF_Resource child = RDF_Next(children);
        if (!child)
            break;
        if (at == index)
            found = child;
    }
    if (children)
        RDF_DisposeCursor(children);
    return found;
}

void PostToMain(UINT command)
{
    if (HWND main = Main_GetWindow())
        PostMessageA(main, WM_COMMAND, command, 0);
}

}  // namespace

int CAniGifWnd::CountSlides() const
{
    return m_List ? static_cast<int>(RDF_CountChildren(m_List)) : 0;
}

bool CAniGifWnd::IsShowing() const
{
    if (!m_Window || !IsWindowVisible(m_Window))
        return false;
    RECT client;
    GetClientRect(m_Window, &client);
    HDC dc = GetDC(m_Window);
    const bool visible = dc && RectVisible(dc, &client);
    if (dc)
        ReleaseDC(m_Window, dc);
    return visible;
}

int CAniGifWnd::StartSlideshow(RDF_Resource list, UINT refreshCommand)
{
    if (!list) {
        Stop();
        SetImage(nullptr);
        if (m_Window)
            InvalidateRect(m_Window, nullptr, TRUE);
        return 1;
    }
    // The slides of an earlier show leave its list.
    if (m_List)
        RDF_RemoveChildren(m_List);
    m_SlideIndex = 0;
    m_SlideCount = 0;
    m_Duration = 0;
    m_List = MakePrivateList(list);
    if (!m_List)
        return 0;
    m_RefreshCommand = refreshCommand;
    if (Banner_HasText(m_List, "Refresh"))
        m_RefreshPeriod = atoi(RDF_GetProperty(m_List, "Refresh"));
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr)
        if (RDF_InsertChild(m_List, child, static_cast<size_t>(m_SlideCount)))
            ++m_SlideCount;
    if (children)
        RDF_DisposeCursor(children);
    if (m_SlideCount == 0)
        return 1;
    m_SlideIndex = -1;
    KillTimerOf(ANIGIF_TIMER_SLIDE);
    KillTimerOf(ANIGIF_TIMER_REFRESH);
    NextSlide();
    if (m_RefreshPeriod > 0 && m_Window)
        SetTimer(m_Window, ANIGIF_TIMER_REFRESH, static_cast<UINT>(m_RefreshPeriod) * 1000, nullptr);
    m_RefreshPending = 0;
    return 1;
}

int CAniGifWnd::StopSlideshow()
{
    if (m_List)
        RDF_RemoveChildren(m_List);
    m_List = nullptr;
    m_SlideIndex = 0;
    m_SlideCount = 0;
    m_Duration = 0;
    KillTimerOf(ANIGIF_TIMER_SLIDE);
    m_DownloadBusy = 0;
    m_Downloading = nullptr;
    return 1;
}

void CAniGifWnd::NextSlide()
{
    KillTimerOf(ANIGIF_TIMER_SLIDE);
    if (m_SlideCount <= 0)
        return;
    ++m_SlideIndex;
    if (m_SlideIndex >= m_SlideCount && m_RefreshPeriod <= 0) {
        if (m_ListMode) {
            m_SlideIndex = 0;
        } else if (IsShowing()) {
            m_RefreshPending = 0;
            PostToMain(m_RefreshCommand);
            return;
        } else {
            m_RefreshPending = 1;
        }
    }
    RDF_Resource slide = ChildAt(m_List, m_SlideIndex % m_SlideCount);
    m_Duration = Banner_GetSlideDuration(slide);
    ShowSlide(slide);
    if (m_Duration > 0 && m_Window && (Banner_HasText(slide, "imgname") || Banner_HasText(slide, "rscimg")))
        SetTimer(m_Window, ANIGIF_TIMER_SLIDE, static_cast<UINT>(m_Duration), nullptr);
    m_Painted = 0;
    if (m_Window)
        InvalidateRect(m_Window, nullptr, FALSE);
}

void CAniGifWnd::ShowCached(RDF_Resource slide)
{
    std::string path;
    Banner_GetCachePath(slide, &path);
    LoadFile(path.c_str());
    SetLink(RDF_GetPropertyUrl(slide, "url"));
    m_Current = slide;
    Play();
}

void CAniGifWnd::StartDownload(RDF_Resource slide)
{
    std::string path;
    const char* source = RDF_GetPropertyUrl(slide, "imgsrc");
    if (m_DownloadBusy || !source || !*source || !m_Window || !Banner_GetCachePath(slide, &path))
        return;
    CFileDownloadRequest* request =
        new (std::nothrow) CFileDownloadRequest(m_Window, source, path.c_str(), kAniGifDownloadDone, 0);
    if (!request)
        return;
    m_DownloadBusy = 1;
    m_Downloading = slide;
    request->SetMode(kNetModeSilent);
    request->Start();
}

void CAniGifWnd::OnDownloadDone(int ok)
{
    RDF_Resource slide = m_Downloading;
    const bool wanted = m_DownloadBusy && slide;
    m_DownloadBusy = 0;
    m_Downloading = nullptr;
    if (!ok || !wanted)
        return;
    ShowCached(slide);
    if (m_Image)
        Banner_RecordCacheEntry(slide);
}

void CAniGifWnd::ShowSlide(RDF_Resource slide)
{
    Stop();
    SetImage(nullptr);
    m_Link.clear();
    if (!m_RefreshPending && slide) {
        std::string path;
        if (Banner_GetCachePath(slide, &path)) {
            if (Banner_IsCached(slide))
                ShowCached(slide);
            else
                StartDownload(slide);
        } else if (Banner_HasText(slide, "rscimg")) {
            LoadResource(atoi(RDF_GetProperty(slide, "rscimg")));
            Play();
        } else {
            const char* text = RDF_GetProperty(slide, "Title");
            if (!text || !*text)
                text = RDF_GetProperty(slide, "name");
            const COLORREF textColor = Banner_GetColorProperty(slide, m_List, "TextColor", RGB(255, 255, 255));
            const COLORREF backColor = Banner_GetColorProperty(slide, m_List, "BackColor",
                                                               Skin_GetNewsBkColor(kSlideDefaultNewsBack));
            SetText(text ? text : "", textColor, backColor, m_Duration);
            SetLink(RDF_GetPropertyUrl(slide, "url"));
            m_Current = slide;
            Play();
        }
        if (m_Window)
            SetWindowTextA(m_Window, Banner_SlideText(slide, GetLink()).c_str());
    }
    if (m_Window)
        InvalidateRect(m_Window, nullptr, TRUE);
}

void CAniGifWnd::ShowItem(RDF_Resource item)
{
    StopSlideshow();
    m_RefreshPending = 0;
    m_Current = nullptr;
    ShowSlide(item);
}

RDF_Resource CAniGifWnd::GetSlide(int index) const
{
    if (!m_List || m_SlideCount <= 0)
        return m_Current;
    const int at = index == -1 ? m_SlideIndex : index;
    return at < 0 ? nullptr : ChildAt(m_List, at % m_SlideCount);
}

void CAniGifWnd::InsertSlide(RDF_Resource slide, int position)
{
    if (!RDF_InsertChild(m_List, slide, static_cast<size_t>(position)))
        return;
    m_SlideCount = CountSlides();
    if (m_SlideIndex >= position)
        ++m_SlideIndex;
}

int CAniGifWnd::MergeSlides(RDF_Resource list)
{
    const int n = list ? static_cast<int>(RDF_CountChildren(list)) : 0;
    if (n == 0 || !m_List)
        return 0;
    const int c = m_SlideCount;
    RDF_Cursor children = RDF_GetChildren(list);
    for (int k = 0; k < n; ++k) {
        RDF_Resource child = children ? RDF_Next(children) : nullptr;
        if (!child)
            break;
        InsertSlide(child, Banner_MergePosition(k, n, c));
    }
    if (children)
        RDF_DisposeCursor(children);
    return 1;
}

int CAniGifWnd::TakeNews(RDF_Resource list, UINT refreshCommand)
{
    if (!list)
        return 0;
    return m_SlideCount > 0 ? MergeSlides(list) : StartSlideshow(list, refreshCommand);
}

void CAniGifWnd::OnRefreshTimer()
{
    if (IsShowing())
        PostToMain(m_RefreshCommand);
    else
        m_RefreshPending = 1;
}

void CAniGifWnd::PostPendingRefresh()
{
    if (!m_RefreshPending)
        return;
    m_RefreshPending = 0;
    PostToMain(m_RefreshCommand);
}

HMENU CAniGifWnd::BuildSlideMenu(int screenHeight) const
{
    if (!m_List || m_SlideCount <= 0)
        return nullptr;
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    const int perColumn = screenHeight / 20 > 0 ? screenHeight / 20 : 1;
    const int current = (m_SlideIndex < 0 ? 0 : m_SlideIndex % m_SlideCount) + 1;
    std::vector<std::pair<std::string, int>> items;
    RDF_Cursor children = RDF_GetChildren(m_List);
    int id = 0;
    while (RDF_Resource slide = children ? RDF_Next(children) : nullptr) {
        ++id;
        const std::string text = Banner_SlideText(slide, nullptr);
        if (text.empty())
            continue;
        int first = 0;
        for (const auto& item : items)
            if (item.first == text)
                first = item.second;
        if (first) {
            // A repeated text keeps the first slide's item, which takes the
            // check for it.
            if (id == current)
                CheckMenuItem(menu, static_cast<UINT>(first), MF_BYCOMMAND | MF_CHECKED);
            continue;
        }
        items.emplace_back(text, id);
        UINT flags = MF_STRING;
        if (id % perColumn == 0)
            flags |= MF_MENUBARBREAK;
        if (id == current)
            flags |= MF_CHECKED;
        AppendMenuA(menu, flags, static_cast<UINT_PTR>(id), text.c_str());
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_DATA;
        item.dwItemData = reinterpret_cast<ULONG_PTR>(slide);
        SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &item);
    }
    if (children)
        RDF_DisposeCursor(children);
    return menu;
}
