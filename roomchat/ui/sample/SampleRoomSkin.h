// A plain room-window skin handed to RoomChat through its exports, for the
// programs that open rooms without the messenger: the screenshot tool, the
// benchmark and the test owner program.
#pragma once

// RoomChat's headers bring Winsock, which must come before windows.h.
#include <winsock2.h>
#include <windows.h>

// The service id of rooms the sample skin is for.
#define SAMPLE_ROOM_SERVICE "XX"

// Fills RoomChat's skin store when it is empty: sizes, colours, background
// items, control placements and button faces.
void SampleRoomSkin_Fill(void);
