#include "OwnerAvatars.h"

#include "ChatApi.h"

#include <commctrl.h>

namespace {

const int kAvatars = 4;
const COLORREF kColors[kAvatars] = {RGB(230, 80, 80), RGB(80, 170, 80), RGB(80, 110, 230), RGB(230, 190, 40)};

struct OwnerPicker {
    HIMAGELIST Images;
    int Current;
    HWND Window;  // the list the nick dialog shows, once placed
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

void MakeImages(OwnerPicker* picker, LONG_PTR extraBitmap)
{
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
        HBITMAP extra = extraBitmap > 0 && language ? static_cast<HBITMAP>(LoadImageA(
                            language, MAKEINTRESOURCEA(extraBitmap), IMAGE_BITMAP, 0, 0, 0))
                                                    : nullptr;
        if (extra) {
            ImageList_AddMasked(picker->Images, extra, RGB(0, 0, 255));
            DeleteObject(extra);
        }
    }
}

// {.., .., bitmap id in / count out, picker in / image list out}
LRESULT LendImages(LONG_PTR* words)
{
    auto* picker = words ? reinterpret_cast<OwnerPicker*>(words[3]) : nullptr;
    if (!picker)
        return 1;
    MakeImages(picker, words[2]);
    words[2] = ImageList_GetImageCount(picker->Images);
    words[3] = reinterpret_cast<LONG_PTR>(picker->Images);
    return 1;
}

// {area, .., picker, placement {.., .., client rectangle, margins}}: the
// avatars as a list in the nick dialog's area. A picker that cannot be
// placed is let go here, as the dialog forgets it.
LRESULT PlacePicker(const LONG_PTR* words)
{
    auto* picker = words ? reinterpret_cast<OwnerPicker*>(words[2]) : nullptr;
    const LONG_PTR* place = words ? reinterpret_cast<const LONG_PTR*>(words[3]) : nullptr;
    const RECT* rect = place ? reinterpret_cast<const RECT*>(place[2]) : nullptr;
    if (!picker)
        return 0;
    MakeImages(picker, 0);
    picker->Window = rect ? CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_LIST | LVS_SINGLESEL |
                                            LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS, rect->left, rect->top,
                                            rect->right - rect->left, rect->bottom - rect->top,
                                            reinterpret_cast<HWND>(words[0]), nullptr, nullptr, nullptr)
                          : nullptr;
    if (!picker->Window) {
        if (picker->Images)
            ImageList_Destroy(picker->Images);
        delete picker;
        return 0;
    }
    SendMessageA(picker->Window, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(picker->Images));
    for (int i = 0; i < kAvatars; ++i) {
        char name[8];
        wsprintfA(name, "%d", i + 1);
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = i;
        item.iImage = i;
        item.pszText = name;
        SendMessageA(picker->Window, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    LVITEMA chosen{};
    chosen.stateMask = chosen.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(picker->Window, LVM_SETITEMSTATE, picker->Current, reinterpret_cast<LPARAM>(&chosen));
    return 1;
}

LRESULT ChosenAvatar(const OwnerPicker* picker)
{
    if (!picker || !picker->Window)
        return -1;
    return SendMessageA(picker->Window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
}

}  // namespace

bool OwnerAvatars_Handle(WPARAM code, LPARAM lParam, LRESULT* result)
{
    auto* words = reinterpret_cast<LONG_PTR*>(lParam);
    auto* picker = reinterpret_cast<OwnerPicker*>(lParam);
    switch (code) {
    case CHATNOTIFY_AVATAR:
        // words[3] holds the current avatar in, the picker out.
        if (words)
            words[3] = reinterpret_cast<LONG_PTR>(new OwnerPicker{nullptr, static_cast<int>(words[3]), nullptr});
        *result = words ? 1 : 0;
        return true;
    case CHATNOTIFY_AVATARPLACE:
        *result = PlacePicker(words);
        return true;
    case CHATNOTIFY_AVATARSEL:
        *result = ChosenAvatar(picker);
        return true;
    case CHATNOTIFY_AVATARLIST:
        *result = LendImages(words);
        return true;
    case CHATNOTIFY_AVATARFREE:
        if (picker && picker->Window)
            DestroyWindow(picker->Window);
        if (picker && picker->Images)
            ImageList_Destroy(picker->Images);
        delete picker;
        *result = 1;
        return true;
    default:
        return false;
    }
}
