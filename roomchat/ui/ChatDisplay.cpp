#include "ChatDisplay.h"

#include "ChatFolders.h"
#include "ChatText.h"
#include "PPCPParser.h"

#include <mmsystem.h>
#include <richedit.h>

#include <cstdio>
#include <string>

namespace {

const char kBatchProperty[] = "QuillDisplayBatch";
// Set while a batch holds appended text that the display has not yet
// scrolled to: finding the last line walks the whole display in Wine's rich
// edit, so it is done once per batch, not once per chunk.
const char kScrollProperty[] = "QuillDisplayScroll";

// Scrolls so that the last line shows: by overflow / line height + 1 lines.
void ShowLastLine(HWND display)
{
    const LRESULT lines = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    if (lines < 2)
        return;
    POINTL first{}, second{}, last{};
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first),
                 SendMessageA(display, EM_LINEINDEX, 0, 0));
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&second),
                 SendMessageA(display, EM_LINEINDEX, 1, 0));
    SendMessageA(display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last),
                 SendMessageA(display, EM_LINEINDEX, lines - 1, 0));
    const int height = second.y - first.y;
    if (height <= 0)
        return;
    RECT client;
    GetClientRect(display, &client);
    const int overflow = last.y + height - client.bottom;
    if (overflow > 0)
        SendMessageA(display, EM_LINESCROLL, 0, overflow / height + 1);
}

}  // namespace

CDisplayBatch::CDisplayBatch(HWND display) : m_display(display)
{
    const INT_PTR depth = reinterpret_cast<INT_PTR>(GetPropA(display, kBatchProperty));
    if (depth == 0)
        SendMessageA(display, WM_SETREDRAW, FALSE, 0);
    SetPropA(display, kBatchProperty, reinterpret_cast<HANDLE>(depth + 1));
}

CDisplayBatch::~CDisplayBatch()
{
    const INT_PTR depth = reinterpret_cast<INT_PTR>(GetPropA(m_display, kBatchProperty)) - 1;
    if (depth > 0) {
        SetPropA(m_display, kBatchProperty, reinterpret_cast<HANDLE>(depth));
        return;
    }
    RemovePropA(m_display, kBatchProperty);
    if (RemovePropA(m_display, kScrollProperty))
        ShowLastLine(m_display);
    SendMessageA(m_display, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_display, nullptr, FALSE);
}

void ChatDisplay_Prepare(HWND display)
{
    SendMessageA(display, EM_SETUNDOLIMIT, 0, 0);
    SendMessageA(display, EM_AUTOURLDETECT, TRUE, 0);
    SendMessageA(display, EM_SETEVENTMASK, 0, ENM_LINK);
}

void AppendChatText(HWND display, const char* text, COLORREF color, DWORD effects, int points, const char* face,
                    int emoticons)
{
    if (!display || !text)
        return;
    if (text[0] == '\n' && GetWindowTextLengthA(display) == 0)
        return;
    CChatLine line;
    line.Add(text, color, effects, points, face, emoticons);
    ChatDisplay_AppendLine(display, line);
}

void ChatDisplay_AppendLine(HWND display, const CChatLine& line)
{
    if (!display || line.Empty())
        return;
    CDisplayBatch batch(display);
    line.AppendTo(display);
    SetPropA(display, kScrollProperty, reinterpret_cast<HANDLE>(1));
}

void ChatDisplay_Trim(HWND display, int keep)
{
    const LRESULT lines = SendMessageA(display, EM_GETLINECOUNT, 0, 0);
    if (keep < 0 || lines <= keep)
        return;
    // Cutting the head of a display full of pictures costs the rich edit a
    // pass over everything below it, whatever is cut: a tenth more goes at
    // once, so that a busy room cuts every thirtieth line, not every line.
    const LRESULT target = keep - keep / 10;
    const LRESULT end = SendMessageA(display, EM_LINEINDEX, lines - target, 0);
    if (end <= 0)
        return;
    CDisplayBatch batch(display);
    SendMessageA(display, EM_SETSEL, 0, end);
    SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    CChatLine space;
    space.Add(" ", 0, 0, 10, nullptr, 0);
    space.AppendTo(display);
}

void Room_AfterMessage(HWND display, const ChatSettingsValues& settings)
{
    if (settings.ChatAlarmOn == 1 && settings.ChatAlarmFile[0]) {
        sndPlaySoundA(nullptr, 0);
        sndPlaySoundA(settings.ChatAlarmFile, SND_ASYNC | SND_NODEFAULT | SND_NOSTOP);
    }
    if (settings.BufferAutoClearOn == 1)
        ChatDisplay_Trim(display, settings.BufferClearLineNum);
}

void WriteChatLog(const char* text, int kind)
{
    if (!text)
        return;
    const std::string install = ChatFolder_Install();
    if (static_cast<int>(GetPrivateProfileIntA("ChatInitSet", "Log", -1, (install + "\\chatset.ini").c_str())) <= 0)
        return;
    CPPCPParser line(text);
    if (line.GetValue("passwd", static_cast<char**>(nullptr), nullptr))
        return;
    FILE* log = fopen((install + "\\temp\\chat.log").c_str(), "a");
    if (!log)
        return;
    static const char* const kFormats[] = {"[Recv] %s\n", "[Send] %s\n", "[Socket] %s\n"};
    fprintf(log, kFormats[kind >= 0 && kind <= 2 ? kind : 0], text);
    fclose(log);
}
