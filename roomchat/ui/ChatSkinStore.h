// The one skin store of the library: colours, sizes, background items,
// control placements and button faces that the main program hands over,
// and the drawing done from them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "SkinPlace.h"

// The records of Chat_AddSkinItem, read during the call only; bitmaps in
// them belong to the store from then on.
struct ChatSkinColorRecord {
    int Id;
    COLORREF Color;
};

struct ChatSkinDrawRecord {
    const char* Services;
    int Apply;
    int ObjectType;      // 0 line, 1 filled rectangle, 2 text, 3 bitmap
    int PositionTypes[4];
    int Positions[4];
    COLORREF Color;
    const char* Text;
    int Thickness;
    int Bold;
    HBITMAP Bitmap;
};

struct ChatSkinControlRecord {
    const char* Services;
    int Apply;
    int ControlId;
    int PositionTypes[4];
    int Positions[4];
};

struct ChatSkinFaceRecord {
    int Id;
    HBITMAP Normal;
    HBITMAP Pressed;
    HBITMAP Disabled;
    HBITMAP Focused;
};

enum ChatSkinKind {
    kSkinColor = 0,
    kSkinChatDraw = 1,
    kSkinChatControl = 2,
    kSkinWaitDraw = 3,
    kSkinWaitControl = 4,
    kSkinButtonFace = 5,
    kSkinLeftDivider = 6,
    kSkinRightDivider = 7,
};

struct ChatSkinSizes {
    int WaitDefaultWidth, WaitDefaultHeight;
    int ChatWidth, BoardWidth, MemberWidth, ChatHeight;
    int MinChatWidth, MinBoardWidth, MinMemberWidth, MinHeight;
    int SimpleMinWidth, SimpleMinHeight;
};

class CChatSkinStore {
public:
    CChatSkinStore();
    ~CChatSkinStore();
    CChatSkinStore(const CChatSkinStore&) = delete;
    CChatSkinStore& operator=(const CChatSkinStore&) = delete;

    // Kinds 0-7; other kinds are ignored.
    void AddItem(int kind, const void* record);
    ChatSkinSizes& Sizes() { return m_sizes; }
    void CreateFonts(HDC dc);
    HFONT BoldFont() const { return m_boldFont; }
    HFONT NormalFont() const { return m_normalFont; }
    HFONT SmallFont() const { return m_smallFont; }
    void SetCaptionText(const char* text);

    COLORREF GetColor(int id) const;
    HBRUSH GetBrush(int id) const;
    const ChatSkinFaceRecord* FindButtonFace(int id) const;
    HBITMAP GetButtonFaceBitmap(int flag) const;

    RECT GetChatControlRect(HWND window, int controlId, int splitLeft, int splitRight, const char* serviceId,
                            bool simpleMode) const;
    RECT GetWaitControlRect(HWND window, int controlId, const char* services) const;
    // Paints the client area from the kind-1 items into the cache (made at
    // the client size when empty) and copies it to the window.
    void PaintChatBackground(HWND window, HBITMAP* cache, int splitLeft, int splitRight, const char* serviceId,
                             bool simpleMode);
    void PaintWaitBackground(HWND window, const char* services);
    void DropWaitBackground();
    void PaintDivider(HWND bar, bool left);

    void DrawBitmapButton(int faceId, int offBitmap, int onBitmap, const DRAWITEMSTRUCT* item, int flag) const;
    void DrawPushButton(const DRAWITEMSTRUCT* item) const;
    static void DrawTiledBitmap(HBITMAP bitmap, HDC dc, int x, int y, int width, int height, COLORREF key);

    // Deletes every item, font, brush, bitmap and the background cache.
    void Clear();

    // The area-by-apply and coordinate rules over a client box; exposed for
    // the geometry table.
    static SkinBox PlaceControl(const SkinBox& client, const ChatSkinControlRecord& item, int splitLeft,
                                int splitRight);

private:
    struct Color {
        int Id;
        COLORREF Value;
        HBRUSH Brush;
    };
    struct DrawItem {
        std::string Services;
        int Apply;
        int ObjectType;
        int PositionTypes[4];
        int Positions[4];
        COLORREF Color;
        std::string Text;
        bool HasText;
        int Thickness;
        int Bold;
        HBITMAP Bitmap;
    };
    struct ControlItem {
        std::string Services;
        ChatSkinControlRecord Place;
    };

    static DrawItem CopyDrawItem(const ChatSkinDrawRecord& record);
    static ControlItem CopyControlItem(const ChatSkinControlRecord& record);
    const ControlItem* FindControl(const std::vector<ControlItem>& items, int controlId, const char* services,
                                   bool simpleMode) const;
    void DrawItems(HDC dc, const std::vector<DrawItem>& items, const SkinBox& client, int splitLeft,
                   int splitRight, const char* services, bool simpleMode, bool applyRules, bool filter) const;
    void DrawOne(HDC dc, const DrawItem& item, const SkinBox& area) const;
    void DrawTitleText(HDC dc, const DrawItem& item, const SkinBox& area, int x, int y) const;
    static void DeleteDrawItems(std::vector<DrawItem>* items);

    ChatSkinSizes m_sizes;
    std::vector<Color> m_colors;
    std::vector<DrawItem> m_chatDraw, m_waitDraw, m_leftDivider, m_rightDivider;
    std::vector<ControlItem> m_chatControls, m_waitControls;
    std::vector<ChatSkinFaceRecord> m_faces;
    std::string m_caption;
    HBITMAP m_waitCache;
    HFONT m_boldFont, m_normalFont, m_smallFont;
};

// The store of the process: null until the first export that fills it.
CChatSkinStore* ChatSkin_Store(void);
CChatSkinStore* ChatSkin_Ensure(void);
// Clears and destroys the store.
void ChatSkin_Release(void);
