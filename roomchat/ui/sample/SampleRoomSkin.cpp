#include "SampleRoomSkin.h"

#include "ChatSkinStore.h"
#include "UiExports.h"

namespace {

// The sample service, the stand-in's chat services and simple mode.
const char kSampleRoomItems[] = "XX,QP,KV,SM";

// Position types: 0 absolute; -3 in the third value and -4 in the fourth
// make them a width and a height.
const int kAbs[4] = {0, 0, 0, 0};
const int kSized[4] = {0, 0, -3, -4};

struct Place {
    int Id;
    int Apply;   // 1 chat area, 2 member list, 4 whiteboard, 0 whole window
    bool Sized;
    int X1, Y1, X2, Y2;
};

// A 600 x 450 window: the chat area on the left, the members on the right.
const Place kPlaces[] = {
    {52046, 1, false, 10, 6, -10, 24},     {52047, 1, false, 10, 26, -10, 42},
    {52045, 2, false, 6, 6, -8, 24},       {52038, 1, false, 6, 46, -4, -90},
    {52017, 1, true, 6, -86, 24, 24},      {52019, 1, true, 32, -86, 24, 24},
    {52020, 1, true, 58, -86, 24, 24},     {52021, 1, true, 84, -86, 24, 24},
    {52022, 1, true, 110, -86, 24, 24},    {52023, 1, true, 136, -86, 24, 24},
    {52024, 1, true, 162, -86, 24, 24},    {52025, 1, true, 188, -86, 24, 24},
    {52026, 1, true, 214, -86, 24, 24},    {52027, 1, true, 240, -86, 24, 24},
    {52050, 1, true, 266, -86, 24, 24},    {52039, 1, false, 6, -56, -232, -34},
    {52028, 1, true, -228, -56, 110, 22},  {52040, 1, true, -114, -56, 110, 22},
    {52029, 1, true, 6, -28, 60, 22},      {52030, 1, true, 70, -28, 70, 22},
    {52031, 1, true, 144, -28, 50, 22},    {52032, 1, true, 198, -28, 60, 22},
    {52013, 2, false, 6, 30, -8, -90},     {52014, 2, false, 0, 0, 4, 0},
    {52033, 2, true, 6, -84, 66, 22},      {52034, 2, true, 76, -84, 66, 22},
    {52011, 2, true, 6, -56, 66, 22},      {52012, 2, true, 76, -56, 66, 22},
    {52035, 2, true, 6, -28, 66, 22},      {52036, 2, true, 76, -28, 66, 22},
    // The whiteboard pane (apply 4), shown on the left by its button.
    {52000, 4, true, 6, 6, 80, 22},        {52049, 4, false, 92, 6, -6, 26},
    {52002, 4, true, 6, 30, 24, 24},       {52003, 4, true, 32, 30, 24, 24},
    {52004, 4, true, 58, 30, 24, 24},      {52005, 4, true, 84, 30, 24, 24},
    {52006, 4, true, 110, 30, 24, 24},     {52010, 4, false, 6, 58, -6, -34},
    {52007, 4, true, 6, -28, 60, 22},      {52008, 4, true, 70, -28, 60, 22},
    {52009, 4, true, 134, -28, 60, 22},
};

// The waiting room, 640 x 480: the rooms on top, the members of the chosen
// room and the users waiting below, the buttons at the bottom.
const Place kWaitPlaces[] = {
    {51017, 0, true, -26, 5, 18, 16},     {51018, 0, true, -48, 5, 18, 16},
    {51001, 0, false, 12, 34, 320, 52},   {51015, 0, false, -210, 32, -12, 52},
    {51010, 0, false, 12, 58, -12, 232},  {51002, 0, false, 342, 240, -12, 256},
    {51011, 0, false, 12, 260, 332, -48}, {51012, 0, false, 342, 260, -12, -48},
    {51003, 0, true, 12, -40, 70, 26},    {51004, 0, true, 88, -40, 70, 26},
    {51005, 0, true, 164, -40, 70, 26},   {51006, 0, true, -392, -38, 72, 22},
    {51019, 0, true, -316, -38, 72, 22},  {51007, 0, true, -240, -38, 72, 22},
    {51008, 0, true, -164, -38, 72, 22},  {51009, 0, true, -88, -38, 76, 22},
};

struct Color {
    int Id;
    COLORREF Value;
};

const Color kColors[] = {
    {0, RGB(0xE4, 0xEC, 0xF7)}, {1, RGB(0xD0, 0xDC, 0xEE)}, {6, RGB(0xFF, 0xFF, 0xFF)},
    {7, RGB(0x20, 0x20, 0x20)}, {8, RGB(0x1F, 0x3A, 0x68)}, {12, RGB(0x10, 0x10, 0x10)},
    {13, RGB(0xFF, 0xFF, 0xFF)}, {14, RGB(0x80, 0x80, 0x80)}, {15, RGB(0xF0, 0xF0, 0xF0)},
    {48, RGB(0x20, 0x20, 0x20)}, {49, RGB(0xFF, 0xFF, 0xFF)}, {50, RGB(0xF4, 0xF7, 0xFC)},
    {51, RGB(0x3A, 0x6E, 0xA5)}, {54, RGB(0xD0, 0xDC, 0xEE)},
    // The waiting room's labels, channel box and lists.
    {2, RGB(0xFF, 0xFF, 0xFF)}, {3, RGB(0x20, 0x20, 0x20)},
    {20, RGB(0x20, 0x20, 0x20)}, {21, RGB(0xFF, 0xFF, 0xFF)}, {22, RGB(0xF4, 0xF7, 0xFC)},
    {23, RGB(0x3A, 0x6E, 0xA5)}, {30, RGB(0x20, 0x20, 0x20)}, {31, RGB(0xFF, 0xFF, 0xFF)},
    {32, RGB(0xFF, 0xFF, 0xFF)}, {33, RGB(0x3A, 0x6E, 0xA5)}, {40, RGB(0x20, 0x20, 0x20)},
    {41, RGB(0xFF, 0xFF, 0xFF)}, {42, RGB(0xFA, 0xFB, 0xFE)}, {43, RGB(0x3A, 0x6E, 0xA5)},
};

// A face of width x height: a filled, framed box with an optional caption;
// blue corners stay see-through.
HBITMAP MakeFace(int width, int height, COLORREF fill, COLORREF frame, const char* caption = nullptr)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all = {0, 0, width, height};
    HBRUSH key = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, key);
    DeleteObject(key);
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, frame);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    RoundRect(dc, 0, 0, width, height, 6, 6);
    if (caption) {
        RECT box = all;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0x10, 0x10, 0x10));
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextA(dc, caption, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// The channel box's arrow on a plain face: pointing up while open.
HBITMAP MakeArrow(bool up)
{
    HBITMAP bitmap = MakeFace(14, 14, RGB(0xEE, 0xF3, 0xFA), RGB(0x7A, 0x96, 0xC0));
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const POINT down[3] = {{3, 5}, {11, 5}, {7, 9}};
    const POINT upward[3] = {{3, 9}, {11, 9}, {7, 5}};
    HBRUSH ink = CreateSolidBrush(RGB(0x3A, 0x6E, 0xA5));
    HGDIOBJ oldBrush = SelectObject(dc, ink);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, up ? upward : down, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(ink);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

HBITMAP LoadFace(HMODULE language, int id)
{
    return static_cast<HBITMAP>(LoadImageA(language, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
}

void AddPushFaces()
{
    HMODULE language = GetModuleHandleA("LangRes.dll");
    if (!language)
        language = LoadLibraryExA("LangRes.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // Left cap, tile, right cap: normal, pressed, disabled, focused.
    const int ids[3][4] = {{428, 425, 464, 471}, {427, 424, 465, 470}, {429, 426, 463, 469}};
    for (int part = 0; part < 3; ++part) {
        ChatSkinFaceRecord face = {-1 - part, LoadFace(language, ids[part][0]), LoadFace(language, ids[part][1]),
                                   LoadFace(language, ids[part][2]), LoadFace(language, ids[part][3])};
        Chat_AddSkinItem(kSkinButtonFace, &face);
    }
}

}  // namespace

void SampleRoomSkin_Fill(void)
{
    if (Chat_CheckSkinInitialized())
        return;
    Chat_SetChatWindowDefaultSize(430, 260, 170, 450);
    Chat_SetChatWindowMinSize(320, 200, 120, 320);
    Chat_SetSimpleModeMinSize(300, 200);
    Chat_SetWaitWindowDefaultSize(640, 480);
    for (const Color& color : kColors) {
        const ChatSkinColorRecord record = {color.Id, color.Value};
        Chat_AddSkinItem(kSkinColor, &record);
    }
    const ChatSkinDrawRecord back = {kSampleRoomItems, 0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, RGB(0xC9, 0xD8, 0xEC),
                                     nullptr, 0, 0, nullptr};
    Chat_AddSkinItem(kSkinChatDraw, &back);
    const ChatSkinDrawRecord members = {kSampleRoomItems, 2, 1, {0, 0, 0, 0}, {2, 2, -2, -2}, RGB(0xB6, 0xC9, 0xE3),
                                        nullptr, 0, 0, nullptr};
    Chat_AddSkinItem(kSkinChatDraw, &members);
    const ChatSkinDrawRecord line = {kSampleRoomItems, 1, 0, {0, 0, -3, -3}, {6, 44, 600, 0}, RGB(0x7A, 0x96, 0xC0),
                                     nullptr, 1, 0, nullptr};
    Chat_AddSkinItem(kSkinChatDraw, &line);
    const ChatSkinDrawRecord divider = {"", 0, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, RGB(0x7A, 0x96, 0xC0),
                                        nullptr, 0, 0, nullptr};
    Chat_AddSkinItem(kSkinRightDivider, &divider);
    for (const Place& place : kPlaces) {
        ChatSkinControlRecord record = {kSampleRoomItems, place.Apply, place.Id, {}, {place.X1, place.Y1, place.X2, place.Y2}};
        for (int i = 0; i < 4; ++i)
            record.PositionTypes[i] = place.Sized ? kSized[i] : kAbs[i];
        Chat_AddSkinItem(kSkinChatControl, &record);
    }
    ChatSkinFaceRecord tool = {-5, MakeFace(24, 24, RGB(0xEE, 0xF3, 0xFA), RGB(0x7A, 0x96, 0xC0)),
                               MakeFace(24, 24, RGB(0xB6, 0xC9, 0xE3), RGB(0x3A, 0x6E, 0xA5)), nullptr, nullptr};
    Chat_AddSkinItem(kSkinButtonFace, &tool);
    // The whiteboard's buttons show their tool's pictures on a plain face.
    ChatSkinFaceRecord boardTool = {-6, MakeFace(24, 24, RGB(0xFF, 0xFF, 0xFF), RGB(0x7A, 0x96, 0xC0)),
                                    MakeFace(24, 24, RGB(0xB6, 0xC9, 0xE3), RGB(0x3A, 0x6E, 0xA5)), nullptr, nullptr};
    Chat_AddSkinItem(kSkinButtonFace, &boardTool);
    ChatSkinFaceRecord simple = {52050, MakeFace(24, 24, RGB(0xEE, 0xF3, 0xFA), RGB(0x7A, 0x96, 0xC0)),
                                 MakeFace(24, 24, RGB(0xB6, 0xC9, 0xE3), RGB(0x3A, 0x6E, 0xA5)), nullptr, nullptr};
    Chat_AddSkinItem(kSkinButtonFace, &simple);
    // Invitation and status are picture buttons: their faces carry the words.
    const struct {
        int Id;
        const char* Caption;
    } worded[] = {{52011, "\xC3\xCA\xB4\xEB"}, {52012, "\xC0\xDA\xB8\xAE\xBA\xF1\xBF\xF2"}};
    for (const auto& button : worded) {
        ChatSkinFaceRecord face = {button.Id,
                                   MakeFace(66, 22, RGB(0xEE, 0xF3, 0xFA), RGB(0x7A, 0x96, 0xC0), button.Caption),
                                   MakeFace(66, 22, RGB(0xB6, 0xC9, 0xE3), RGB(0x3A, 0x6E, 0xA5), button.Caption),
                                   nullptr, nullptr};
        Chat_AddSkinItem(kSkinButtonFace, &face);
    }
    const ChatSkinDrawRecord waitBack = {kSampleRoomItems, 0, 1, {0, 0, 0, 0}, {0, 0, 0, 0},
                                         RGB(0xC9, 0xD8, 0xEC), nullptr, 0, 0, nullptr};
    Chat_AddSkinItem(kSkinWaitDraw, &waitBack);
    const ChatSkinDrawRecord waitBar = {kSampleRoomItems, 0, 1, {0, 0, 0, 0}, {0, 0, 0, 26},
                                        RGB(0x3A, 0x6E, 0xA5), nullptr, 0, 0, nullptr};
    Chat_AddSkinItem(kSkinWaitDraw, &waitBar);
    for (const Place& place : kWaitPlaces) {
        ChatSkinControlRecord record = {kSampleRoomItems, 0, place.Id, {}, {place.X1, place.Y1, place.X2, place.Y2}};
        for (int i = 0; i < 4; ++i)
            record.PositionTypes[i] = place.Sized ? kSized[i] : kAbs[i];
        Chat_AddSkinItem(kSkinWaitControl, &record);
    }
    // Create, enter and refresh are picture buttons with their words.
    const struct {
        int Id;
        const char* Caption;
    } lobby[] = {{51003, "\xB9\xE6\x20\xB8\xB8\xB5\xE9\xB1\xE2"},
                 {51004, "\xB5\xE9\xBE\xEE\xB0\xA1\xB1\xE2"},
                 {51005, "\xBB\xF5\xB7\xCE\xB0\xED\xC4\xA7"}};
    for (const auto& button : lobby) {
        ChatSkinFaceRecord face = {button.Id,
                                   MakeFace(70, 26, RGB(0xEE, 0xF3, 0xFA), RGB(0x7A, 0x96, 0xC0), button.Caption),
                                   MakeFace(70, 26, RGB(0xB6, 0xC9, 0xE3), RGB(0x3A, 0x6E, 0xA5), button.Caption),
                                   nullptr, nullptr};
        Chat_AddSkinItem(kSkinButtonFace, &face);
    }
    ChatSkinFaceRecord arrow = {-8, MakeArrow(false), MakeArrow(true), nullptr, nullptr};
    Chat_AddSkinItem(kSkinButtonFace, &arrow);
    AddPushFaces();
    HDC screen = GetDC(nullptr);
    Chat_CreateSkinFont(screen);
    ReleaseDC(nullptr, screen);
}
