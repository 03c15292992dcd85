#include "BoardCanvas.h"

#include "BackgroundFile.h"
#include "BoardDialogs.h"
#include "BoardDraw.h"
#include "BoardFiles.h"
#include "BoardHitTest.h"
#include "BoardWire.h"
#include "ChatLoadText.h"
#include "WhiteboardIds.h"

#include <commdlg.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

const char WB_CANVAS_CLASS[] = "WBCanvasWindowClass";

namespace {

const int ScrollWidth = 600;
const int ScrollHeight = 400;
const int LineStep = 5;

class CBoardCanvas {
public:
    CBoardCanvas(HWND window, CBoardHost* host) : m_window(window), m_host(host)
    {
        m_drawing.Font.lfHeight = -13;
        m_drawing.Font.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(m_drawing.Font.lfFaceName, Chat_LoadText(445), LF_FACESIZE);
    }
    ~CBoardCanvas()
    {
        for (auto& background : m_backgrounds)
            DeleteObject(background.second);
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    WbDrawing* Drawing() { return &m_drawing; }
    int Tool() { return Board()->Tool(); }
    HBITMAP Background(int page) const
    {
        auto found = m_backgrounds.find(page);
        return found == m_backgrounds.end() ? nullptr : found->second;
    }
    bool AddPage();
    void ShareBackground(const char* url)
    {
        m_host->SendBoard(WBW_ImageDown(m_host->BoardValues(), Board()->CurrentPage(), url));
    }

private:
    CBoardDocument* Board() { return m_host->Board(); }
    int PageIndex() { return Board()->CurrentPage() - 1; }
    WbPage* Current() { return Board()->Page(PageIndex()); }
    WbPoint ToDocument(LPARAM lParam)
    {
        return {static_cast<short>(LOWORD(lParam)) + Board()->ScrollX(),
                static_cast<short>(HIWORD(lParam)) + Board()->ScrollY()};
    }
    int Dpi()
    {
        HDC dc = GetDC(m_window);
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(m_window, dc);
        return dpi > 0 ? dpi : 96;
    }
    void Repaint() { InvalidateRect(m_window, nullptr, FALSE); }

    void OnScroll(int bar, int request);
    void OnPaint();
    void OnDown(WbPoint at);
    void OnMove(WbPoint at, bool held);
    void OnUp(WbPoint at);
    void OnDoubleClick(WbPoint at);
    void OnRightClick();
    void OnCommand(UINT command);
    void DropShape();
    WbObject Shape(int kind) const;
    // Adds an own object and sends it (in one chunk).
    void Finish(WbObject object);
    void CommitStroke(bool released);
    void SendChunk(const WbObject& object, const WbChunk& chunk);
    void Save(int width, int height);
    void LoadBackground(bool downloaded);

    HWND m_window;
    CBoardHost* m_host;
    WbDrawing m_drawing;
    std::vector<WbPoint> m_points;
    int m_stage = 0;
    bool m_down = false;
    WbPoint m_mouse;
    int m_strokeId = -1;
    // The select tool: the object under the mouse, the drag and the choice.
    bool m_moveMode = false;
    int m_hit = -1;
    bool m_dragging = false;
    WbPoint m_moveStart, m_moveLast;
    int m_selected = -1;  // -2: the clipboard holds a cut object
    SIZE m_client = {0, 0};
    CBoardHitTest m_hitTest;
    std::map<int, HBITMAP> m_backgrounds;
};

LRESULT CBoardCanvas::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        m_client = {LOWORD(lParam), HIWORD(lParam)};
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(m_window);
        OnDown(ToDocument(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMove(ToDocument(lParam), (wParam & MK_LBUTTON) != 0);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == m_window)
            ReleaseCapture();
        OnUp(ToDocument(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(ToDocument(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRightClick();
        return 0;
    case WB_MSG_TOOL: {
        const int old = Board()->Tool();
        DropShape();
        m_moveMode = false;
        Board()->SetTool(static_cast<int>(lParam));
        const int tool = Board()->Tool();
        if (tool == WB_PEN || tool == WB_TEXT || tool == WB_LINE || tool == WB_CURVE)
            m_drawing.Style = 0;
        for (int id = 52002; id <= 52006; ++id)
            InvalidateRect(GetDlgItem(GetParent(m_window), id), nullptr, FALSE);
        if ((old == WB_SELECT) != (tool == WB_SELECT))
            Repaint();
        return 0;
    }
    case WB_MSG_PAGE:
        DropShape();
        m_moveMode = false;
        m_selected = -1;
        if (Board()->SetCurrentPage(static_cast<int>(lParam))) {
            SetDlgItemTextA(GetParent(m_window), 52049, Current()->Title.c_str());
            Repaint();
        }
        return 0;
    case WB_MSG_HIT:
        m_moveMode = wParam != 0;
        m_hit = m_moveMode ? static_cast<int>(lParam) : -1;
        SetCursor(LoadCursor(nullptr, m_moveMode ? IDC_SIZEALL : IDC_ARROW));
        return 0;
    case WB_MSG_BACKGROUND:
        LoadBackground(lParam != 0);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursor(nullptr, m_moveMode ? IDC_SIZEALL : IDC_ARROW));
            return TRUE;
        }
        return DefWindowProcA(m_window, message, wParam, lParam);
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProcA(m_window, message, wParam, lParam);
    }
}

void CBoardCanvas::OnScroll(int bar, int request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m_window, bar, &info);
    const int page = (bar == SB_HORZ ? m_client.cx : m_client.cy) * 2 / 3;
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= LineStep;
        break;
    case SB_LINEDOWN:
        position += LineStep;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    default:
        return;
    }
    position = std::max(0, std::min(bar == SB_HORZ ? ScrollWidth : ScrollHeight, position));
    SetScrollPos(m_window, bar, position, TRUE);
    if (bar == SB_HORZ)
        Board()->SetScroll(position, Board()->ScrollY());
    else
        Board()->SetScroll(Board()->ScrollX(), position);
    Repaint();
}

WbObject CBoardCanvas::Shape(int kind) const
{
    WbObject object;
    object.Creator = m_host->BoardUserId();
    object.Kind = kind;
    object.Points = m_points;
    object.Style = m_drawing.Style;
    object.Thick = m_drawing.Thick;
    object.Color = m_drawing.Color;
    object.Fill = m_drawing.Fill;
    return object;
}

void CBoardCanvas::OnPaint()
{
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(m_window, &paint);
    RECT client;
    GetClientRect(m_window, &client);
    // Drawn off screen first, so a page of many objects does not flicker.
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP buffer = CreateCompatibleBitmap(screen, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    HGDIOBJ old = SelectObject(dc, buffer);
    const int x = Board()->ScrollX(), y = Board()->ScrollY();
    if (const WbPage* page = Current()) {
        WBD_DrawPage(dc, client, *page, Background(PageIndex()), x, y);
        const int tool = Board()->Tool();
        if (tool == WB_SELECT && m_selected >= 0 && m_selected < static_cast<int>(page->Objects.size()))
            WBD_DrawHandles(dc, page->Objects[static_cast<size_t>(m_selected)], x, y);
        // The shape in progress, with the mouse as its moving end.
        if (!m_points.empty() && tool >= WB_LINE && tool != WB_TEXT) {
            WbObject preview = Shape(tool);
            if (tool == WB_POLYGON)
                preview.Points.push_back(m_mouse);
            if (tool == WB_CURVE && preview.Points.size() < 4) {
                // Until both control points are there the curve shows as its line.
                preview.Kind = WB_LINE;
                preview.Points = {preview.Points.front(), preview.Points.size() > 1 ? preview.Points[1] : m_mouse};
            }
            if (tool == WB_POLYGON && preview.Points.size() < 3)
                preview.Kind = WB_LINE;
            WBD_DrawObject(dc, preview, x, y);
        } else if (!m_points.empty() && tool == WB_PEN) {
            WBD_DrawObject(dc, Shape(WB_PEN), x, y);
        }
    }
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(buffer);
    DeleteDC(dc);
    EndPaint(m_window, &paint);
}

void CBoardCanvas::DropShape()
{
    m_points.clear();
    m_stage = 0;
    m_down = false;
    m_strokeId = -1;
    m_dragging = false;
}

void CBoardCanvas::SendChunk(const WbObject& object, const WbChunk& chunk)
{
    m_host->SendBoard(WBW_CreateObject(m_host->BoardValues(), Board()->CurrentPage(), object, chunk, Dpi()));
}

void CBoardCanvas::Finish(WbObject object)
{
    const int id = Board()->AddObject(PageIndex(), object);
    DropShape();
    if (id < 0)
        return;
    object.Id = id;
    SendChunk(object, WbChunk{0, object.Points.size(), false});
    Repaint();
}

void CBoardCanvas::CommitStroke(bool released)
{
    WbChunk chunk;
    if (!WBW_DrawingChunk(m_points.size(), released, &chunk))
        return;
    WbObject stroke = Shape(WB_PEN);
    if (m_strokeId < 0)
        m_strokeId = Board()->AddObject(PageIndex(), stroke);
    else
        Board()->SetStrokePoints(PageIndex(), m_strokeId, m_points);
    if (m_strokeId < 0)
        return;
    stroke.Id = m_strokeId;
    SendChunk(stroke, chunk);
}

void CBoardCanvas::OnDown(WbPoint at)
{
    m_down = true;
    m_mouse = at;
    switch (Board()->Tool()) {
    case WB_SELECT:
        if (m_moveMode && m_hit >= 0) {
            m_selected = m_hit;
            m_dragging = true;
            m_moveStart = m_moveLast = at;
        } else {
            m_selected = -1;
        }
        Repaint();
        break;
    case WB_PEN:
        m_points = {at};
        m_strokeId = -1;
        break;
    case WB_TEXT: {
        m_down = false;
        ReleaseCapture();
        std::string text;
        if (!WBDialog_AskText(GetParent(m_window), IDD_WB_TEXT, &text))
            break;
        WbObject object = Shape(WB_TEXT);
        object.Points = {at};
        object.Text = text.substr(0, WB_MAX_TEXT);
        object.Font = WBD_FromLogFont(m_drawing.Font);
        Finish(object);
        break;
    }
    case WB_LINE:
    case WB_ELLIPSE:
    case WB_RECT:
        m_points = {at, at};
        break;
    case WB_POLYGON:
        if (m_points.empty())
            m_points = {at};
        break;
    case WB_CURVE:
        if (m_stage == 0)
            m_points = {at, at};
        break;
    default:
        break;
    }
}

void CBoardCanvas::OnMove(WbPoint at, bool held)
{
    const int tool = Board()->Tool();
    m_mouse = at;
    if (tool == WB_SELECT) {
        WbPage* page = Current();
        if (!page)
            return;
        if (m_dragging && held) {
            Board()->MoveObject(PageIndex(), m_selected, at.X - m_moveLast.X, at.Y - m_moveLast.Y);
            m_moveLast = at;
            Repaint();
        } else if (!held) {
            const int found = m_hitTest.Find(*page, at.X, at.Y);
            SendMessageA(m_window, WB_MSG_HIT,
                         found >= 0 ? reinterpret_cast<WPARAM>(&page->Objects[static_cast<size_t>(found)]) : 0,
                         found >= 0 ? found : 0);
        }
        return;
    }
    if (!held || !m_down) {
        if (tool == WB_POLYGON && !m_points.empty())
            Repaint();
        return;
    }
    switch (tool) {
    case WB_PEN:
        if (m_points.empty() || (m_points.back().X == at.X && m_points.back().Y == at.Y))
            return;
        if (static_cast<int>(m_points.size()) >= WB_MAX_STROKE_POINTS)
            return;
        m_points.push_back(at);
        CommitStroke(false);
        break;
    case WB_LINE:
    case WB_ELLIPSE:
    case WB_RECT:
        if (m_points.size() == 2)
            m_points[1] = at;
        break;
    case WB_CURVE:
        if (m_stage == 0 && m_points.size() == 2)
            m_points[1] = at;
        break;
    default:
        break;
    }
    Repaint();
}

void CBoardCanvas::OnUp(WbPoint at)
{
    const bool wasDown = m_down;
    m_down = false;
    m_mouse = at;
    if (!wasDown)
        return;
    switch (Board()->Tool()) {
    case WB_SELECT:
        if (m_dragging) {
            Board()->MoveObject(PageIndex(), m_selected, at.X - m_moveLast.X, at.Y - m_moveLast.Y);
            m_dragging = false;
            const WbObject* object = Board()->Object(PageIndex(), m_selected);
            const int dx = at.X - m_moveStart.X, dy = at.Y - m_moveStart.Y;
            if (object && (dx || dy))
                m_host->SendBoard(WBW_EditObject(m_host->BoardValues(), Board()->CurrentPage(), *object, dx, dy));
            Repaint();
        }
        break;
    case WB_PEN:
        if (m_points.empty())
            break;
        CommitStroke(true);
        DropShape();
        Repaint();
        break;
    case WB_LINE:
    case WB_ELLIPSE:
    case WB_RECT:
        if (m_points.size() == 2) {
            m_points[1] = at;
            Finish(Shape(Board()->Tool()));
        }
        break;
    case WB_POLYGON:
        if (!m_points.empty() && (m_points.back().X != at.X || m_points.back().Y != at.Y) &&
            static_cast<int>(m_points.size()) < WB_MAX_POINTS)
            m_points.push_back(at);
        Repaint();
        break;
    case WB_CURVE:
        // The drag gives start and end, the next two clicks the controls.
        if (m_stage == 0) {
            if (m_points.size() == 2)
                m_points[1] = at;
            m_stage = 1;
        } else if (m_stage == 1) {
            m_points.push_back(at);
            m_stage = 2;
        } else {
            m_points.push_back(at);
            // Stored as start, first control, second control, end.
            WbObject curve = Shape(WB_CURVE);
            curve.Points = {m_points[0], m_points[2], m_points[3], m_points[1]};
            Finish(curve);
        }
        Repaint();
        break;
    default:
        break;
    }
}

void CBoardCanvas::OnDoubleClick(WbPoint at)
{
    if (Board()->Tool() != WB_POLYGON || m_points.empty())
        return;
    if (m_points.back().X != at.X || m_points.back().Y != at.Y)
        m_points.push_back(at);
    if (m_points.size() >= 2)
        Finish(Shape(WB_POLYGON));
    else
        DropShape();
}

void CBoardCanvas::OnRightClick()
{
    const int tool = Board()->Tool();
    if (tool == WB_POLYGON && m_points.size() >= 2)
        Finish(Shape(WB_POLYGON));
    else if (tool == WB_CURVE && m_stage > 0)
        DropShape();
    Repaint();
}

void CBoardCanvas::OnCommand(UINT command)
{
    const int page = PageIndex();
    const WbObject* selected = m_selected >= 0 ? Board()->Object(page, m_selected) : nullptr;
    switch (command) {
    case WB_CMD_COPY:
        if (selected)
            Board()->Copy(page, m_selected);
        break;
    case WB_CMD_CUT:
    case WB_CMD_DELETE:
        if (!selected)
            break;
        m_host->SendBoard(WBW_DeleteObject(m_host->BoardValues(), page + 1, *selected));
        if (command == WB_CMD_CUT)
            Board()->Cut(page, m_selected);
        else
            Board()->RemoveObject(page, m_selected);
        m_selected = command == WB_CMD_CUT ? -2 : -1;
        m_moveMode = false;
        Repaint();
        break;
    case WB_CMD_PASTE: {
        if (m_selected == -1)
            break;
        const int id = Board()->Paste(page, m_host->BoardUserId());
        if (id < 0)
            break;
        const WbPage* current = Current();
        const WbObject& pasted = current->Objects.back();
        if (pasted.Kind == WB_PEN) {
            for (const WbChunk& chunk : WBW_StrokeChunks(pasted.Points.size()))
                SendChunk(pasted, chunk);
        } else {
            SendChunk(pasted, WbChunk{0, pasted.Points.size(), false});
        }
        Repaint();
        break;
    }
    case WB_CMD_SAVE_SMALL:
        Save(400, 300);
        break;
    case WB_CMD_SAVE_MEDIUM:
        Save(600, 400);
        break;
    case WB_CMD_SAVE_LARGE:
        Save(800, 600);
        break;
    default:
        break;
    }
}

void CBoardCanvas::Save(int width, int height)
{
    const WbPage* page = Current();
    if (!page)
        return;
    char path[MAX_PATH] = "";
    const char filter[] = "JPEG Files(*.jpg)\0*.jpg\0Bitmap Files(*.bmp)\0*.bmp\0";
    std::string title = Chat_LoadText(IDS_WB_SAVE_TITLE);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetParent(m_window);
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = "jpg";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameA(&dialog))
        return;
    if (dialog.nFilterIndex != 1 && dialog.nFilterIndex != 2) {
        std::string caption = Chat_LoadText(IDS_WB_SAVE_CAPTION);
        MessageBoxA(GetParent(m_window), Chat_LoadText(IDS_WB_SAVE_KIND), caption.c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    HBITMAP picture =
        WBF_Render(*page, Background(PageIndex()), width, height, Board()->ScrollX(), Board()->ScrollY());
    const bool saved = dialog.nFilterIndex == 1 ? WBF_WriteJpeg(path, picture) : WBF_WriteBmp(path, picture);
    if (picture)
        DeleteObject(picture);
    if (!saved) {
        std::string caption = Chat_LoadText(IDS_WB_SAVE_CAPTION);
        MessageBoxA(GetParent(m_window), Chat_LoadText(IDS_WB_SAVE_FAILED), caption.c_str(), MB_OK | MB_ICONERROR);
    }
}

void CBoardCanvas::LoadBackground(bool downloaded)
{
    if (!downloaded) {
        MessageBoxA(GetParent(m_window), "Fail To Download Background Image...", "Whiteboard", MB_OK | MB_ICONERROR);
        return;
    }
    CBoardDocument* board = Board();
    for (int i = 0; i < board->PageCount(); ++i) {
        WbPage* page = board->Page(i);
        if (page->BackState != 2)
            continue;
        auto old = m_backgrounds.find(i);
        if (old != m_backgrounds.end()) {
            DeleteObject(old->second);
            m_backgrounds.erase(old);
        }
        std::string path, name;
        if (!WBF_BackgroundPath(page->BackUrl, &path) || !WBB_FileName(page->BackUrl, &name)) {
            page->BackState = -1;
            return;
        }
        HBITMAP bitmap = nullptr;
        bool loaded = true;
        const int kind = WBB_ImageKind(name);
        if (kind == 2) {
            WbGifRequest request = {path.c_str(), &bitmap};
            if (HWND owner = m_host->BoardOwner())
                SendMessageA(owner, WM_COMMAND, WB_OWNER_GIF, reinterpret_cast<LPARAM>(&request));
            BITMAP shape{};
            loaded = bitmap && GetObjectA(bitmap, sizeof shape, &shape) && shape.bmWidth > 0 && shape.bmHeight > 0;
        } else if (kind == 1) {
            HDC dc = GetDC(m_window);
            int width = 0, height = 0;
            bitmap = WBF_LoadJpeg(dc, path.c_str(), &width, &height);
            ReleaseDC(m_window, dc);
            loaded = bitmap != nullptr;
        }
        if (loaded && bitmap)
            m_backgrounds[i] = bitmap;
        else if (bitmap)
            DeleteObject(bitmap);
        page->BackState = loaded ? 1 : -1;
        if (loaded)
            Repaint();
        return;
    }
}

bool CBoardCanvas::AddPage()
{
    std::string title;
    if (!WBDialog_AskText(GetParent(m_window), IDD_WB_NEW_PAGE, &title))
        return false;
    const int count = Board()->AddPage(title, false);
    if (!count)
        return false;
    SendMessageA(GetParent(m_window), WM_COMMAND, WB_CMD_PAGE_ADDED, count);
    SendMessageA(m_window, WB_MSG_PAGE, 0, count);
    m_host->SendBoard(WBW_CreatePage(m_host->BoardValues(), Current()->Title));
    return true;
}

CBoardCanvas* From(HWND window)
{
    return reinterpret_cast<CBoardCanvas*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        CBoardHost* host = static_cast<CBoardHost*>(create->lpCreateParams);
        if (!host || !host->Board())
            return -1;
        CBoardCanvas* canvas = new (std::nothrow) CBoardCanvas(window, host);
        if (!canvas)
            return -1;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(canvas));
        SetScrollRange(window, SB_HORZ, 0, ScrollWidth, FALSE);
        SetScrollRange(window, SB_VERT, 0, ScrollHeight, FALSE);
        host->Board()->SetTool(WB_SELECT);
        host->Board()->SetCurrentPage(1);
        return 0;
    }
    CBoardCanvas* canvas = From(window);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete canvas;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return canvas ? canvas->Handle(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool WBCanvas_Register(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    if (GetClassInfoA(instance, WB_CANVAS_CLASS, &windowClass))
        return true;
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = CanvasProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = WB_CANVAS_CLASS;
    return RegisterClassA(&windowClass) != 0;
}

HWND WBCanvas_Create(HWND room, int id, CBoardHost* host)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(room, GWLP_HINSTANCE));
    if (!WBCanvas_Register(instance))
        return nullptr;
    return CreateWindowExA(WS_EX_CLIENTEDGE, WB_CANVAS_CLASS, "", WS_CHILD | WS_HSCROLL | WS_VSCROLL, 0, 0, 10, 10,
                           room, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, host);
}

WbDrawing* WBCanvas_Drawing(HWND canvas)
{
    CBoardCanvas* board = From(canvas);
    return board ? board->Drawing() : nullptr;
}

int WBCanvas_Tool(HWND canvas)
{
    CBoardCanvas* board = From(canvas);
    return board ? board->Tool() : -1;
}

HBITMAP WBCanvas_Background(HWND canvas, int page)
{
    CBoardCanvas* board = From(canvas);
    return board ? board->Background(page) : nullptr;
}

void WBCanvas_ShareBackground(HWND canvas, const char* url)
{
    if (CBoardCanvas* board = From(canvas))
        board->ShareBackground(url);
}

bool WBCanvas_AddPage(HWND canvas)
{
    CBoardCanvas* board = From(canvas);
    return board && board->AddPage();
}
