#include "ChatDisplay.h"

#include "ChatFolders.h"
#include "ChatText.h"
#include "EmoticonObject.h"
#include "Emoticons.h"
#include "PPCPParser.h"

#include <mmsystem.h>
#include <ole2.h>
#include <richedit.h>
#include <richole.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const size_t kTokenLimit = 89;

void CaretToEnd(HWND display)
{
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    const LRESULT end = SendMessageA(display, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    // Appending leaves the caret at the end already; moving it costs the
    // rich edit a selection update and a redraw request each time.
    CHARRANGE range = {0, 0};
    SendMessageA(display, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    if (range.cpMin == end && range.cpMax == end)
        return;
    SendMessageA(display, EM_SETSEL, end, end);
}

const char kBatchProperty[] = "QuillDisplayBatch";
// Set while a batch holds appended text that the display has not yet
// scrolled to: finding the last line walks the whole display in Wine's rich
// edit, so it is done once per batch, not once per chunk.
const char kScrollProperty[] = "QuillDisplayScroll";

void SetInsertFormat(HWND display, COLORREF color, DWORD effects, int points, const char* face)
{
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR | CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                    CFM_STRIKEOUT;
    format.dwEffects = effects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
    format.crTextColor = color;
    format.yHeight = points * 20;
    format.bCharSet = DEFAULT_CHARSET;
    lstrcpynA(format.szFaceName, face && *face ? face : Chat_DefaultFace(), LF_FACESIZE);
    SendMessageA(display, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void InsertPlain(HWND display, const char* text, size_t length)
{
    if (length == 0)
        return;
    const std::string chunk(text, length);
    SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(chunk.c_str()));
}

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

namespace {

LONG CaretPosition(HWND display)
{
    CHARRANGE range = {0, 0};
    SendMessageA(display, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range.cpMax;
}

void PlaceCaret(HWND display, LONG position)
{
    CHARRANGE range = {position, position};
    SendMessageA(display, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// Puts the picture's shared object at the caret, which stands at the end
// of the display, and leaves the caret after it.
bool InsertPicture(HWND display, HBITMAP bitmap)
{
    const EmoticonObject picture = EmoticonObject_Get(bitmap);
    if (!picture.Object)
        return false;
    IRichEditOle* richOle = nullptr;
    IOleClientSite* site = nullptr;
    bool done = false;
    SendMessageA(display, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&richOle));
    if (richOle && richOle->GetClientSite(&site) == S_OK) {
        REOBJECT entry{};
        entry.cbStruct = sizeof entry;
        entry.cp = REO_CP_SELECTION;
        picture.Object->GetUserClassID(&entry.clsid);
        entry.poleobj = picture.Object;
        entry.pstg = picture.Storage;
        entry.polesite = site;
        // Its size given spares the display asking the object for a copy
        // of the picture each time it lays the line out.
        entry.sizel = picture.Size;
        entry.dvaspect = DVASPECT_CONTENT;
        const LONG at = CaretPosition(display);
        done = richOle->InsertObject(&entry) == S_OK;
        // The picture is one character; asking for the text's length
        // instead costs a walk over the whole display.
        if (done)
            PlaceCaret(display, at + 1);
    }
    if (site)
        site->Release();
    if (richOle)
        richOle->Release();
    return done;
}

void AppendChunks(HWND display, const char* text, COLORREF color, DWORD effects, int points, const char* face,
                  int emoticons)
{
    CaretToEnd(display);
    if (text[0] == '\n') {
        InsertPlain(display, text, strlen(text));
        return;
    }
    SetInsertFormat(display, color, effects, points, face);
    const CEmoticonTable* table = emoticons ? Emoticon_Table() : nullptr;
    const char* start = text;
    const char* scan = text;
    while (table && (scan = strchr(scan, '<')) != nullptr) {
        const char* close = scan + 1;
        while (*close && *close != '>' && *close != '<')
            ++close;
        const size_t length = static_cast<size_t>(close - scan - 1);
        const char* file = *close == '>' && length < kTokenLimit ? table->FindFile(scan + 1, length) : nullptr;
        if (!file) {
            ++scan;
            continue;
        }
        InsertPlain(display, start, static_cast<size_t>(scan - start));
        if (!InsertPicture(display, Emoticon_Bitmap(file)))
            InsertPlain(display, scan, length + 2);
        SetInsertFormat(display, color, effects, points, face);
        start = scan = close + 1;
    }
    InsertPlain(display, start, strlen(start));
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
    CDisplayBatch batch(display);
    AppendChunks(display, text, color, effects, points, face, emoticons);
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
    CaretToEnd(display);
    SetInsertFormat(display, 0, 0, 10, nullptr);
    SendMessageA(display, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(" "));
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
