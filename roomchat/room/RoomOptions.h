// The options dialog of a room: title, member limit, kind and password,
// shared browsing and, in "KV" rooms, the grade.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

class CRoomView;

struct RoomOptions {
    int MaxMembers;
    int ViewMaxMembers;
    std::string Title;
    int RoomType;  // 0 public, 1 private, 2 one-to-one, 3 secret
    std::string Password;
    std::string BrowseMode;  // "wbforce" or "wbfree"
    bool KVRoom;
    int KVValue;             // the grade's value; changed by the dialog
};

// Runs the dialog of that template (IDD_ROOM_OPTIONS in member-hosted
// rooms, IDD_SROOM_OPTIONS in server rooms) over the parent: 1 when
// confirmed (the record then holds the new values), 2 when cancelled. The
// view skins it.
INT_PTR RoomOptions_Run(HWND parent, int dialogId, RoomOptions* options, CRoomView* view);
