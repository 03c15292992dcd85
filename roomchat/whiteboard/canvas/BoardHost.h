// What the canvas needs of its room: the board, the user, and the sending
// of "wbmsg" messages to the others.
#pragma once

#include "BoardDocument.h"
#include "ServerMessages.h"

// Rooms include Winsock, which must come before windows.h.
#include <winsock2.h>
#include <windows.h>

#include <memory>

class CBoardHost {
public:
    virtual ~CBoardHost() = default;
    virtual CBoardDocument* Board() = 0;
    virtual std::string BoardUserId() const = 0;
    // The owner window of the room (it decodes GIF backgrounds).
    virtual HWND BoardOwner() const = 0;
    // The values the messages are built from.
    virtual ServerRoomValues BoardValues() const = 0;
    // Sends one message to the other members (a room without a chat server
    // keeps its board to itself); a failure is reported to the user.
    virtual void SendBoard(std::unique_ptr<CPPCPParser> message) = 0;
};

// Messages of the canvas window.
const UINT WB_MSG_TOOL = 1126;        // lParam: the new tool
const UINT WB_MSG_PAGE = 1127;        // lParam: the new current page (1-based)
const UINT WB_MSG_HIT = 4027;         // wParam: the object (or 0), lParam: its index
const UINT WB_MSG_BACKGROUND = 4032;  // lParam: non-zero when the download worked
// The room window's command from its owner after a background upload:
// lParam the picture's URL, or 0 when the upload failed.
const UINT WB_CMD_UPLOADED = 4031;
// The room window's command for a page added: wParam's high word carries
// nothing, lParam the new page count.
const UINT WB_CMD_PAGE_ADDED = 1529;
// Commands the room window hands on to its canvas.
const UINT WB_CMD_COPY = 50061, WB_CMD_CUT = 50062, WB_CMD_PASTE = 50063, WB_CMD_DELETE = 50064;
const UINT WB_CMD_SAVE_SMALL = 40509, WB_CMD_SAVE_MEDIUM = 40511, WB_CMD_SAVE_LARGE = 40514;
// The owner's commands: download a file (lParam a WbDownload record, sent),
// decode a GIF file (lParam a WbGifRequest record, sent).
const UINT WB_OWNER_DOWNLOAD = 40497;
const UINT WB_OWNER_GIF = 40501;

struct WbDownload {
    HWND Room;
    UINT Command;  // sent back to Room with lParam non-zero on success
    char Url[300];
    char Path[260];
};

struct WbGifRequest {
    const char* Path;
    HBITMAP* Bitmap;
};
