// A minimal owner of RoomChat for the tools that open rooms without the
// messenger: a hidden owner window, the sample skin, the emoticons, and a
// room hosted by this member on loopback.
#pragma once

// RoomChat's headers bring Winsock, which must come before windows.h.
#include <winsock2.h>
#include <windows.h>

class CSampleRoomOwner {
public:
    CSampleRoomOwner();
    ~CSampleRoomOwner();
    CSampleRoomOwner(const CSampleRoomOwner&) = delete;
    CSampleRoomOwner& operator=(const CSampleRoomOwner&) = delete;

    // A new public room of this member, shown; null when it cannot be made.
    HWND OpenRoom(const char* title);
    // Types a line into the room's input line and presses Enter.
    void Say(HWND room, const char* text);
    HWND Window() const { return m_window; }

private:
    HWND m_window;
};
