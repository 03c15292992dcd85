// The room display: text appended in one format with emoticon pictures,
// trimming and sounds after a message, and the protocol log.
#pragma once

#include <windows.h>

#include "ChatLine.h"
#include "ChatSettings.h"

// Readies a rich edit as a room display: links detected and reported, and
// no undo, which would keep every line and picture the display ever showed.
void ChatDisplay_Prepare(HWND display);
// Holds back the display's drawing while a line is appended in several
// chunks: it is drawn once, and scrolled to its last line once, when the
// outermost batch ends. Showing every chunk on its own made the rich edit
// lay out and paint the display again for each of them.
class CDisplayBatch {
public:
    explicit CDisplayBatch(HWND display);
    ~CDisplayBatch();
    CDisplayBatch(const CDisplayBatch&) = delete;
    CDisplayBatch& operator=(const CDisplayBatch&) = delete;

private:
    HWND m_display;
};

// Appends one chunk of text; effects are the rich-edit bits (1 bold, 2
// italic, 4 underline, 8 strike-out); a null face is the default face.
void AppendChatText(HWND display, const char* text, COLORREF color, DWORD effects, int points, const char* face,
                    int emoticons);
// Appends a whole line with one insert of its text (CChatLine).
void ChatDisplay_AppendLine(HWND display, const CChatLine& line);
// After a member's text: the chat sound and trimming by the settings.
void Room_AfterMessage(HWND display, const ChatSettingsValues& settings);
// Keeps at most keep lines: past that it deletes down to the last nine
// tenths of keep and appends one space in plain 10-point text.
void ChatDisplay_Trim(HWND display, int keep);

enum ChatLogKind { kChatLogReceived = 0, kChatLogSent = 1, kChatLogSocket = 2 };
// One line in temp\chat.log of the install folder when Log of chatset.ini
// there is above 0. Lines that carry a room password are never written.
void WriteChatLog(const char* text, int kind);
