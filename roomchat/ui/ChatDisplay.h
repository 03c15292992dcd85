// The room display: text appended in one format with emoticon pictures,
// trimming and sounds after a message, and the protocol log.
#pragma once

#include <windows.h>

#include "DisplayLine.h"
#include "ChatSettings.h"

// Readies a rich edit as a room display: links detected and reported, no
// undo (which would keep every line and picture the display ever showed),
// and lines that arrive together shown together. Each insert into the rich
// edit lays the display out, updates its scroll bar and asks for a redraw,
// and a busy room paid that for every line: lines wait for the display's
// next step (once the thread has nothing else to do), then go in as one
// insert, are trimmed and scrolled to, and drawn once.
void ChatDisplay_Prepare(HWND display);
// The step comes stepMs after the first waiting line; a line that arrives
// capMs or more after it shows at once with the others, so that a flood,
// which leaves the thread no idle moment, still shows as it comes.
void ChatDisplay_SetTiming(UINT stepMs, UINT capMs);
// Shows the waiting lines now: before the display is read, saved or cleared.
void ChatDisplay_Flush(HWND display);
bool ChatDisplay_IsWaiting(HWND display);
// Appends one chunk of text; effects are the rich-edit bits (1 bold, 2
// italic, 4 underline, 8 strike-out); a null face is the default face.
void AppendChatText(HWND display, const char* text, COLORREF color, DWORD effects, int points, const char* face,
                    int emoticons);
// Appends a whole line (CDisplayLine); on a display that was never
// prepared it shows at once.
void ChatDisplay_AppendLine(HWND display, const CDisplayLine& line);
// After a member's text: the chat sound, and trimming by the settings once
// the text shows. Past BufferClearLineNum lines, trimming deletes down to
// the last nine tenths of it and appends one space in plain 10-point text.
void Room_AfterMessage(HWND display, const ChatSettingsValues& settings);

enum ChatLogKind { kChatLogReceived = 0, kChatLogSent = 1, kChatLogSocket = 2 };
// One line in temp\chat.log of the install folder when Log of chatset.ini
// there is above 0. Lines that carry a room password are never written.
void WriteChatLog(const char* text, int kind);
