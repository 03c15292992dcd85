#include "OwnerAvatars.h"

#include "ChatApi.h"

#include <commctrl.h>

namespace {

const int kAvatars = 4;
const COLORREF kColors[kAvatars] = {RGB(230, 80, 80), RGB(80, 170, 80), RGB(80, 110, 230), RGB(230, 190, 40)};

struct OwnerPicker {
    HIMAGELIST Images;
};

HBITMAP Square(HDC screen, COLORREF color)
{
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 18, 18);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 18, 18};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

// {.., .., bitmap id in / count out, picker in / image list out}
LRESULT LendImages(LONG_PTR* words)
{
    auto* picker = words ? reinterpret_cast<OwnerPicker*>(words[3]) : nullptr;
    if (!picker)
        return 1;
    if (!picker->Images) {
        picker->Images = ImageList_Create(18, 18, ILC_COLOR16 | ILC_MASK, kAvatars + 8, 4);
        HDC screen = GetDC(nullptr);
        for (COLORREF color : kColors) {
            HBITMAP square = Square(screen, color);
            ImageList_AddMasked(picker->Images, square, RGB(0, 0, 255));
            DeleteObject(square);
        }
        ReleaseDC(nullptr, screen);
        HMODULE language = GetModuleHandleA("LangRes.dll");
        HBITMAP extra = words[2] > 0 && language ? static_cast<HBITMAP>(LoadImageA(
                            language, MAKEINTRESOURCEA(words[2]), IMAGE_BITMAP, 0, 0, 0))
                                                 : nullptr;
        if (extra) {
            ImageList_AddMasked(picker->Images, extra, RGB(0, 0, 255));
            DeleteObject(extra);
        }
    }
    words[2] = ImageList_GetImageCount(picker->Images);
    words[3] = reinterpret_cast<LONG_PTR>(picker->Images);
    return 1;
}

}  // namespace

bool OwnerAvatars_Handle(WPARAM code, LPARAM lParam, LRESULT* result)
{
    auto* words = reinterpret_cast<LONG_PTR*>(lParam);
    auto* picker = reinterpret_cast<OwnerPicker*>(lParam);
    switch (code) {
    case CHATNOTIFY_AVATAR:
        if (words)
            words[3] = reinterpret_cast<LONG_PTR>(new OwnerPicker{nullptr});
        *result = words ? 1 : 0;
        return true;
    case CHATNOTIFY_AVATARLIST:
        *result = LendImages(words);
        return true;
    case CHATNOTIFY_AVATARFREE:
        if (picker && picker->Images)
            ImageList_Destroy(picker->Images);
        delete picker;
        *result = 1;
        return true;
    default:
        return false;
    }
}
