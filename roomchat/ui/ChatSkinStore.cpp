#include "ChatSkinStore.h"

#include "ChatDraw.h"
#include "ChatMacros.h"
#include "ChatText.h"

#include <cstdlib>
#include <cstring>

namespace {

CChatSkinStore* g_store;

const char kTitleToken[] = "$(title)";
const COLORREF kKeyBlue = RGB(0, 0, 255);

bool ColorHasBrush(int id)
{
    static const int kBrushIds[] = {0, 1, 2, 4, 6, 16, 22, 26, 36, 54};
    for (int brushId : kBrushIds) {
        if (brushId == id)
            return true;
    }
    return false;
}

SkinBox ClientBox(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.left, client.top, client.right, client.bottom};
}

RECT ToRect(const SkinBox& box)
{
    return {box.Left, box.Top, box.Right, box.Bottom};
}

HFONT MakeFont(HDC dc, int weight, int points)
{
    LOGFONTA font{};
    font.lfHeight = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, Chat_DefaultFace(), LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

}  // namespace

CChatSkinStore::CChatSkinStore()
    : m_sizes{}, m_waitCache(nullptr), m_boldFont(nullptr), m_normalFont(nullptr), m_smallFont(nullptr)
{
}

CChatSkinStore::~CChatSkinStore()
{
    Clear();
}

CChatSkinStore::DrawItem CChatSkinStore::CopyDrawItem(const ChatSkinDrawRecord& record)
{
    DrawItem item;
    item.Services = record.Services ? record.Services : "";
    item.Apply = record.Apply;
    item.ObjectType = record.ObjectType;
    memcpy(item.PositionTypes, record.PositionTypes, sizeof item.PositionTypes);
    memcpy(item.Positions, record.Positions, sizeof item.Positions);
    item.Color = record.Color;
    item.HasText = record.Text != nullptr;
    item.Text = record.Text ? record.Text : "";
    item.Thickness = record.Thickness;
    item.Bold = record.Bold;
    item.Bitmap = record.Bitmap;
    return item;
}

CChatSkinStore::ControlItem CChatSkinStore::CopyControlItem(const ChatSkinControlRecord& record)
{
    ControlItem item;
    item.Services = record.Services ? record.Services : "";
    item.Place = record;
    item.Place.Services = nullptr;
    return item;
}

void CChatSkinStore::AddItem(int kind, const void* record)
{
    if (!record)
        return;
    switch (kind) {
    case kSkinColor: {
        const ChatSkinColorRecord* color = static_cast<const ChatSkinColorRecord*>(record);
        m_colors.push_back({color->Id, color->Color, ColorHasBrush(color->Id) ? CreateSolidBrush(color->Color) : nullptr});
        break;
    }
    case kSkinChatDraw:
        m_chatDraw.push_back(CopyDrawItem(*static_cast<const ChatSkinDrawRecord*>(record)));
        break;
    case kSkinWaitDraw:
        m_waitDraw.push_back(CopyDrawItem(*static_cast<const ChatSkinDrawRecord*>(record)));
        break;
    case kSkinLeftDivider:
        m_leftDivider.push_back(CopyDrawItem(*static_cast<const ChatSkinDrawRecord*>(record)));
        break;
    case kSkinRightDivider:
        m_rightDivider.push_back(CopyDrawItem(*static_cast<const ChatSkinDrawRecord*>(record)));
        break;
    case kSkinChatControl:
        m_chatControls.push_back(CopyControlItem(*static_cast<const ChatSkinControlRecord*>(record)));
        break;
    case kSkinWaitControl:
        m_waitControls.push_back(CopyControlItem(*static_cast<const ChatSkinControlRecord*>(record)));
        break;
    case kSkinButtonFace:
        m_faces.push_back(*static_cast<const ChatSkinFaceRecord*>(record));
        break;
    default:
        break;
    }
}

void CChatSkinStore::CreateFonts(HDC dc)
{
    if (!m_boldFont)
        m_boldFont = MakeFont(dc, FW_BOLD, 10);
    if (!m_normalFont)
        m_normalFont = MakeFont(dc, FW_NORMAL, 10);
    if (!m_smallFont)
        m_smallFont = MakeFont(dc, FW_NORMAL, 9);
}

void CChatSkinStore::SetCaptionText(const char* text)
{
    m_caption = text ? text : "";
    if (m_caption.size() > 511)
        m_caption.resize(511);
}

COLORREF CChatSkinStore::GetColor(int id) const
{
    for (const Color& color : m_colors) {
        if (color.Id == id)
            return color.Value;
    }
    return 0;
}

HBRUSH CChatSkinStore::GetBrush(int id) const
{
    for (const Color& color : m_colors) {
        if (color.Id == id)
            return color.Brush;
    }
    return nullptr;
}

const ChatSkinFaceRecord* CChatSkinStore::FindButtonFace(int id) const
{
    for (const ChatSkinFaceRecord& face : m_faces) {
        if (face.Id == id)
            return &face;
    }
    return nullptr;
}

HBITMAP CChatSkinStore::GetButtonFaceBitmap(int flag) const
{
    const ChatSkinFaceRecord* face = FindButtonFace(-8);
    if (!face)
        return nullptr;
    return flag ? face->Normal : face->Pressed;
}

const CChatSkinStore::ControlItem* CChatSkinStore::FindControl(const std::vector<ControlItem>& items, int controlId,
                                                               const char* services, bool simpleMode) const
{
    for (const ControlItem& item : items) {
        if (item.Place.ControlId == controlId && SkinPlace_Applies(item.Services.c_str(), services, simpleMode))
            return &item;
    }
    return nullptr;
}

SkinBox CChatSkinStore::PlaceControl(const SkinBox& client, const ChatSkinControlRecord& item, int splitLeft,
                                     int splitRight)
{
    SkinBox area;
    SkinBox out = {-1, -1, 0, 0};
    if (!SkinPlace_Area(client, item.Apply, item.ControlId, splitLeft, splitRight, &area))
        return out;
    SkinPlace_Rect(area, item.PositionTypes, item.Positions, false, &out);
    return out;
}

RECT CChatSkinStore::GetChatControlRect(HWND window, int controlId, int splitLeft, int splitRight,
                                        const char* serviceId, bool simpleMode) const
{
    const ControlItem* item = FindControl(m_chatControls, controlId, serviceId, simpleMode);
    if (!item)
        return {-1, -1, 0, 0};
    return ToRect(PlaceControl(ClientBox(window), item->Place, splitLeft, splitRight));
}

RECT CChatSkinStore::GetWaitControlRect(HWND window, int controlId, const char* services) const
{
    const ControlItem* item = FindControl(m_waitControls, controlId, services, false);
    if (!item)
        return {-1, -1, 0, 0};
    SkinBox out = {-1, -1, 0, 0};
    SkinPlace_Rect(ClientBox(window), item->Place.PositionTypes, item->Place.Positions, false, &out);
    return ToRect(out);
}

void CChatSkinStore::DrawTitleText(HDC dc, const DrawItem& item, const SkinBox& area, int x, int y) const
{
    std::string text = item.Text;
    const size_t at = text.find(kTitleToken);
    if (at == std::string::npos) {
        TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
        return;
    }
    text.replace(at, sizeof kTitleToken - 1, m_caption);
    const int limit = area.Right - area.Left - x - 65;
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (size.cx <= limit) {
        TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
        return;
    }
    // The shortest prefix that no longer fits, less three, then "...".
    for (size_t j = 1; j <= text.size() && j <= 999; ++j) {
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(j), &size);
        if (size.cx > limit) {
            std::string cut = text;
            ChatText_CutBytes(&cut, j > 3 ? j - 3 : 0);
            cut += "...";
            TextOutA(dc, x, y, cut.c_str(), static_cast<int>(cut.size()));
            return;
        }
    }
}

void CChatSkinStore::DrawOne(HDC dc, const DrawItem& item, const SkinBox& area) const
{
    SkinBox box;
    if (!SkinPlace_Rect(area, item.PositionTypes, item.Positions, item.ObjectType == 0, &box))
        return;
    switch (item.ObjectType) {
    case 0: {
        HPEN pen = CreatePen(PS_SOLID, item.Thickness, GetNearestColor(dc, item.Color));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, box.Left, box.Top, nullptr);
        LineTo(dc, box.Right, box.Bottom);
        SelectObject(dc, old);
        DeleteObject(pen);
        break;
    }
    case 1: {
        HBRUSH brush = CreateSolidBrush(GetNearestColor(dc, item.Color));
        RECT rect = ToRect(box);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
        break;
    }
    case 2: {
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const COLORREF oldColor = SetTextColor(dc, item.Color);
        HGDIOBJ oldFont = SelectObject(dc, item.Bold ? m_boldFont : m_normalFont);
        DrawTitleText(dc, item, area, box.Left, box.Top);
        SelectObject(dc, oldFont);
        SetTextColor(dc, oldColor);
        SetBkMode(dc, oldMode);
        break;
    }
    case 3:
        DrawTiledBitmap(item.Bitmap, dc, box.Left, box.Top, abs(box.Right - box.Left), abs(box.Bottom - box.Top),
                        kKeyBlue);
        break;
    default:
        break;
    }
}

void CChatSkinStore::DrawItems(HDC dc, const std::vector<DrawItem>& items, const SkinBox& client, int splitLeft,
                               int splitRight, const char* services, bool simpleMode, bool applyRules,
                               bool filter) const
{
    for (const DrawItem& item : items) {
        if (filter && !SkinPlace_Applies(item.Services.c_str(), services, simpleMode))
            continue;
        SkinBox area = client;
        if (applyRules && !SkinPlace_Area(client, item.Apply, -1, splitLeft, splitRight, &area))
            continue;
        DrawOne(dc, item, area);
    }
}

void CChatSkinStore::PaintChatBackground(HWND window, HBITMAP* cache, int splitLeft, int splitRight,
                                         const char* serviceId, bool simpleMode)
{
    const SkinBox client = ClientBox(window);
    const int width = client.Right - client.Left;
    const int height = client.Bottom - client.Top;
    if (width <= 0 || height <= 0)
        return;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    if (!*cache) {
        *cache = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(memory, *cache);
        RECT all = ToRect(client);
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawItems(memory, m_chatDraw, client, splitLeft, splitRight, serviceId, simpleMode, true, true);
        SelectObject(memory, old);
    }
    HGDIOBJ old = SelectObject(memory, *cache);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, dc);
}

void CChatSkinStore::PaintWaitBackground(HWND window, const char* services)
{
    const SkinBox client = ClientBox(window);
    const int width = client.Right - client.Left;
    const int height = client.Bottom - client.Top;
    if (width <= 0 || height <= 0)
        return;
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    if (!m_waitCache) {
        m_waitCache = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(memory, m_waitCache);
        DrawItems(memory, m_waitDraw, client, 0, 0, services, false, false, true);
        SelectObject(memory, old);
    }
    HGDIOBJ old = SelectObject(memory, m_waitCache);
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, dc);
}

void CChatSkinStore::DropWaitBackground()
{
    if (m_waitCache)
        DeleteObject(m_waitCache);
    m_waitCache = nullptr;
}

void CChatSkinStore::PaintDivider(HWND bar, bool left)
{
    HDC dc = GetDC(bar);
    DrawItems(dc, left ? m_leftDivider : m_rightDivider, ClientBox(bar), 0, 0, nullptr, false, false, false);
    ReleaseDC(bar, dc);
}

void CChatSkinStore::DrawTiledBitmap(HBITMAP bitmap, HDC dc, int x, int y, int width, int height, COLORREF key)
{
    SIZE size;
    if (!Chat_BitmapSize(bitmap, &size) || size.cx <= 0 || size.cy <= 0)
        return;
    for (int top = 0; top < height; top += size.cy) {
        const int h = height - top < size.cy ? height - top : size.cy;
        for (int left = 0; left < width; left += size.cx) {
            const int w = width - left < size.cx ? width - left : size.cx;
            Chat_TransparentBlt(dc, x + left, y + top, w, h, bitmap, 0, 0, key, Chat_GetPalette());
        }
    }
}

void CChatSkinStore::DrawBitmapButton(int faceId, int offBitmap, int onBitmap, const DRAWITEMSTRUCT* item,
                                      int flag) const
{
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    const bool on = pressed != (flag != 0);
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const int x = item->rcItem.left;
    const int y = item->rcItem.top;
    HBITMAP overlay = faceId < 0 ? Chat_LoadBitmap(on ? onBitmap : offBitmap) : nullptr;
    if (faceId != -4) {
        const ChatSkinFaceRecord* face = FindButtonFace(faceId);
        if (!face) {
            DeleteObject(overlay);
            return;
        }
        HBITMAP picture = on ? face->Pressed : face->Normal;
        SIZE size;
        if (Chat_BitmapSize(picture, &size)) {
            if (disabled)
                Chat_DrawBitmapDisabled(item->hDC, x, y, picture);
            else
                Chat_TransparentBlt(item->hDC, x, y, size.cx, size.cy, picture, 0, 0, kKeyBlue, Chat_GetPalette());
        }
    }
    SIZE size;
    if (Chat_BitmapSize(overlay, &size)) {
        if (disabled)
            Chat_DrawBitmapDisabled(item->hDC, x, y, overlay);
        else
            Chat_TransparentBlt(item->hDC, x, y, size.cx, size.cy, overlay, 0, 0, kKeyBlue, Chat_GetPalette());
    }
    DeleteObject(overlay);
}

void CChatSkinStore::DrawPushButton(const DRAWITEMSTRUCT* item) const
{
    if (!item || item->CtlType != ODT_BUTTON)
        return;
    int state = 0;  // normal, pressed, disabled, focused
    if (item->itemState & ODS_SELECTED)
        state = 1;
    else if (item->itemState & ODS_DISABLED)
        state = 2;
    else if ((item->itemState & ODS_FOCUS) || (GetWindowLongPtrA(item->hwndItem, GWL_STYLE) & BS_DEFPUSHBUTTON))
        state = 3;
    auto pick = [state](const ChatSkinFaceRecord* face) -> HBITMAP {
        if (!face)
            return nullptr;
        const HBITMAP bitmaps[] = {face->Normal, face->Pressed, face->Disabled, face->Focused};
        return bitmaps[state];
    };
    HDC dc = item->hDC;
    const RECT& rect = item->rcItem;
    const int height = rect.bottom - rect.top < 25 ? rect.bottom - rect.top : 25;
    HBITMAP tile = pick(FindButtonFace(-2));
    for (int x = rect.left + 6; x < rect.right - 6; x += 3) {
        const int w = rect.right - 6 - x < 3 ? rect.right - 6 - x : 3;
        Chat_TransparentBlt(dc, x, rect.top, w, height, tile, 0, 0, kKeyBlue, Chat_GetPalette());
    }
    Chat_TransparentBlt(dc, rect.left, rect.top, 6, height, pick(FindButtonFace(-1)), 0, 0, kKeyBlue,
                        Chat_GetPalette());
    Chat_TransparentBlt(dc, rect.right - 6, rect.top, 6, height, pick(FindButtonFace(-3)), 0, 0, kKeyBlue,
                        Chat_GetPalette());

    char text[256];
    GetWindowTextA(item->hwndItem, text, sizeof text);
    RECT place = rect;
    if (state == 1)
        OffsetRect(&place, 1, 1);
    RECT shadow = place;
    OffsetRect(&shadow, 1, 1);
    HGDIOBJ oldFont = SelectObject(dc, Chat_GetGuiFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetColor(state == 2 ? 15 : 13));
    DrawTextA(dc, text, -1, &shadow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, GetColor(state == 2 ? 14 : 12));
    DrawTextA(dc, text, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void CChatSkinStore::DeleteDrawItems(std::vector<DrawItem>* items)
{
    for (DrawItem& item : *items) {
        if (item.Bitmap)
            DeleteObject(item.Bitmap);
    }
    items->clear();
}

void CChatSkinStore::Clear()
{
    DropWaitBackground();
    for (HFONT* font : {&m_boldFont, &m_normalFont, &m_smallFont}) {
        if (*font)
            DeleteObject(*font);
        *font = nullptr;
    }
    for (Color& color : m_colors) {
        if (color.Brush)
            DeleteObject(color.Brush);
    }
    m_colors.clear();
    DeleteDrawItems(&m_chatDraw);
    DeleteDrawItems(&m_waitDraw);
    DeleteDrawItems(&m_leftDivider);
    DeleteDrawItems(&m_rightDivider);
    m_chatControls.clear();
    m_waitControls.clear();
    for (ChatSkinFaceRecord& face : m_faces) {
        // A face may show one bitmap in several states.
        const HBITMAP states[] = {face.Normal, face.Pressed, face.Disabled, face.Focused};
        for (int i = 0; i < 4; ++i) {
            bool seen = false;
            for (int j = 0; j < i; ++j)
                seen = seen || states[j] == states[i];
            if (states[i] && !seen)
                DeleteObject(states[i]);
        }
    }
    m_faces.clear();
}

CChatSkinStore* ChatSkin_Store(void)
{
    return g_store;
}

CChatSkinStore* ChatSkin_Ensure(void)
{
    if (!g_store)
        g_store = new CChatSkinStore();
    return g_store;
}

void ChatSkin_Release(void)
{
    delete g_store;
    g_store = nullptr;
}
