// The "wbmsg" messages of a room on a chat server: point lists, the chunks
// of a pen stroke, what a member sends, and what it does with what comes.
// Pure computation: no windows.h.
#pragma once

#include "BoardDocument.h"
#include "ServerMessages.h"

#include <memory>
#include <string>
#include <vector>

// "2#10,20;30,40;" for the given points.
std::string WBW_FormatPoints(const WbPoint* points, size_t count);
// The reverse; false for anything but a count and exactly that many pairs,
// a count over WB_MAX_POINTS or a coordinate beyond WB_MAX_COORD.
bool WBW_ParsePoints(const std::string& text, std::vector<WbPoint>* points);

// A stretch of a pen stroke's points that travels in one message.
struct WbChunk {
    size_t First = 0;  // 0-based
    size_t Count = 0;
    bool More = false;
};
// The chunks of a finished stroke of n points, as sent to a newcomer.
std::vector<WbChunk> WBW_StrokeChunks(size_t count);
// While drawing: the chunk sent after the point numbered count (from 1), if
// one is due; at the button's release (released true) the rest. False when
// nothing is sent.
bool WBW_DrawingChunk(size_t count, bool released, WbChunk* chunk);

// The font height of a text object as points on the wire and back.
int WBW_FontPoints(int height, int verticalDpi);
int WBW_FontHeight(int points, int verticalDpi);

// What a member sends. page1: the 1-based page; page0: 0-based.
std::unique_ptr<CPPCPParser> WBW_CreatePage(const ServerRoomValues& room, const std::string& title);
std::unique_ptr<CPPCPParser> WBW_SetPage(const ServerRoomValues& room, int page0, const std::string& title,
                                         const std::string& idTo);
std::unique_ptr<CPPCPParser> WBW_CreateObject(const ServerRoomValues& room, int page1, const WbObject& object,
                                              const WbChunk& chunk, int verticalDpi);
std::unique_ptr<CPPCPParser> WBW_TransObject(const ServerRoomValues& room, int page0, const WbObject& object,
                                             const WbChunk& chunk, const std::string& idTo, int verticalDpi);
std::unique_ptr<CPPCPParser> WBW_EditObject(const ServerRoomValues& room, int page1, const WbObject& object,
                                            int dx, int dy);
std::unique_ptr<CPPCPParser> WBW_DeleteObject(const ServerRoomValues& room, int page1, const WbObject& object);
// idTo: the one member to fetch it (a newcomer), or empty for everyone.
std::unique_ptr<CPPCPParser> WBW_ImageDown(const ServerRoomValues& room, int page1, const std::string& url,
                                          const std::string& idTo = std::string());
// The host's whole board for a newcomer: each page's title and background,
// then its objects, a pen stroke in chunks. Empty when a message cannot be made.
std::vector<std::unique_ptr<CPPCPParser>> WBW_Transfer(const CBoardDocument& board, const ServerRoomValues& room,
                                                       const std::string& idTo, int verticalDpi);

enum WbWork { WBW_CREATEPAGE = 1, WBW_SETPAGE, WBW_PAGEOWNER, WBW_CREATEOBJ, WBW_TRANSOBJ, WBW_EDITOBJ,
              WBW_DELETEOBJ, WBW_IMGDOWN };

// A received "wbmsg" read and checked.
struct WbIncoming {
    int Work = 0;
    int Page = 0;  // 0-based
    std::string Title, Owner, Url, FileName;
    WbObject Object;
    bool More = false;
    int Dx = 0, Dy = 0;
};
// False when the message is for somebody else, comes back from this member,
// lacks a key, or carries something out of range; it is then dropped.
bool WBW_Read(const CPPCPParser& message, const std::string& ownUserId, int verticalDpi, WbIncoming* in);

// What applying a message changed.
struct WbEffect {
    bool Repaint = false;     // the current page changed
    int PagesAdded = 0;
    bool Download = false;    // the background of page Page is to be fetched
    int Page = 0;
};
// False when it changes nothing (a page or object that is not there).
bool WBW_Apply(CBoardDocument* board, const WbIncoming& in, WbEffect* effect);
