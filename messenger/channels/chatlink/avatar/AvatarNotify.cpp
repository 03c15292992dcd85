#include <winsock2.h>

#include "AvatarNotify.h"

#include "AvataList.h"
#include "ChatApi.h"

#include <new>

namespace {

// {.., .., set name, selection in / picker out}
LRESULT MakePicker(LONG_PTR* words)
{
    if (!words)
        return 0;
    auto* picker = new (std::nothrow)
        CAvataList(reinterpret_cast<const char*>(words[2]), static_cast<int>(words[3]));
    words[3] = reinterpret_cast<LONG_PTR>(picker);
    return picker ? 1 : 0;
}

// {parent, .., picker, placement}; the placement's word 2 points to the
// rectangle, word 3 holds the margins (horizontal high, vertical low).
LRESULT PlacePicker(const LONG_PTR* words)
{
    auto* picker = words ? reinterpret_cast<CAvataList*>(words[2]) : nullptr;
    const LONG_PTR* place = words ? reinterpret_cast<const LONG_PTR*>(words[3]) : nullptr;
    const RECT* rect = place ? reinterpret_cast<const RECT*>(place[2]) : nullptr;
    if (!picker || !rect)
        return 0;
    const int margins = static_cast<int>(place[3]);
    if (picker->Create(reinterpret_cast<HWND>(words[0]), rect, (margins >> 16) & 0xFFFF, margins & 0xFFFF))
        return 1;
    delete picker;
    return 0;
}

// {.., .., bitmap id in / count out, picker in / image list out}
LRESULT LendImages(LONG_PTR* words)
{
    auto* picker = words ? reinterpret_cast<CAvataList*>(words[3]) : nullptr;
    if (!picker)
        return 1;
    words[2] = picker->LoadImages(static_cast<int>(words[2]));
    words[3] = reinterpret_cast<LONG_PTR>(picker->GetImageList());
    return 1;
}

}  // namespace

LRESULT Avatar_OnChatNotify(WPARAM code, LPARAM lParam)
{
    LONG_PTR* words = reinterpret_cast<LONG_PTR*>(lParam);
    auto* picker = reinterpret_cast<CAvataList*>(lParam);
    switch (code) {
    case CHATNOTIFY_AVATAR:
        return MakePicker(words);
    case CHATNOTIFY_AVATARPLACE:
        return PlacePicker(words);
    case CHATNOTIFY_AVATARSEL:
        if (!picker)
            return -1;
        return picker->GetWindow() ? SendMessageA(picker->GetWindow(), WM_COMMAND, kAvatarGetSelection, 0)
                                   : picker->GetSelection();
    case CHATNOTIFY_AVATARFREE:
        delete picker;
        return 1;
    case CHATNOTIFY_AVATARLIST:
        return LendImages(words);
    default:
        return 1;
    }
}
